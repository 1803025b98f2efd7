// The builders of the property tables. Each stands beside its class, and the registry runs them all.
#pragma once

#include "Namespaces.h"

namespace QVDesign
{
void BuildObjectPropertyTable();
void BuildReportPropertyTable();
void BuildSectionBasePropertyTable();
void BuildSectionPropertyTable();
void BuildReportSectionPropertyTable();
void BuildReportFooterPropertyTable();
void BuildCellRootPropertyTable();
void BuildCellBasePropertyTable();

void BuildParameterPropertyTable();
void BuildRecordsetPropertyTable();
void BuildFieldPropertyTable();

void BuildDetailGridPropertyTable();
void BuildColumnPropertyTable();
void BuildColumnSectionPropertyTable();
void BuildColumnContentPropertyTable();
void BuildColumnTitlePropertyTable();
void BuildGroupSectionPropertyTable();
void BuildColumnContentCellPropertyTable();
void BuildColumnTitleCellPropertyTable();
void BuildGroupPropertyTable();
void BuildGroupHeaderPropertyTable();
void BuildGroupFooterPropertyTable();
void BuildCrossTabPropertyTable();

void BuildControlPropertyTable();
void BuildTextBoxPropertyTable();
void BuildStaticBoxPropertyTable();
void BuildMemoBoxPropertyTable();
void BuildFieldBoxPropertyTable();
void BuildSummaryBoxPropertyTable();
void BuildSystemVarBoxPropertyTable();
void BuildShapeBoxPropertyTable();
void BuildLinePropertyTable();
void BuildPictureBoxPropertyTable();
void BuildRichTextBoxPropertyTable();
void BuildSubReportPropertyTable();
void BuildFreeGridPropertyTable();
void BuildFreeGridCellPropertyTable();
void BuildFreeGridColumnPropertyTable();
void BuildFreeGridRowPropertyTable();

void BuildBarcodePropertyTable();
void BuildChartPropertyTable();
void BuildChartAxisPropertyTable();
void BuildChartSeriesPropertyTable();
}
