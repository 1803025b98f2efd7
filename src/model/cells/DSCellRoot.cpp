// A cell's list of controls: changing, searching, laying out, loading and saving it.
#include "model/cells/DSCellRoot.h"

#include <ranges>

#include "model/bands/DSSectionBase.h"
#include "model/cells/ControlFactory.h"
#include "model/controls/DSControl.h"
#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
// Keeps a cell's owned controls in one list that runs from the bottom up, and routes each
// insertion, removal and reordering through ChangeJournal inside an ObjectScope for the cell. That
// order decides which control a hit test finds and in which order controls are laid out and saved.
// SetCellRect passes a change of size to OnResized, which by default runs RelayoutControls. Object
// paths address a control by its index in the list. ExchangeControls loads or saves the list
// through the engine's "Controls" collection.
CDSCellRoot::CDSCellRoot(CDSObject& parent, CellKind kind, int imageIndex) : CDSObject(parent, imageIndex), Kind(kind)
{
}

CDSCellRoot::~CDSCellRoot() = default;

CDSSectionBase& CDSCellRoot::GetOwnerSection() const
{
    // The cast is unchecked, so this default serves only a cell whose parent is itself a band. A
    // cell nested any deeper has to override it.
    return static_cast<CDSSectionBase&>(*Parent());
}

void CDSCellRoot::EnableCanGrow()
{
    GetOwnerSection().CanGrow = true;
}

CDSControl& CDSCellRoot::CreateControl(QVControlType type, bool named)
{
    const ChangeJournal::ObjectScope journal(*this);
    CDSControl& control = ChangeJournal::Add(Controls, CreateControlByType(*this, type));
    // Loading and CreateChild pass false and so ask for no generated name.
    if (named)
        control.AssignName(Report().MakeUniqueControlName(control.ControlType()));
    return control;
}

void CDSCellRoot::RemoveControl(CDSControl& control)
{
    // Must come first, while the control still has its place in the cell.
    control.Invalidate();
    const ChangeJournal::ObjectScope journal(*this);
    // A plain cell loses its control without a broadcast, and so does a list from which Take got
    // nothing.
    if (ChangeJournal::Take(Controls, control) && FreeCell)
        Design().NotifyObservers(kEventObjectListChanged, &GetControlListOwner());
}

void CDSCellRoot::MoveControl(const CDSControl& control, int index)
{
    if (Controls.Count() == 1)
        return;
    const ChangeJournal::ObjectScope journal(*this);
    ChangeJournal::Move(Controls, control, index);
    Design().NotifyObservers(kEventObjectListChanged, &GetControlListOwner());
    InvalidateCell();
}

CDSControl* CDSCellRoot::FindControlByName(std::wstring_view name) const
{
    return FindByName(Controls, name);
}

CDSControl* CDSCellRoot::HitTestControls(POINT point, const CDSControl* excluded) const
{
    if (!FreeCell)
        return nullptr;
    // Backwards, because the last control lies on top. Skipping `excluded` lets a control beneath
    // it be found.
    for (CDSControl* control : Controls | std::views::reverse)
    {
        if (control != excluded && control->HitTestBody(point))
            return control;
    }
    return nullptr;
}

CDSControl* CDSCellRoot::ControlAt(POINT point, const CDSControl* excluded) const
{
    // With the cell's corner at (100, 40), the band point (130, 50) becomes (30, 10).
    return HitTestControls({point.x - m_rect.left, point.y - m_rect.top}, excluded);
}

void CDSCellRoot::AlignControlToGrid(CDSControl& control) const
{
    const RECT rect = control.GetPixelRect();
    // Only the corner snaps; the size stays. With grid lines every 10 pixels, a control from 12 to
    // 47 moves to 10 and keeps its width of 35.
    control.SetPixelBounds(Report().NearestGridLine(rect.left, Axis::X), Report().NearestGridLine(rect.top, Axis::Y),
                           RectWidth(rect), RectHeight(rect));
}

void CDSCellRoot::SizeControlToGrid(CDSControl& control) const
{
    const RECT rect = control.GetPixelRect();
    const int left = Report().NearestGridLine(rect.left, Axis::X);
    const int top = Report().NearestGridLine(rect.top, Axis::Y);
    // The far edges snap on their own, and the size is what lies between. With lines every 10
    // pixels, 12 to 47 becomes 10 to 50, a width of 40.
    control.SetPixelBounds(left, top, Report().NearestGridLine(rect.right, Axis::X) - left,
                           Report().NearestGridLine(rect.bottom, Axis::Y) - top);
}

