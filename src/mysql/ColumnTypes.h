// The report field type that suits a column of the server.
#pragma once

#include <mysql.h>

#include "support/vocabulary/Enums.h"

namespace QVMysql
{
// Follows the rules for OLE DB columns, so that a table gives the same fields either way.
ZERudov::QVFieldType FieldTypeOf(const MYSQL_FIELD& column);
}
