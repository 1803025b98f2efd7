// The undoable commands on fields and parameters.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
class CDSRecordset;

// Both add the object as an undo step and select it. They answer null when a host's handler has removed it again.
CDSObject* InsertReportParameter(CDSReport& report);
CDSObject* InsertRecordsetField(CDSRecordset& recordset);

// Opens the collection dialog on the owner's collection property of that name.
void EditCollection(CDSObject& owner, std::wstring_view name);
}
