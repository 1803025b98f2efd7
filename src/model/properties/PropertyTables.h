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

void BuildParameterPropertyTable();
void BuildRecordsetPropertyTable();
void BuildFieldPropertyTable();

void BuildBarcodePropertyTable();
void BuildChartPropertyTable();
void BuildChartAxisPropertyTable();
void BuildChartSeriesPropertyTable();
}
