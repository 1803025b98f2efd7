// The property tables of the free grid, its cells, its columns and its rows.
#include "grids/PropertyTables.h"
#include "grids/free/FreeGridMementos.h"
#include "model/controls/ControlProperties.h"
#include "resources/strings/Engine.h"
#include "support/util/QVException.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
using Grid = CDSFreeGrid;
using Cell = CDSFreeGridCell;
using Track = CDSFreeGridTrack;

// A count within its range may still give more cells than a grid can have; the refusal then names that limit.
void CheckCount(const Grid& grid, Axis direction, int count)
{
    // AllowsCount alone decides whether the count is accepted; what follows only picks the reason
    // for a refusal.
    if (grid.AllowsCount(direction, count))
        return;
    if (count < 1 || count > (direction == Axis::X ? Grid::kMaxColumns : Grid::kMaxRows))
        RefuseValue();
    throw CQVException(FormatResString(IDS_ENGINE_TOO_MANY_CELLS, Grid::kMaxCells));
}

// clang-format off
void AddCountRow(const PropertyTable<Grid>& table, const wchar_t* name, Axis direction, UINT nameId, UINT helpId)
{
    // The lambdas copy the direction, because the table keeps them after this function has
    // returned. The record must be pushed before SetCount runs, while the old values can still be
    // read.
    table.Integer(name, [=](Grid& grid) { return grid.Count(direction); }, nameId, helpId)
        .In(qvpcAppearance).Refresh(kRefreshRelayout).RelayoutsContainer().Default(Grid::kDefaultCount)
        .Check([=](Grid& grid, int count) { CheckCount(grid, direction, count); })
        .Record([](Grid& grid) { grid.History().Push<CFreeGridValuesMemento>(grid); })
        .Store([=](Grid& grid, int count) { grid.SetCount(direction, count); });
}

// The member pointer selects the span and the direction tells ValidateSpan which axis it runs
// along, so the two must match.
void AddSpanRow(const PropertyTable<Cell>& table, const wchar_t* name, int Cell::* span, Axis direction,
                UINT nameId, UINT helpId)
{
    table.Integer(name, span, nameId, helpId)
        .In(qvpcLayout).Refresh(kRefreshRelayout).Default(1)
        .Check([=](Cell& cell, int value) { cell.ValidateSpan(direction, value); })
        .Record([](Cell& cell) { cell.History().Push<CFreeGridValuesMemento>(cell.Grid()); })
        .Then([](Cell& cell) { cell.Grid().OnStructureChanged(); });
}

// Written for the common track type, so that columns and rows share the same check, record and
// store.
void AddSizeRow(const PropertyTable<Track>& table, const wchar_t* name, UINT nameId, UINT helpId)
{
    // The user edits the units, but the value is stored through SetSizeUnits rather than in the
    // field itself, so that the grid is laid out as well.
    table.Float(name, Member(&Track::Size, &GeometryPair::Units), nameId, helpId)
        .In(qvpcLayout).Refresh(kRefreshRelayout).Check(&Track::ValidateSize)
        .Record([](Track& track) { track.History().Push<CFreeGridTrackSizeMemento>(track); })
        .Store(&Track::SetSizeUnits);
}

void AddLockedRow(const PropertyTable<Track>& table, QVPropertyCategory category)
{
    // A lock changes no geometry, only the markers and what the mouse can grab, so repainting is
    // enough.
    table.Boolean(L"Locked", &Track::Locked, IDS_LOCKED, IDS_LOCKED_HELP)
        .In(category).Default(false).Then(&Track::Invalidate);
}

void AddVisibleRow(const PropertyTable<Track>& table)
{
    // No relayout is asked for, because PlaceTracks and ContentLength ignore this flag: a track
    // that is not visible keeps its room in the designer.
    table.Boolean(L"Visible", &Track::Visible, IDS_VISIBLE, IDS_VISIBLE_HELP).In(qvpcAction).Default(true);
}
}

