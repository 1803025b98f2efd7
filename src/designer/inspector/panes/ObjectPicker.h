// The inspector's drop-down list of all the objects of the report.
#pragma once

#include <optional>
#include <unordered_map>

#include "designer/inspector/property/PropertyCommit.h"
#include "platform/window/Controls.h"

namespace QVProperty
{
class ObjectPicker : public ComboBoxRef
{
public:
    static constexpr int kId = 10001;

    explicit ObjectPicker(HWND parent);

    // Answers the height of the closed list.
    int Place(int top, int width) const;

    // Has the next Update refill the list.
    void MarkStale() { m_stale = true; }
    // Selects the item of a single selected object, and otherwise none. Until the user goes to the picker, its list
    // holds that item alone, so that a report of many objects costs nothing while nobody picks one.
    void Update(CDSReport* report, const ObjectList& selection);
    // For CBN_SETFOCUS and CBN_DROPDOWN: the items of all the objects, before the user goes through them.
    void FillForUse(CDSReport* report, const ObjectList& selection);
    // Null for the item that stands for several objects, and for an object that is gone.
    CDSObject* ChosenObject() const;

private:
    bool InUse() const;
    // The selected object, when it is one; none when there are several or none.
    struct SelectedOnly
    {
        const CDSObject* Object;
    };
    // All the objects, or only the selected one, when it is among them.
    void RefillObjectList(CDSReport* report, std::optional<SelectedOnly> only);
    void AddObjectToList(CDSObject& object);
    void SelectItemOf(const ObjectList& selection);

    bool m_stale = true;
    bool m_holdsAll = false; // the items stand for all the objects, not for the selected one alone
    ObjectRefs m_objects;    // One for each item.
    std::unordered_map<const CDSObject*, int> m_indexes;
};
}
