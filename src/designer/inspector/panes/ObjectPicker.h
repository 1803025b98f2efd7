// The inspector's drop-down list of all the objects of the report.
#pragma once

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
    // Selects the item of a single selected object, and otherwise none.
    void Update(CDSReport* report, const ObjectList& selection);
    // Null for the item that stands for several objects, and for an object that is gone.
    CDSObject* ChosenObject() const;

private:
    void RefillObjectList(CDSReport* report);
    void AddObjectToList(CDSObject& object);

    bool m_stale = true;
    ObjectRefs m_objects; // One for each item.
    std::unordered_map<const CDSObject*, int> m_indexes;
};
}
