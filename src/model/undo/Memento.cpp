// What undo records share, and the record of a whole gesture.
#include "model/undo/Memento.h"

#include <ranges>

#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"

namespace QVUndoRedo
{
CDSReport& UndoContext::Report() const
{
    return *m_designer.Report();
}

CDSObject* UndoContext::Resolve(const ObjectPath& path) const
{
    return Report().ResolveObjectPath(path);
}

void UndoContext::SelectIfUnselected(CDSObject& object) const
{
    if (!object.IsSelected())
        Select(object);
}

void ShowRestoredValues(CDSObject& object)
{
    object.Invalidate();
    object.Controller().NotifyObservers(kEventValuesChanged);
}

size_t CMacroMemento::GetSize() const
{
    size_t size = 0;
    for (const auto& child : m_children)
        size += child->GetSize();
    return size;
}

void CMacroMemento::Undo(UndoContext& context)
{
    for (const auto& child : m_children | std::views::reverse)
    {
        child->Undo(context);
        context.EndRecord();
    }
}

void CMacroMemento::Redo(UndoContext& context)
{
    for (const auto& child : m_children)
    {
        child->Redo(context);
        context.EndRecord();
    }
}
}
