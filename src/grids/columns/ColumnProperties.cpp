// The property tables of the columns, the column bands and their cells.
#include "controls/text/DSFieldBox.h"
#include "grids/PropertyTables.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DetailGridMementos.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/data/DSField.h"
#include "model/properties/SharedProperties.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
namespace
{
using ContentCell = CDSColumnContentCell;
using TitleCell = CDSColumnTitleCell;

// Describes the properties of columns, column bands and their cells to the property tables, one
// Build function for each class. A description names the member or getter, its category, its
// default and, where a plain assignment isn't enough, functions that check, record for undo or
// store a value. The helpers before the builders are those functions; the ones for the format work
// on the bound field instead of the cell.
constexpr int kMaxRowsPerPage = 200;

// The margins do not count against a typed width.
void CheckWidth(CDSColumn& column, double units)
{
    // Written as a negated comparison so that a NaN is refused along with negative numbers. The
    // width is compared in pixels, and one equal to the page width is still accepted.
    if (!(units >= 0) || column.Scale().ToPixels(units, Axis::X) > column.Report().Page.PageWidth().Pixels)
        RefuseValue();
}

void StoreWidth(CDSColumn& column, double units)
{
    // Works on a copy, so the column still has its old width when SetWidth is called with the new
    // one.
    GeometryPair width = column.Width;
    width.SetUnitsX(units, column.Scale());
    column.SetWidth(width);
}

void StoreDataField(ContentCell& cell, const std::wstring& name)
{
    // A free cell is passed over without an error. The property is not applicable to such cells
    // anyway.
    if (!cell.FreeCell)
        cell.FieldBox().SetDataField(name);
}

// The format of a content cell is that of its field, which is therefore what changes and what undo restores.
std::wstring GetFormat(ContentCell& cell)
{
    // An unbound cell shows an empty format, and the other format helpers likewise do nothing for
    // it.
    return cell.BoundField() ? cell.BoundField()->Format : std::wstring();
}

void RecordFormat(ContentCell& cell)
{
    // The memento belongs to the field, because StoreFormat writes there. One taken of the cell
    // would not bring the old format back.
    if (CDSField* const field = cell.BoundField())
        PushPropertyMementoFlags(*field, kRefreshRepaint);
}

void StoreFormat(ContentCell& cell, const std::wstring& format)
{
    if (CDSField* const field = cell.BoundField())
        field->Format = format;
}

std::optional<std::wstring> EditFormat(ContentCell& cell, const std::wstring& format)
{
    // No field means no data type to choose formats for, so no dialog opens and nullopt is
    // answered.
    if (!cell.BoundField())
        return std::nullopt;
    return cell.Designer().Dialogs().EditFormatForDataType(format, cell.BoundField()->Type);
}

PropertyVisibility FormatState(const ObjectList& selection)
{
    ObjectList fields;
    // The cast relies on the selection holding nothing but content cells. The list gets one entry
    // for each cell, null where the cell is unbound.
    for (CDSObject* cell : selection)
        fields.push_back(static_cast<ContentCell*>(cell)->BoundField());
    // One unbound cell is enough to make the format not applicable to the whole selection.
    // FieldFormatState is therefore never given a null field: of three cells with one unbound, the
    // count is 1 and it isn't called.
    return std::ranges::count(fields, nullptr) > 0 ? PropertyVisibility::NotApplicable : FieldFormatState(fields);
}

PropertyVisibility GroupTitleState(const ObjectList& selection)
{
    // The first object decides for the whole selection, which must not be empty.
    return static_cast<TitleCell*>(selection.front())->IsGroupCell() ? PropertyVisibility::Editable
                                                                     : PropertyVisibility::NotApplicable;
}

// The cell of a column goes by the column's name.
void RecordName(CDSObject& cell)
{
    // Undo has to restore the object that GetDeleteTarget answers, not the cell that was selected.
    PushPropertyMementoFlags(*cell.GetDeleteTarget(), kRefreshRenamed);
}
}

// clang-format off
void BuildColumnPropertyTable()
{
    const PropertyTable<CDSColumn> table(ClassId::Column);
    AddNameProperty(table);
    // The value is shown and typed in units, but the default is tested in pixels, where the width
    // is a whole number and compares exactly. Undo goes through a memento made for column widths.
    table.Float(L"Width", Member(&CDSColumn::Width, &GeometryPair::Units), IDS_WIDTH, IDS_WIDTH_HELP)
        .In(qvpcLayout).Refresh(kRefreshRelayout)
        .DefaultIf([](CDSColumn& column) { return column.Width.Pixels == CDSColumn::kDefaultWidth; })
        .Check(CheckWidth)
        .Record([](CDSColumn& column) { column.History().Push<CColumnWidthMemento>(column); })
        .Store(StoreWidth);
    table.Boolean(L"FixedWidth", &CDSColumn::FixedWidth, IDS_FIXED_WIDTH, IDS_FIXED_WIDTH_HELP)
        .In(qvpcLayout).Default(false);
    // Goes through SetVisible instead of writing the member, unlike FixedWidth above.
    table.Boolean(L"Visible", &CDSColumn::Visible, IDS_VISIBLE, IDS_VISIBLE_HELP)
        .In(qvpcLayout).Default(true).Store(&CDSColumn::SetVisible);
}

