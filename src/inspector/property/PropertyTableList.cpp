// The list of every class's property table, in the order in which the inspector lists their rows.
#include "inspector/property/PropertyTableList.h"

#include "controls/PropertyTables.h"
#include "grids/PropertyTables.h"
#include "model/properties/PropertyRegistry.h"
#include "model/properties/PropertyTables.h"

namespace QVProperty
{
namespace
{
// The inspector lists rows in this order, so the table of a class comes after those of its bases.
// clang-format off
constexpr void (*kTableBuilders[])() = {
    BuildObjectPropertyTable,
    BuildSectionBasePropertyTable,
    BuildCellRootPropertyTable,
    BuildCellBasePropertyTable,
    BuildControlPropertyTable,
    BuildTextBoxPropertyTable,
    BuildStaticBoxPropertyTable,
    BuildMemoBoxPropertyTable,
    BuildFieldBoxPropertyTable,
    BuildSummaryBoxPropertyTable,
    BuildSystemVarBoxPropertyTable,
    BuildShapeBoxPropertyTable,
    BuildLinePropertyTable,
    BuildPictureBoxPropertyTable,
    BuildRichTextBoxPropertyTable,
    BuildSubReportPropertyTable,
    BuildBarcodePropertyTable,
    BuildChartPropertyTable,
    BuildChartAxisPropertyTable,
    BuildChartSeriesPropertyTable,
    BuildReportPropertyTable,
    BuildParameterPropertyTable,
    BuildSectionPropertyTable,
    BuildReportSectionPropertyTable,
    BuildReportFooterPropertyTable,
    BuildRecordsetPropertyTable,
    BuildFieldPropertyTable,
    BuildDetailGridPropertyTable,
    BuildColumnPropertyTable,
    BuildColumnSectionPropertyTable,
    BuildColumnContentPropertyTable,
    BuildColumnTitlePropertyTable,
    BuildGroupSectionPropertyTable,
    BuildColumnContentCellPropertyTable,
    BuildColumnTitleCellPropertyTable,
    BuildGroupPropertyTable,
    BuildGroupHeaderPropertyTable,
    BuildGroupFooterPropertyTable,
    BuildCrossTabPropertyTable,
    BuildFreeGridPropertyTable,
    BuildFreeGridColumnPropertyTable,
    BuildFreeGridRowPropertyTable,
    BuildFreeGridCellPropertyTable,
};
// clang-format on
}

void InitPropertyRegistry()
{
    if (!GetPropertyRegistry().empty())
        return;
    for (const auto build : kTableBuilders)
        build();
}
}
