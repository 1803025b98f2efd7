// The builders of the property tables of the model's own classes. Each stands beside its class; the registry's list of
// every table (inspector/property/PropertyTableList.h) runs them with those of the folders above.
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

void BuildControlPropertyTable();
void BuildTextBoxPropertyTable();
}
