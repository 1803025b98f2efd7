// The property tables of the bands.
#include "model/bands/ReportBands.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/properties/PropertyTables.h"
#include "model/properties/SharedProperties.h"
#include "model/report/DSReport.h"
#include "model/undo/ValueMementos.h"

namespace QVDesign
{
// clang-format off
void BuildSectionBasePropertyTable()
{
    using Band = CDSSectionBase;
    // The id given here becomes the owner class that the row filter tests, so the properties are
    // listed for each class derived from SectionBase too.
    const PropertyTable<Band> table(ClassId::SectionBase);
    // The value is read from the Units half of Height but written through SetHeightUnits, so an
    // edit goes through the setter instead of changing the field alone. The condition is negated:
    // the height is read-only unless the host sets qvdoCanResizeSection. ValidateHeight checks the
    // value, and a height memento goes into the history for undo.
    table.Float(L"Height", Member(&Band::Height, &GeometryPair::Units), IDS_HEIGHT, IDS_HEIGHT_HELP)
        .In(qvpcLayout).Refresh(kRefreshRelayout)
        .Visible(ReadOnlyIf<Band>([](Band& band) { return !band.Designer().Settings().HasOption(qvdoCanResizeSection); }))
        .Check(&Band::ValidateHeight)
        .Record([](Band& band) { band.History().Push<CSectionHeightMemento>(band); })
        .Store(&Band::SetHeightUnits);
    table.Boolean(L"Visible", &Band::Visible, IDS_VISIBLE, IDS_VISIBLE_HELP).In(qvpcAction).Default(true);
    table.Boolean(L"KeepTogether", &Band::KeepTogether, IDS_KEEP_TOGETHER, IDS_KEEP_TOGETHER_HELP)
        .In(qvpcAction).Default(true);
    table.CommandString(L"BookmarkText", &Band::BookmarkText, IDS_BOOKMARK_TEXT, IDS_BOOKMARK_TEXT_HELP)
        .In(qvpcData).Edit([](Band& band, const std::wstring& text) {
            return band.Designer().Dialogs().EditMemoText(band, text);
        });
    // The script listing reads the same member under the same event name through kBandEvent, so a
    // change to either has to be made in both places.
    AddScriptProperty(table, L"FormatScript", &Band::FormatScript, IDS_FORMAT_SCRIPT, IDS_FORMAT_SCRIPT_HELP);
}

void BuildSectionPropertyTable()
{
    const PropertyTable<CDSSection> table(ClassId::Section);
    // The colour belongs to the band's cell, not to the band. Its default is the report's current
    // colour, not a constant, so changing the report's colour can change whether a band's colour
    // counts as default.
    table.Color(L"BackColor", Member(&CDSSection::Cell, &CDSCellRoot::BackColor), IDS_BACK_COLOR, IDS_BACK_COLOR_HELP)
        .In(qvpcAppearance).DefaultFrom([](CDSSection& band) { return band.Report().BackColor; });
    // The font likewise counts as default while it matches the report's.
    AddFontProperty(table).DefaultIf([](CDSObject& band) { return IsSameFont(band.GetFont(), band.Report().GetFont()); });
}

void BuildReportSectionPropertyTable()
{
    using Band = CDSReportSection;
    const PropertyTable<Band> table(ClassId::ReportSection);
    AddNameProperty(table);
    table.Boolean(L"CanGrow", &Band::CanGrow, IDS_CAN_GROW, IDS_CAN_GROW_HELP).In(qvpcAction).Default(false);
    table.Boolean(L"CanShrink", &Band::CanShrink, IDS_CAN_SHRINK, IDS_CAN_SHRINK_HELP).In(qvpcAction).Default(false);
    table.Enum(L"NewPage", &Band::NewPage, FillNewPageTable, IDS_NEW_PAGE, IDS_NEW_PAGE_HELP)
        .In(qvpcAction).Default(QVNewPage::None);
    table.Boolean(L"RepeatOnPage", &Band::RepeatOnPage, IDS_REPEAT_ON_PAGE, IDS_REPEAT_ON_PAGE_HELP)
        .In(qvpcAction).Default(false);
    table.Boolean(L"CenterWithDetailGrid", &Band::CenterWithDetailGrid,
                  IDS_CENTER_WITH_DETAIL_GRID, IDS_CENTER_WITH_DETAIL_GRID_HELP).In(qvpcAction).Default(true);
}

// Holds only what the footer adds to its bases. When a footer is selected along with another kind
// of band, their common class is a base of ReportFooter, so these rows are not listed.
void BuildReportFooterPropertyTable()
{
    using Band = CDSReportFooter;
    const PropertyTable<Band> table(ClassId::ReportFooter);
    table.Boolean(L"PrintAtBottom", &Band::PrintAtBottom, IDS_PRINT_AT_BOTTOM, IDS_PRINT_AT_BOTTOM_HELP)
        .In(qvpcAction).Default(false);
    table.Boolean(L"AppendBlankRowExclude", &Band::AppendBlankRowExclude,
                  IDS_APPEND_BLANK_ROW_EXCLUDE, IDS_APPEND_BLANK_ROW_EXCLUDE_HELP).In(qvpcAction).Default(false);
}
// clang-format on
}
