// What a report says about its data: parameters, recordsets and fields.
#include "engine/schema/Classes.h"

namespace QVEngine
{
using namespace Rows;
using namespace ZERudov;

// clang-format off
const ObjectClass& ParameterClass()
{
    static const ObjectClass table(L"Parameter", TaggedClass(), {
        Text(L"Name"),
        Choice(L"DataType", QVDataType::String),
        Text(L"Format"),
        Any(L"Value"),
    });
    return table;
}

const ObjectClass& RecordsetClass()
{
    static const ObjectClass table(L"Recordset", TaggedClass(), {
        Text(L"ConnectionString"),
        Text(L"QuerySQL"),
        Boolean(L"SkipQuery"),
        Text(L"XmlTableName"),
        Text(L"SortFields"),
        Boolean(L"SortAsc", true),
        Boolean(L"SortCaseSensitive"),
        Boolean(L"Editable", true),
        Text(L"FetchRecordScript"),
        Text(L"BeforePostRecordScript"),
        Text(L"ProcessRecordScript"),
        Text(L"PageProcessRecordScript"),
        List(L"Fields", FieldClass),
    });
    return table;
}

const ObjectClass& FieldClass()
{
    static const ObjectClass table(L"Field", TaggedClass(), {
        Text(L"Name"),
        Text(L"DBFieldName"),
        Choice(L"Type", QVFieldType::String),
        Text(L"Format"),
        Integer(L"Length"),
        Boolean(L"RTrimBlankChars"),
        Text(L"GetDisplayTextScript"),
    });
    return table;
}
// clang-format on
}
