// The modes, the lines and the stored values of a grid cell.
#include "model/cells/DSCellBase.h"

#include "model/controls/DSTextBox.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/core/SelectionList.h"
#include "model/core/UndoHistory.h"
#include "model/core/WholeStateScope.h"
#include "model/undo/ValueMementos.h"
#include "platform/ScopeExit.h"
#include "resources/strings/Messages.h"
#include "support/draw/DrawDevice.h"
#include "support/draw/UiGlobals.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
double WidthOf(const PenRecord* pen)
{
    return pen ? pen->Width : 0;
}

// A dashed line is drawn over a solid one of the cell's colour, so that nothing shows through its gaps.
void DrawLineOverGaps(const PenRecord& pen, COLORREF backColor, auto drawLine)
{
    if (pen.Style != QVPenStyle::Solid)
        drawLine(PenRecord{pen.Width, backColor});
    drawLine(pen);
}
}

CDSTextBox& CDSCellBase::TextBox() const
{
    return static_cast<CDSTextBox&>(Controls[0]);
}

bool CDSCellBase::HasTextBox() const
{
    return !Controls.IsEmpty() && Controls[0].ControlType() == GetTextBoxType();
}

void CDSCellBase::EnsureCellTextBox()
{
    if (!HasTextBox())
    {
        if (!Controls.IsEmpty())
            RemoveObject(Controls[0]);
        CreateControl(GetTextBoxType(), false);
    }
    CDSTextBox& box = TextBox();
    box.Dock = QVDockStyle::Fill;
    box.BackStyle = QVBackStyle::Transparent;
    box.TextFormat.TextAlign = QVTextAlign::MiddleLeft;
}

void CDSCellBase::ApplyFreeCellMode()
{
    while (Controls.Count() > (FreeCell ? 0 : 1))
        RemoveObject(Controls[Controls.Count() - 1]);
    if (!FreeCell)
    {
        // A box that stays on as the text box is no longer an object of its own.
        Selection().RemoveDescendantsOf(*this);
        EnsureCellTextBox();
        RelayoutControls(0, 0);
    }
    Design().NotifyObservers(kEventObjectListChanged, this);
}

bool CDSCellBase::ConvertToFreeCell()
{
    if (FreeCell)
        return true;
    const ObjectRef<CDSCellBase> self = this;
    if (!Designer().Dialogs().AskYesNo(LoadResString(IDS_ASK_CONVERT_TO_FREE_CELL)) || !self)
        return false;

    const UndoGroup step(History());
    History().Push<CFreeCellMemento>(*this);
    FreeCell = true;
    ApplyFreeCellMode();
    return true;
}

void CDSCellBase::DeleteAllControls()
{
    ResetCell();
    const ChangeJournal::ObjectScope journal(*this);
    ChangeJournal::Store(Controls, {});
}

void CDSCellBase::EnableCanGrow()
{
    CanGrow = true;
    if (!FreeCell)
        TextBox().CanGrow = true;
}

RECT CDSCellBase::GetBorderRect() const
{
    const RECT& rect = CellRect();
    if (BorderCustom)
    {
        const RECT insets = GetBorderInsets(Border);
        return {rect.left - insets.left, rect.top - insets.top, rect.right + insets.right, rect.bottom + insets.bottom};
    }
    return {rect.left, rect.top, TruncateToInt(rect.right + WidthOf(GetRightLinePen())),
            TruncateToInt(rect.bottom + WidthOf(GetBottomLinePen()))};
}

void CDSCellBase::SetContentRect(const RECT& slot, bool followSize)
{
    if (BorderCustom)
    {
        const RECT insets = GetBorderInsets(Border);
        SetCellRect(
            {slot.left + insets.left, slot.top + insets.top, slot.right - insets.right, slot.bottom - insets.bottom},
            followSize);
        return;
    }
    SetCellRect(RectAt(slot.left, slot.top, TruncateToInt(RectWidth(slot) - WidthOf(GetRightLinePen())),
                       TruncateToInt(RectHeight(slot) - WidthOf(GetBottomLinePen()))),
                followSize);
}

