// The builders of the property tables of the kinds of report controls. Each stands beside its class; the registry's
// list of every table (inspector/property/PropertyTableList.h) runs them.
#pragma once

#include "Namespaces.h"

namespace QVDesign
{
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

void BuildBarcodePropertyTable();
void BuildChartPropertyTable();
void BuildChartAxisPropertyTable();
void BuildChartSeriesPropertyTable();
}
