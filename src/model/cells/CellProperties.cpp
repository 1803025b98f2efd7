// The property tables of the cells.
#include "model/cells/DSCellBase.h"
#include "model/properties/PropertyTables.h"
#include "model/properties/SharedProperties.h"

namespace QVDesign
{
void BuildCellRootPropertyTable()
{
    AddFontProperty(ObjectTable(ClassId::CellRoot)).DefaultIf([](CDSObject& cell) {
        return IsSameFont(cell.GetFont(), static_cast<CDSCellRoot&>(cell).GetInheritedFont());
    });
}
}
