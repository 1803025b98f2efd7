// Swapping fonts, heights, positions and cell contents.
#include "model/undo/ValueMementos.h"

#include "control/controller/DesignerController.h"

namespace QVUndoRedo
{
ComPtr<IFont> CObjectFontMemento::Swap(CDSObject& object, const ComPtr<IFont>& font)
{
    const ComPtr<IFont> previous = object.GetOwnFont();
    object.SetFont(font.Get());
    return previous;
}

GeometryPair CSectionHeightMemento::Swap(CDSSectionBase& band, const GeometryPair& height)
{
    const GeometryPair previous = band.Height;
    band.SetHeight(height);
    return previous;
}

void CObjectOrderMemento::Undo(UndoContext& context)
{
    CDSObject* const object = context.Resolve(m_path);
    if (!object)
        return;
    object->MoveToIndex(std::exchange(m_index, static_cast<int>(m_path.back().Index)));
    m_path = object->GetPath();
    context.SelectIfUnselected(*object);
}

void CFreeCellMemento::Undo(UndoContext& context)
{
    auto* const cell = dynamic_cast<CDSCellBase*>(context.Resolve(m_path));
    if (!cell)
        return;
    const ObjectStateBlob state = std::move(m_state);
    const std::vector<ObjectRelationGroup> relations = std::move(m_relations);
    Capture(*cell);

    cell->Selection().RemoveDescendantsOf(*cell);
    {
        const SilenceScope silence(cell->Controller());
        cell->DeleteAllControls();
        RestoreObjectState(*cell, state, true);
        RestoreRelations(context.Report(), relations);
        cell->RelayoutControls(0, 0);
    }
    cell->Controller().NotifyObservers(kEventObjectListChanged, cell);
    context.Select(*cell);
}
}
