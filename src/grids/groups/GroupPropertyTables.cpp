// The property tables of the groups and their bands.
#include "controls/text/DSSummaryBox.h"
#include "grids/PropertyTables.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/LinkProperties.h"
#include "grids/groups/DSGroup.h"

namespace QVDesign
{
namespace
{
using Band = CDSGroupSection;
using Header = CDSGroupHeader;

bool InPageGroup(Band& band)
{
    return band.Group().PageGroup;
}

bool HasNoRowOfItsOwn(Band& band)
{
    return InPageGroup(band) || (band.IsKindOf(ClassId::GroupHeader) && static_cast<Header&>(band).OccupyColumn);
}

PropertyVisibility SortSummaryBoxState(const ObjectList& selection)
{
    const bool applies = selection.size() == 1 && !static_cast<CDSGroup*>(selection.front())->PageGroup;
    return applies ? PropertyVisibility::Editable : PropertyVisibility::NotApplicable;
}

std::vector<std::wstring> SummaryBoxNames(CDSGroup& group)
{
    std::vector<std::wstring> names;
    for (const CDSSummaryBox* box : group.SummaryBoxes())
        names.push_back(box->Name);
    return names;
}
}

// clang-format off
void BuildGroupPropertyTable()
{
    const PropertyTable<CDSGroup> table(ClassId::Group);
    const auto unlessPageGroup = NotApplicableIf<CDSGroup>(&CDSGroup::PageGroup);
    AddNameProperty(table);
    table.Boolean(L"PageGroup", &CDSGroup::PageGroup, IDS_PAGE_GROUP, IDS_PAGE_GROUP_HELP)
        .In(qvpcAction).Refresh(kRefreshObjectChanged).Default(false).Then(&CDSGroup::Invalidate);
    table.Integer(L"LimitsPerPage", &CDSGroup::LimitsPerPage, IDS_LIMITS_PER_PAGE, IDS_LIMITS_PER_PAGE_HELP)
        .In(qvpcAction).Default(0);
    AddListLinkProperty(table, L"ByFields", &CDSGroup::ByFields, IDS_BY_FIELDS, IDS_BY_FIELDS_HELP)
        .In(qvpcAction).Visible(unlessPageGroup);
    table.ListString(L"SortSummaryBox", [](CDSGroup& group) { return group.SortSummaryBox.Text(); },
                     IDS_SORT_SUMMARY_BOX, IDS_SORT_SUMMARY_BOX_HELP)
        .In(qvpcAction).Visible(SortSummaryBoxState).List(SummaryBoxNames).Sorted().Store(&CDSGroup::SetSortSummaryBox);
    table.Boolean(L"SortAsc", &CDSGroup::SortAsc, IDS_SORT_ASC, IDS_SORT_ASC_HELP)
        .In(qvpcAction).Visible(unlessPageGroup).Default(false);
    AddScriptProperty(table, L"GroupBeginScript", &CDSGroup::GroupBeginScript,
                      IDS_GROUP_BEGIN_SCRIPT, IDS_GROUP_BEGIN_SCRIPT_HELP);
    AddScriptProperty(table, L"GroupEndScript", &CDSGroup::GroupEndScript,
                      IDS_GROUP_END_SCRIPT, IDS_GROUP_END_SCRIPT_HELP);
}

void BuildGroupSectionPropertyTable()
{
    const PropertyTable<Band> table(ClassId::GroupSection);
    table.Boolean(L"CanGrow", &Band::CanGrow, IDS_CAN_GROW, IDS_CAN_GROW_HELP).In(qvpcAction).Default(false);
    table.Boolean(L"CanShrink", &Band::CanShrink, IDS_CAN_SHRINK, IDS_CAN_SHRINK_HELP).In(qvpcAction).Default(false);
    table.Color(L"BackColor", Member(&Band::Cell, &CDSCellRoot::BackColor), IDS_BACK_COLOR, IDS_BACK_COLOR_HELP)
        .In(qvpcAppearance).DefaultFrom([](Band& band) { return band.Grid().BackColor; });
    AddFontProperty(table).DefaultIf([](CDSObject& band) {
        return IsSameFont(band.GetFont(), static_cast<Band&>(band).Grid().GetFont());
    });
    table.Enum(L"NewPage", &Band::NewPage, FillNewPageTable, IDS_NEW_PAGE, IDS_NEW_PAGE_HELP)
        .In(qvpcAction).Visible(NotApplicableIf<Band>(InPageGroup)).Default(QVNewPage::None);
    table.Enum(L"NewPageColumn", &Band::NewPageColumn, FillNewPageColumnTable,
               IDS_NEW_PAGE_COLUMN, IDS_NEW_PAGE_COLUMN_HELP)
        .In(qvpcAction).Visible(NotApplicableIf<Band>(HasNoRowOfItsOwn)).Default(QVNewPageColumn::None);
    table.Boolean(L"PrintGridBorder", &Band::PrintGridBorder, IDS_PRINT_GRID_BORDER, IDS_PRINT_GRID_BORDER_HELP)
        .In(qvpcAction).Default(true);
    table.Boolean(L"HNewPageFixed", &Band::HNewPageFixed, IDS_H_NEW_PAGE_FIXED, IDS_H_NEW_PAGE_FIXED_HELP)
        .In(qvpcAction).Default(false);
    table.Boolean(L"RepeatOnPage", &Band::RepeatOnPage, IDS_REPEAT_ON_PAGE, IDS_REPEAT_ON_PAGE_HELP)
        .In(qvpcAction).Visible(NotApplicableIf<Band>(InPageGroup)).Default(false);
}

void BuildGroupHeaderPropertyTable()
{
    const PropertyTable<Header> table(ClassId::GroupHeader);
    const auto whileOccupying = NotApplicableIf<Header>(std::not_fn(&Header::OccupiesColumns));
    const auto merged = table.Group(L"GroupCellMerged", IDS_GROUP_CELL_MERGED, IDS_GROUP_CELL_MERGED_HELP)
        .In(qvpcLayout).Members();
    merged.Boolean(L"OccupyColumn", &Header::OccupyColumn, IDS_OCCUPY_COLUMN, IDS_OCCUPY_COLUMN_HELP)
        .Refresh(kRefreshObjectChanged).Visible(NotApplicableIf<Band>(InPageGroup)).Default(false);
    AddListLinkProperty(merged, L"OccupiedColumns", &Header::OccupiedColumns,
                        IDS_OCCUPIED_COLUMNS, IDS_OCCUPIED_COLUMNS_HELP).Visible(whileOccupying);
    merged.Boolean(L"SameAsColumn", &Header::SameAsColumn, IDS_SAME_AS_COLUMN, IDS_SAME_AS_COLUMN_HELP)
        .Visible(whileOccupying).Default(true);
    merged.Enum(L"VAlign", &Header::VAlign, FillVAlignTable, IDS_V_ALIGN, IDS_V_ALIGN_HELP)
        .Visible(whileOccupying).Default(QVVAlign::Top);
    merged.Boolean(L"IncludeFooter", &Header::IncludeFooter, IDS_INCLUDE_FOOTER, IDS_INCLUDE_FOOTER_HELP)
        .Visible(whileOccupying).Default(false);
    table.Enum(L"GroupKeepTogether", &Header::GroupKeepTogether, FillGroupKeepTogetherTable,
               IDS_GROUP_KEEP_TOGETHER, IDS_GROUP_KEEP_TOGETHER_HELP)
        .In(qvpcAction).Visible(NotApplicableIf<Band>(InPageGroup)).Default(QVGroupKeepTogether::None);
}

void BuildGroupFooterPropertyTable()
{
    using Footer = CDSGroupFooter;
    const PropertyTable<Footer> table(ClassId::GroupFooter);
    table.Boolean(L"PrintAtBottom", &Footer::PrintAtBottom, IDS_PRINT_AT_BOTTOM, IDS_PRINT_AT_BOTTOM_HELP)
        .In(qvpcAction).Default(false);
    table.Boolean(L"AppendBlankRowExclude", &Footer::AppendBlankRowExclude,
                  IDS_APPEND_BLANK_ROW_EXCLUDE, IDS_APPEND_BLANK_ROW_EXCLUDE_HELP).In(qvpcAction).Default(false);
}
// clang-format on
}