void CDSCellRoot::SetCellRect(const RECT& rect, bool followSize)
{
    if (rect == m_rect)
        return;
    // The new rectangle has to be in place before OnResized, because RelayoutControls reads the
    // cell's size from it.
    const RECT previous = std::exchange(m_rect, rect);
    // The first real rectangle is no growth: going from empty to 260 wide passes 0, while going
    // from 200 to 260 passes 60. Otherwise anchored controls would be moved or stretched by the
    // whole size of the cell.
    if (followSize && !IsRectEmpty(&previous))
        OnResized(RectWidth(rect) - RectWidth(previous), RectHeight(rect) - RectHeight(previous));
    else
        OnResized(0, 0);
}

void CDSCellRoot::RelayoutControls(int dx, int dy)
{
    // In cell coordinates, hence from (0, 0). The same variable goes to the controls in list
    // order, so that order matters for docking.
    RECT freeArea = RectAt(0, 0, RectWidth(m_rect), RectHeight(m_rect));
    for (CDSControl* control : Controls)
    {
        const LayoutBusyScope busy(*control);
        control->OnContainerResized(freeArea, dx, dy);
    }
    InvalidateCell();
}

CDSObject* CDSCellRoot::FindChild(const ObjectPathElement& step)
{
    return Controls.At(step.Index);
}

CDSObject* CDSCellRoot::CreateChild(const ObjectPathElement& step)
{
    CDSControl& control = CreateControl(step.ControlType, false);
    const ChangeJournal::ObjectScope journal(*this);
    // CreateControl appends, but the path names a definite place. For index 1 in a list of three,
    // the new control goes from 3 to 1, and those at 1 and 2 shift up.
    ChangeJournal::Move(Controls, control, static_cast<int>(step.Index));
    return &control;
}

CDSObject* CDSCellRoot::GetChild(const ObjectPathElement& step)
{
    return Controls.AtOrLast(step.Index);
}

void CDSCellRoot::ForEachChild(const ObjectVisitor& visit)
{
    for (CDSControl* control : Controls)
        visit(*control);
}

void CDSCellRoot::ForEachObject(const ObjectVisitor& visit)
{
    // The one box of a plain cell is not visited. The explorer and the inspector list leave it out
    // too.
    if (FreeCell)
        ForEachChild([&](CDSObject& control) { control.ForEachObject(visit); });
}

void CDSCellRoot::AddChildrenToExplorer(ObjectList& children)
{
    if (FreeCell)
        children.insert(children.end(), Controls.begin(), Controls.end());
}

void CDSCellRoot::AddChildrenToInspectorList(ObjectList& list)
{
    if (FreeCell)
        ForEachChild([&](CDSObject& control) { control.AddToInspectorList(list); });
}

void CDSCellRoot::ExchangeControls(const EngineExchange& engine)
{
    if (engine.IsLoading())
        LoadCellControls(engine.Object());
    else
        SaveCellControls(engine.Object());
}

void CDSCellRoot::LoadCellControls(const EngineObject& engine)
{
    // The old controls go once the new ones are all loaded: a load that fails leaves the cell with what it had, and a
    // plain cell with its box. Inside an undo step each control goes through the journal, so that a step that fails
    // later puts the list back exactly.
    const ChangeJournal::ObjectScope journal(*this);
    // New controls are appended, so the old ones keep the indexes 0 to old - 1 until they are
    // removed.
    const int old = Controls.Count();
    {
        // Takes from the end until only the old controls remain. This includes the control whose
        // attaching failed, since CreateControl has already put it in the list.
        const ScopeFail unload([&] {
            while (Controls.Count() > old)
                ChangeJournal::Take(Controls, Controls[Controls.Count() - 1]);
        });
        const EngineCollection items = engine.Collection(L"Controls");
        for (const EngineObject& item : items)
            CreateControl(item.Get<QVControlType>(L"ControlType"), false).AttachEngineObject(item, true);
    }
    // The index stays 0 because each removal moves the rest down. With two old and three new
    // controls, two removals leave the new ones in their order.
    for (int removed = 0; removed < old; ++removed)
        ChangeJournal::Take(Controls, Controls[0]);
    // Waits until the old controls are gone, so that each control meets the complete new list and
    // nothing else.
    for (CDSControl* control : Controls)
        control->OnSiblingsLoaded();
}

void CDSCellRoot::SaveCellControls(const EngineObject& engine) const
{
    const EngineCollection items = engine.Collection(L"Controls");
    for (CDSControl* control : Controls)
        control->SaveToEngine(items.Add(control->ControlType()), true);
}
}
