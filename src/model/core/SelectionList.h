// What is selected: objects of one kind, in the order in which they were chosen.
#pragma once

#include "model/core/DSObject.h"
#include "resources/qvdes6.h"

namespace QVDesign
{
class CDesignState;

// What the selection asks of the designer that keeps it, and tells it.
class SelectionListener
{
public:
    // The report at the root of the tree, which is selected when nothing else is. Null while there is no tree.
    // DesignSite::Report() answers the same report, but as a class that model/core may not include, so the core could
    // not select it as an object.
    virtual CDSObject* ReportObject() const = 0;
    // Told at once of each change, also within a SelectionUpdate and before the observers hear of it, so that the
    // designer can pick the interaction state that suits the selection. `kindChanged` when the selection now holds
    // objects of another kind than before.
    virtual void OnSelectionChanged(bool kindChanged) = 0;

protected:
    SelectionListener() = default;
    SelectionListener(const SelectionListener&) = default;
    SelectionListener& operator=(const SelectionListener&) = default;
    ~SelectionListener() = default;
};

// Keeps each object's select state in step and tells the observers of every change. While there is a design tree
// it is not empty for longer than a change takes: with nothing else selected, the report is.
class CSelectionList
{
public:
    CSelectionList(CDesignState& design, SelectionListener& listener) : m_design(design), m_listener(listener) {}

    QVSelectionObjectType Kind() const { return m_kind; }
    const ObjectList& Objects() const { return m_objects; }
    int Count() const { return static_cast<int>(m_objects.size()); }
    bool IsEmpty() const { return m_objects.empty(); }
    bool IsSingle() const { return m_objects.size() == 1; }
    // The anchor of alignments and the target of commands that take one object.
    CDSObject* First() const { return IsEmpty() ? nullptr : m_objects.front(); }
    // The object that was added last.
    CDSObject* Primary() const { return IsEmpty() ? nullptr : m_objects.back(); }
    // Null unless exactly one object is selected.
    CDSObject* Single() const { return IsSingle() ? First() : nullptr; }
    bool HoldsFreeGridParts() const;
    // The cells of a detail grid or of a free grid.
    bool HoldsCells() const;
    // Whether every selected object can be deleted.
    bool AllowAll() const;

    // A copy of the list, for a caller that knows the objects' class from Kind.
    template <typename T>
    std::vector<T*> As() const
    {
        std::vector<T*> objects;
        objects.reserve(m_objects.size());
        for (CDSObject* object : m_objects)
            objects.push_back(static_cast<T*>(object));
        return objects;
    }

    // Objects call this from Select. A different kind always starts a new selection.
    void Add(CDSObject& object, bool extend, QVSelectionObjectType kind);
    void Remove(CDSObject& object);
    void RemoveDescendantsOf(const CDSObject& ancestor);
    void SelectReport();

    // These two tell nobody. Drop is the last resort of an object that is destroyed while still selected.
    void Clear();
    void Drop(CDSObject& object);

    // Between the two, the changes are announced as one; see SelectionUpdate.
    void BeginUpdate() { ++m_updateDepth; }
    // Needs no memory to succeed: a notice that fails waits for the next update.
    void EndUpdate() noexcept;

private:
    void SetKind(QVSelectionObjectType kind);
    void AfterRemoval();
    void Notify();

    CDesignState& m_design;
    SelectionListener& m_listener;
    QVSelectionObjectType m_kind = qvdssReport;
    ObjectList m_objects;
    int m_updateDepth = 0;
    bool m_notificationPending = false;
};

// Announces the changes made during its life as one. No selected object may be destroyed meanwhile.
class [[nodiscard]] SelectionUpdate
{
public:
    explicit SelectionUpdate(CSelectionList& selection) : m_selection(selection) { selection.BeginUpdate(); }
    SelectionUpdate(const SelectionUpdate&) = delete;
    SelectionUpdate& operator=(const SelectionUpdate&) = delete;
    ~SelectionUpdate() { m_selection.EndUpdate(); }

private:
    CSelectionList& m_selection;
};
}