void BuildFreeGridPropertyTable()
{
    const PropertyTable<Grid> table(ClassId::FreeGrid);
    AddCountRow(table, L"ColumnCount", Axis::X, IDS_COLUMN_COUNT, IDS_COLUMN_COUNT_HELP);
    AddCountRow(table, L"RowCount", Axis::Y, IDS_ROW_COUNT, IDS_ROW_COUNT_HELP);

    const auto columns = table.Group(L"ColLine", IDS_COL_LINE, IDS_COL_LINE_HELP).In(qvpcAppearance).Members();
    // The line's width enters the size of the grid, hence the relayout of the container. Three
    // columns of 100 with a line of 2 give a content width of 298; with the line switched off,
    // LineWidth is 0 and the width becomes 300.
    columns.Boolean(L"ShowColLine", &Grid::ShowColLine, IDS_SHOW_COL_LINE, IDS_SHOW_COL_LINE_HELP)
        .RelayoutsContainer().Default(true);
    BuildPenPropertyGroup(columns);
    const auto rows = table.Group(L"RowLine", IDS_ROW_LINE, IDS_ROW_LINE_HELP).In(qvpcAppearance).Members();
    // Works like the column line, but changes the grid's height.
    rows.Boolean(L"ShowRowLine", &Grid::ShowRowLine, IDS_SHOW_ROW_LINE, IDS_SHOW_ROW_LINE_HELP)
        .RelayoutsContainer().Default(true);
    BuildSecondPenPropertyGroup(rows);

    AddControlFontProperty(table);
    // At least one row has to remain outside the title, so a grid of 5 rows accepts 0 to 4. The
    // value can be edited only while TitleRepeat is on.
    table.Integer(L"TitleRows", &Grid::TitleRows, IDS_TITLE_ROWS, IDS_TITLE_ROWS_HELP)
        .In(qvpcAction).Visible(ReadOnlyIf<Grid>(std::not_fn(&Grid::TitleRepeat))).Default(1)
        .Check([](Grid& grid, int count) { if (count < 0 || count >= grid.RowCount) RefuseValue(); });
    // TitleRows changes between editable and read-only with this value, so the object is refreshed
    // and not just this row.
    table.Boolean(L"TitleRepeat", &Grid::TitleRepeat, IDS_TITLE_REPEAT, IDS_TITLE_REPEAT_HELP)
        .In(qvpcAction).Refresh(kRefreshObjectChanged).Default(false);
    table.Boolean(L"GrowToBottom", &Grid::GrowToBottom, IDS_GROW_TO_BOTTOM, IDS_GROW_TO_BOTTOM_HELP)
        .In(qvpcAction).Default(false);
}

void BuildFreeGridCellPropertyTable()
{
    const PropertyTable<Cell> table(ClassId::FreeGridCell);
    // Each row pairs a span with its own axis: ColSpan runs along X and RowSpan along Y.
    AddSpanRow(table, L"ColSpan", &Cell::ColSpan, Axis::X, IDS_COL_SPAN, IDS_COL_SPAN_HELP);
    AddSpanRow(table, L"RowSpan", &Cell::RowSpan, Axis::Y, IDS_ROW_SPAN, IDS_ROW_SPAN_HELP);
    // The text goes through the cell's own getter and setter instead of a field, and does not
    // apply to a cell for which FreeCell holds.
    table.CommandString(L"Text", &Cell::GetCellText, IDS_TEXT, IDS_TEXT_HELP)
        .In(qvpcData).Visible(NotApplicableIf<Cell>(&Cell::FreeCell)).Store(&Cell::SetCellText)
        .Edit([](Cell& cell, const std::wstring& text) { return cell.Designer().Dialogs().EditMemoText(cell, text); });
    table.String(L"DataName", &Cell::DataName, IDS_DATA_NAME, IDS_DATA_NAME_HELP).In(qvpcDesign);
}

void BuildFreeGridColumnPropertyTable()
{
    const PropertyTable<CDSFreeGridColumn> table(ClassId::FreeGridColumn);
    AddSizeRow(table, L"Width", IDS_WIDTH, IDS_WIDTH_HELP);
    table.Boolean(L"FixedWidth", &CDSFreeGridColumn::FixedWidth, IDS_FIXED_WIDTH, IDS_FIXED_WIDTH_HELP)
        .In(qvpcLayout).Default(false);
    // The lock is listed under layout for columns, but under action for rows.
    AddLockedRow(table, qvpcLayout);
    AddVisibleRow(table);
}

void BuildFreeGridRowPropertyTable()
{
    const PropertyTable<CDSFreeGridRow> table(ClassId::FreeGridRow);
    AddSizeRow(table, L"Height", IDS_HEIGHT, IDS_HEIGHT_HELP);
    AddVisibleRow(table);
    AddLockedRow(table, qvpcAction);
    // The default has to agree with the initial value in CDSFreeGridRow and with its IsDefault,
    // which treats true as not worth saving.
    table.Boolean(L"KeepTogether", &CDSFreeGridRow::KeepTogether, IDS_KEEP_TOGETHER, IDS_KEEP_TOGETHER_HELP)
        .In(qvpcAction).Default(true);
}
// clang-format on
}
