// A free-grid cell's spans, its text, its neighbours and its stored values.
#include "grids/free/DSFreeGridCell.h"

#include "controls/text/DSMemoBox.h"
#include "grids/free/DSFreeGrid.h"
#include "model/controls/ContentEditing.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "resources/strings/Common.h"
#include "resources/strings/TypeNames.h"
#include "support/draw/OleFont.h"
#include "support/util/QVException.h"

namespace QVDesign
{
// Holds one cell's position, spans and content, and leaves layout to the grid that owns it. A
// plain cell keeps its text in a memo box, while a free cell has no text of its own, so text
// access checks FreeCell first. Changes to the spans go through the grid's OnStructureChanged,
// since they decide which other cells are covered. HoldsContent and IsDefault then tell the grid
// what covering a cell would lose and what a save may leave out.
CDSFreeGridCell::CDSFreeGridCell(CDSFreeGrid& grid, FreeGridCellKey key)
    : CDSCellBase(grid, CellKind::FreeGrid, ExplorerImage::FreeGridCell), Key(key)
{
    FreeCell = false;
    BackColor = grid.BackColor;
    EnsureCellTextBox();
}

CDSFreeGrid& CDSFreeGridCell::Grid() const
{
    return static_cast<CDSFreeGrid&>(*Parent());
}

FreeGridCellKey CDSFreeGridCell::LastKey() const
{
    // Spans may reach past the grid and are cut here without being changed: row 4 with a span of 3
    // in a grid of 5 rows ends at row 5, not 6.
    return {std::min(Key.Row + RowSpan - 1, Grid().RowCount), std::min(Key.Column + ColSpan - 1, Grid().ColumnCount)};
}

void CDSFreeGridCell::SetSpans(int rowSpan, int colSpan)
{
    RowSpan = rowSpan;
    ColSpan = colSpan;
    Grid().OnStructureChanged();
}

void CDSFreeGridCell::ValidateSpan(Axis direction, int span) const
{
    const int first = direction == Axis::X ? Key.Column : Key.Row;
    // A cell in column 4 of 5 may span at most 5 - 4 + 1 = 2 columns.
    if (span < 1 || span > Grid().Count(direction) - first + 1)
        throw CQVException(IDS_INVALID_VALUE);
}

std::wstring CDSFreeGridCell::GetCellText() const
{
    // The cast to a memo box holds only for a plain cell.
    return FreeCell ? std::wstring() : static_cast<CDSMemoBox&>(TextBox()).Text;
}

void CDSFreeGridCell::SetCellText(const std::wstring& text)
{
    if (!FreeCell)
        static_cast<CDSMemoBox&>(TextBox()).Text = text;
}

void CDSFreeGridCell::OpenTextDialog()
{
    if (FreeCell || !Designer().Settings().HasOption(qvdoEnableQuickEdit))
        return;
    const HostEventDeferral deferral(Interaction());
    EditContentInDialog(
        *this, [this] { return Designer().Dialogs().EditMemoText(*this, GetCellText()); }, SetFreeGridCellText);
}

bool CDSFreeGridCell::HoldsContent() const
{
    // FreeCell comes first so that the memo box is read only for a plain cell. The colour is
    // compared with the grid's, which a new cell takes over, so an untouched cell in a coloured
    // grid holds no content.
    return FreeCell || ColSpan != 1 || RowSpan != 1 || BorderCustom || !DataName.empty() || !Tag.empty() ||
           BackColor != Grid().BackColor || !IsSameFont(GetFont(), GetInheritedFont()) ||
           !static_cast<CDSMemoBox&>(TextBox()).IsBlank();
}

bool CDSFreeGridCell::IsDefault() const
{
    // An untouched cell in a coloured grid still differs from the cell around the grid, so it is
    // not default and gets saved.
    return !HoldsContent() && BackColor == GetParentBackColor();
}

CDSSectionBase& CDSFreeGridCell::GetOwnerSection() const
{
    return Grid().Cell().GetOwnerSection();
}

bool CDSFreeGridCell::CanHoldControlType(QVControlType type) const
{
    // Free grids do not nest.
    return type != QVControlType::SubReport && type != QVControlType::FreeGrid;
}

COLORREF CDSFreeGridCell::GetParentBackColor() const
{
    return Grid().Cell().BackColor;
}

void CDSFreeGridCell::AssignDroppedItem(CDSObject& item)
{
    SetFreeGridCellText(*this, item.GetReferenceText());
}

// The cells are walked as one ring, along rows or along columns. The first cell is never covered, so the walk ends.
void CDSFreeGridCell::SelectNeighbour(Axis direction, int step)
{
    const bool alongRows = direction == Axis::X;
    const int length = Grid().Count(direction);
    const int total = Grid().ColumnCount * Grid().RowCount;
    // Zero-based place in the ring. In a grid of 5 columns and 3 rows, the cell in row 2, column 5
    // is at 9 along rows; one step on gives 10, which is row 3, column 1.
    int position = alongRows ? (Key.Row - 1) * length + Key.Column - 1 : (Key.Column - 1) * length + Key.Row - 1;

    CDSFreeGridCell* cell = nullptr;
    do
    {
        // Adding the total keeps a step back from 0 from going negative: with 15 cells it gives
        // 14, the last cell.
        position = (position + step + total) % total;
        const int line = position / length + 1;
        const int place = position % length + 1;
        // Cells passed on the way are made if they do not exist yet. Along columns, the line is
        // the column and the place is the row.
        cell = alongRows ? &Grid().GetOrCreateCellAt(line, place) : &Grid().GetOrCreateCellAt(place, line);
    } while (cell->CoveringCell);
    cell->Select();
}

ObjectType CDSFreeGridCell::GetType() const
{
    return {ClassId::FreeGridCell, L"FreeGridCell", IDS_TYPE_FREE_GRID_CELL};
}

std::wstring CDSFreeGridCell::GetName() const
{
    return FormatText(L"%s[%d,%d]", LoadResString(IDS_WORD_CELL), Key.Row, Key.Column);
}

std::wstring CDSFreeGridCell::GetDisplayName() const
{
    return DataName.empty() ? GetName() : GetName() + L'(' + DataName + L')';
}

void CDSFreeGridCell::Select(bool extend)
{
    Selection().Add(*this, extend, qvdssFreeGridCell);
}

EngineObject CDSFreeGridCell::GetEngineObject() const
{
    return Scratch(ObjectKind::FreeGridCell);
}

// A record without a property may have changed the spans.
void CDSFreeGridCell::Relayout(const CPropertyBase* property)
{
    // A change to a single property leaves the set of covered cells to the ordinary layout, with
    // no question and no notice to observers from here.
    if (property)
        RecalcLayout();
    else
        Grid().OnStructureChanged();
}

void CDSFreeGridCell::ResetCell()
{
    // The text and DataName are not touched, and the caller has to see to the layout.
    BorderCustom = false;
    CanGrow = false;
    CanShrink = false;
    ColSpan = 1;
    RowSpan = 1;
}

bool CDSFreeGridCell::IsInLastColumn() const
{
    // Goes by the last column spanned, so a cell that starts further left but reaches the edge
    // counts as well.
    return LastKey().Column == Grid().ColumnCount;
}

bool CDSFreeGridCell::IsInLastRow() const
{
    return LastKey().Row == Grid().RowCount;
}

const PenRecord* CDSFreeGridCell::GetRightLinePen() const
{
    // Null while the column lines are not shown, as their width is then 0.
    return Grid().LineWidth(Axis::X) > 0 ? &Grid().ColLine : nullptr;
}

const PenRecord* CDSFreeGridCell::GetBottomLinePen() const
{
    return Grid().LineWidth(Axis::Y) > 0 ? &Grid().RowLine : nullptr;
}

void CDSFreeGridCell::Exchange(EngineExchange& engine)
{
    CDSCellBase::Exchange(engine);
    engine.Value(L"ColSpan", ColSpan);
    engine.Value(L"RowSpan", RowSpan);
    engine.Value(L"DataName", DataName);
    // Loaded spans are held to the general limits, not to this grid's counts; LastKey cuts them to
    // the actual size.
    ColSpan = std::clamp(ColSpan, 1, CDSFreeGrid::kMaxColumns);
    RowSpan = std::clamp(RowSpan, 1, CDSFreeGrid::kMaxRows);
}

void SetFreeGridCellText(CDSFreeGridCell& cell, const std::wstring& text)
{
    // On a free cell SetCellText does nothing, so the text stays as it is.
    ChangeContent(cell, [&] { cell.SetCellText(text); });
}
}
