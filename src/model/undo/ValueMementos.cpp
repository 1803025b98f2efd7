// Swapping fonts, heights, positions and cell contents.
#include "model/undo/ValueMementos.h"

#include "model/controls/DSControl.h"
#include "model/core/ChangeJournal.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"

namespace QVUndoRedo
{
namespace
{
// Each record here swaps: it keeps what the object has now and gives back what it held, so running
// it again reverses it. A band's lengths form one flat list, its height first and then four bounds
// for each control that follows the height. Saving and restoring both walk the controls through
// the same helper, which is what matches each number to its control.
constexpr GeometryPair CDSControl::* kBounds[] = {&CDSControl::Left, &CDSControl::Top, &CDSControl::Width,
                                                  &CDSControl::Height};

// A control counts as soon as one of the three holds: a bottom anchor, centring or docking.
bool FollowsHeight(const CDSControl* control)
{
    return (control->Anchor & kAnchorBottom) || control->Center != QVCenterStyle::None ||
           control->Dock != QVDockStyle::None;
}

std::vector<CDSControl*> FollowersOf(const CDSSectionBase& band)
{
    std::vector<CDSControl*> followers;
    for (const CDSCellRoot* cell : band.Cells)
        std::ranges::copy_if(cell->Controls, std::back_inserter(followers), FollowsHeight);
    return followers;
}

std::vector<GeometryPair> LengthsOf(const CDSSectionBase& band)
{
    std::vector<GeometryPair> lengths{band.Height};
    for (const CDSControl* control : FollowersOf(band))
    {
        for (const auto length : kBounds)
            lengths.push_back(control->*length);
    }
    return lengths;
}
}

ComPtr<IFont> CObjectFontMemento::Swap(CDSObject& object, const ComPtr<IFont>& font)
{
    const ComPtr<IFont> previous = object.GetOwnFont();
    object.SetFont(font.Get());
    return previous;
}

CSectionHeightMemento::CSectionHeightMemento(const CDSSectionBase& band) : CValueMemento(band, LengthsOf(band)) {}

std::vector<GeometryPair> CSectionHeightMemento::Swap(CDSSectionBase& band, const std::vector<GeometryPair>& lengths)
{
    std::vector<GeometryPair> previous = LengthsOf(band);
    auto next = lengths.begin();
    // The old lengths are read before this call and the followers' bounds are written after it, so
    // that whatever the new height does to the controls is overwritten.
    band.SetHeight(*next++);
    // Two followers make 1 + 2 * 4 = 9 lengths. With another count the numbers no longer fit the
    // controls, and only the height goes back.
    if (previous.size() != lengths.size())
        return previous;

    for (CDSControl* control : FollowersOf(band))
    {
        const ChangeJournal::ObjectScope journal(*control);
        for (const auto length : kBounds)
            ChangeJournal::Store(control->*length, *next++);
    }
    for (CDSCellRoot* cell : band.Cells)
        cell->RelayoutControls(0, 0);
    return previous;
}

void CObjectOrderMemento::Undo(UndoContext& context)
{
    CDSObject* const object = ResolvePath(context, m_path);
    if (!object)
        return;
    const int index = m_index;
    // The path still ends in the present index here. For a move from 2 to 5 the record holds 2 and
    // a path ending in 5; undo stores 5, moves the object to 2 and renews the path, ready for the
    // opposite move.
    ChangeJournal::Store(m_index, static_cast<int>(m_path.back().Index));
    object->MoveToIndex(index);
    ChangeJournal::Store(m_path, object->GetPath());
    context.SelectIfUnselected(*object);
}

void CFreeCellMemento::Undo(UndoContext& context)
{
    auto* const cell = dynamic_cast<CDSCellBase*>(ResolvePath(context, m_path));
    if (!cell)
        return;
    // Copies, because Capture overwrites both members with the cell's present state.
    const ObjectStateBlob state = m_state;
    const std::vector<ObjectRelationGroup> relations = m_relations;
    Capture(*cell);

    // This comes before the controls are deleted, so that the selection keeps none of them.
    cell->Selection().RemoveDescendantsOf(*cell);
    {
        const SilenceScope silence(cell->Design());
        cell->DeleteAllControls();
        RestoreObjectState(*cell, state, true);
        RestoreRelations(context.Report(), relations);
        cell->RelayoutControls(0, 0);
    }
    cell->Design().NotifyObservers(kEventObjectListChanged, cell);
    context.Select(*cell);
}
}