void BuildColumnSectionPropertyTable()
{
    using Band = CDSColumnSection;
    const PropertyTable<Band> table(ClassId::ColumnSection);
    // The default is no constant but the grid's back colour at the time of asking, so changing the
    // grid's colour can change whether this one counts as the default.
    table.Color(L"BackColor", &Band::BackColor, IDS_BACK_COLOR, IDS_BACK_COLOR_HELP)
        .In(qvpcAppearance).DefaultFrom([](Band& band) { return band.Grid().BackColor; })
        .Record([](Band& band) { band.History().Push<CBandColorsMemento>(band); })
        .Store(&Band::SetBackColor);
    // Compares the fonts by content: a band with a font of its own that equals its parent's still
    // counts as having the default.
    AddFontProperty(table)
        .DefaultIf([](CDSObject& band) { return IsSameFont(band.GetFont(), band.Parent()->GetFont()); });
    table.Enum(L"Cursor", &Band::Cursor, FillCursorTable, IDS_CURSOR, IDS_CURSOR_HELP).Default(QVCursor::Default);
}

void BuildColumnContentPropertyTable()
{
    using Band = CDSColumnContent;
    const PropertyTable<Band> table(ClassId::ColumnContent);
    // The default is the back colour of the grid, not that of this band, even where the band has
    // another.
    table.Color(L"AlternatingBackColor", &Band::AlternatingBackColor,
                IDS_ALTERNATING_BACK_COLOR, IDS_ALTERNATING_BACK_COLOR_HELP)
        .In(qvpcAppearance).DefaultFrom([](Band& band) { return band.Grid().BackColor; });
    table.Boolean(L"AdjustRowHeight", &Band::AdjustRowHeight, IDS_ADJUST_ROW_HEIGHT, IDS_ADJUST_ROW_HEIGHT_HELP)
        .In(qvpcAction).Default(true);
    table.Boolean(L"RowsIncludeGroup", &Band::RowsIncludeGroup, IDS_ROWS_INCLUDE_GROUP, IDS_ROWS_INCLUDE_GROUP_HELP)
        .In(qvpcAction).Default(false);
    table.Boolean(L"GrowToNextRow", &Band::GrowToNextRow, IDS_GROW_TO_NEXT_ROW, IDS_GROW_TO_NEXT_ROW_HELP)
        .In(qvpcAction).Default(false);
    // Zero is both the default and the lowest value allowed; the highest is kMaxRowsPerPage.
    table.Integer(L"RowsPerPage", &Band::RowsPerPage, IDS_ROWS_PER_PAGE, IDS_ROWS_PER_PAGE_HELP)
        .In(qvpcAction).Range(0, kMaxRowsPerPage).Default(0);
}

void BuildColumnTitlePropertyTable()
{
    const PropertyTable<CDSColumnTitle> table(ClassId::ColumnTitle);
    // Stored through SetRepeatStyle, not written straight to the member.
    table.Enum(L"RepeatStyle", &CDSColumnTitle::RepeatStyle, FillRepeatStyleTable,
               IDS_REPEAT_STYLE, IDS_REPEAT_STYLE_HELP)
        .In(qvpcAction).Default(QVRepeatStyle::None).Store(&CDSColumnTitle::SetRepeatStyle);
}

void BuildColumnContentCellPropertyTable()
{
    const PropertyTable<ContentCell> table(ClassId::ColumnContentCell);
    // The names offered are those that FillFieldNameList gives for the cell's own report. Free
    // cells are left out here, which matches the test in StoreDataField.
    table.ListString(L"DataField", &ContentCell::GetDataField, IDS_DATA_FIELD, IDS_DATA_FIELD_HELP)
        .In(qvpcData).Visible(NotApplicableIf<ContentCell>(&ContentCell::FreeCell))
        .List([](ContentCell& cell) { return FillFieldNameList(cell.Report()); }).Sorted()
        .Store(StoreDataField);
    // These five functions belong together: they read, judge, edit, record and write the format of
    // the bound field. Moving one of them to the cell would part the undo step from the value it
    // should restore.
    table.CommandString(L"Format", GetFormat, IDS_FORMAT, IDS_FORMAT_HELP)
        .In(qvpcData).Visible(FormatState).Edit(EditFormat).Record(RecordFormat).Store(StoreFormat);
}

void BuildColumnTitleCellPropertyTable()
{
    const PropertyTable<TitleCell> table(ClassId::ColumnTitleCell);
    // A name can be edited for group titles alone, as GroupTitleState rules out the title of a
    // column.
    AddNameProperty(table).Visible(GroupTitleState).Record(RecordName);
    // The height is written straight into the member, so RecalcLayout has to follow. A height of 0
    // pixels is the default.
    table.Float(L"Height", Member(&TitleCell::Height, &GeometryPair::Units), IDS_HEIGHT, IDS_HEIGHT_HELP)
        .In(qvpcLayout).Refresh(kRefreshRelayout).Visible(GroupTitleState)
        .DefaultIf([](TitleCell& cell) { return cell.Height.Pixels == 0; })
        .Store([](TitleCell& cell, double units) { cell.Height.SetUnitsY(units, cell.Scale()); })
        .Then(&TitleCell::RecalcLayout);
    // Edited in the dialog for memo texts, and not applicable to a free cell.
    table.CommandString(L"Text", &TitleCell::GetText, IDS_TEXT, IDS_TEXT_HELP)
        .In(qvpcData).Visible(NotApplicableIf<TitleCell>(&TitleCell::FreeCell))
        .Edit([](TitleCell& cell, const std::wstring& text) { return cell.Designer().Dialogs().EditMemoText(cell, text); })
        .Store(&TitleCell::SetText);
    // Listed under actions, whereas the Visible of a column stands under layout. Storing goes
    // through the cell's own SetVisible.
    table.Boolean(L"Visible", &TitleCell::Visible, IDS_VISIBLE, IDS_VISIBLE_HELP)
        .In(qvpcAction).Default(true).Store(&TitleCell::SetVisible);
}
// clang-format on
}
