// The builders of the property tables of the detail grid, its columns and groups, and the free grid. Each stands
// beside its class; the registry's list of every table (inspector/property/PropertyTableList.h) runs them.
#pragma once

#include "Namespaces.h"

namespace QVDesign
{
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

void BuildFreeGridPropertyTable();
void BuildFreeGridCellPropertyTable();
void BuildFreeGridColumnPropertyTable();
void BuildFreeGridRowPropertyTable();
}
