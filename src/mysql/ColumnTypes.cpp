// The report field type that suits a column of the server.
#include "mysql/ColumnTypes.h"

namespace QVMysql
{
using ZERudov::QVFieldType;

namespace
{
constexpr unsigned kBinaryCharacterSet = 63;
constexpr unsigned long kMostIntegerDigits = 9;

QVFieldType DecimalType(const MYSQL_FIELD& column)
{
    // The server counts a place for the sign into the length.
    const unsigned long digits = column.length - (column.flags & UNSIGNED_FLAG ? 0 : 1);
    return column.decimals > 0 || digits > kMostIntegerDigits ? QVFieldType::Float : QVFieldType::Integer;
}
}

QVFieldType FieldTypeOf(const MYSQL_FIELD& column)
{
    switch (column.type)
    {
    case MYSQL_TYPE_TINY: // BOOLEAN is the server's other name for TINYINT(1).
        return column.length == 1 ? QVFieldType::Boolean : QVFieldType::Integer;
    case MYSQL_TYPE_BIT: return column.length == 1 ? QVFieldType::Boolean : QVFieldType::Binary;
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_YEAR: return QVFieldType::Integer;
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE: return QVFieldType::Float;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: return DecimalType(column);
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
    case MYSQL_TYPE_TIME:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: return QVFieldType::DateTime;
    case MYSQL_TYPE_JSON:
    case MYSQL_TYPE_NULL: return QVFieldType::String;
    default: return column.charsetnr == kBinaryCharacterSet ? QVFieldType::Binary : QVFieldType::String;
    }
}
}