void CDSCellBase::Draw(CDrawDevice& device) const
{
    CDSCellRoot::Draw(device);
    if (BorderCustom)
        device.DrawBorderEx(GetBorderRect(), Border);
    else
        DrawGridLines(device);
}

// Where the grid has no line, a faint one inside the cell shows the designer where the cell ends.
void CDSCellBase::DrawGridLines(CDrawDevice& device) const
{
    const RECT& rect = CellRect();
    const PenRecord separator{.Color = Designer().Settings().EdgeColor()};
    const PenRecord* const right = GetRightLinePen();
    const PenRecord* const bottom = GetBottomLinePen();

    if (!right)
    {
        device.DrawVBorderLine(rect.right - 1, rect.top, rect.bottom, separator);
    }
    else if (!IsInLastColumn())
    {
        const int end = TruncateToInt(rect.bottom + (IsInLastRow() ? 0 : WidthOf(bottom)));
        DrawLineOverGaps(*right, BackColor,
                         [&](const PenRecord& pen) { device.DrawVBorderLine(rect.right, rect.top, end, pen); });
    }

    if (!bottom)
    {
        device.DrawHBorderLine(rect.bottom - 1, rect.left, rect.right, separator);
    }
    else if (!IsInLastRow())
    {
        DrawLineOverGaps(*bottom, BackColor, [&](const PenRecord& pen) {
            device.DrawHBorderLine(rect.bottom, rect.left, rect.right, pen);
        });
    }
}

void CDSCellBase::DrawSelectionFrame(CDrawDevice& device) const
{
    if (IsSelected())
        DrawThickFocusFrame(device.Dc(), CellRect());
}

void DrawThickFocusFrame(HDC dc, const RECT& outside)
{
    constexpr int kThickness = 7;
    for (int inset = 0; inset < ScaleToScreen(kThickness); ++inset)
    {
        const RECT frame = Inflated(outside, -inset, -inset);
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawFocusRect(dc, &frame);
    }
}

void CDSCellBase::NotifyChanged()
{
    CDSCellRoot::NotifyChanged();
    RecalcLayout();
}

void CDSCellBase::Exchange(EngineExchange& engine)
{
    CDSCellRoot::Exchange(engine);
    // A cell that turns plain gets its box with its controls: a load that fails before then leaves the cell free or
    // plain as it was, and never plain without a box.
    const bool wasFree = FreeCell;
    const ScopeFail halfLoaded([&] { FreeCell = wasFree; });
    engine.Value(L"FreeCell", FreeCell);
    engine.Value(L"CanGrow", CanGrow);
    engine.Value(L"CanShrink", CanShrink);
    engine.Font(L"Font", Font, GetInheritedFont());
    engine.Value(L"BackColor", BackColor);
    engine.Value(L"BorderCustom", BorderCustom);
    // A template drops the border while the cell draws the default one; the border comes back when it is switched on.
    if (engine.IsLoading() || BorderCustom || WholeStateScope::IsActive())
        engine.Border(L"Border", Border);

    if (FreeCell)
    {
        if (engine.WithChildren())
            ExchangeControls(engine);
    }
    else if (engine.IsLoading())
    {
        ExchangeControls(engine);
        RepairPlainCell();
    }
    else
    {
        // The engine's plain cell comes with its box.
        TextBox().SaveToEngine(engine.Object().Collection(L"Controls").Item(1), engine.WithChildren());
    }
}

// A template may give a plain cell no control, or one of another kind.
void CDSCellBase::RepairPlainCell()
{
    if (!HasTextBox())
    {
        const ChangeJournal::ObjectScope journal(*this);
        ChangeJournal::Store(Controls, {});
        EnsureCellTextBox();
    }
}
}
