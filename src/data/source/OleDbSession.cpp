// Commands, column descriptions and the provider's type list, through direct OLE DB calls.
#include "data/source/OleDbSession.h"

#include <cstddef>
#include <span>

#include "data/OleDb.h"
#include "platform/ScopeExit.h"
#include "platform/com/HResult.h"
#include "platform/com/TaskMemory.h"

namespace ZERudov
{
namespace
{
// Runs a query on an open OLE DB session and maps the column descriptions of its rowset to field
// types; it also searches the provider's type list for dates written with "#". The helpers throw
// on a failed call, and the public functions that use them turn HResultError into an empty result
// or false. Require obtains each further interface and treats a null object as a failure, so a
// missing rowset takes the same path. InitializeWithoutPrompt stands apart: it prepares a data
// source before any session exists and returns the HRESULT.
template <typename Interface>
ComPtr<Interface> Require(IUnknown* object, REFIID id)
{
    ComPtr<Interface> result;
    ThrowIfFailed(object ? object->QueryInterface(id, &result) : E_POINTER);
    return result;
}

// Nothing for a type that has no field type; ReportOleDbColumns then leaves the column out.
std::optional<QVFieldType> FieldTypeOf(const DBCOLUMNINFO& column)
{
    // Nine digits always fit a signed 32-bit integer, as 999,999,999 is below 2,147,483,647; ten
    // digits may not.
    constexpr BYTE kMostIntegerDigits = 9;
    // DBTYPE_BYREF is a flag on top of the type, so a string passed by reference counts as a
    // string. Array and vector flags stay and lead to the default.
    switch (column.wType & ~DBTYPE_BYREF)
    {
    case DBTYPE_I1:
    case DBTYPE_I2:
    case DBTYPE_I4:
    case DBTYPE_UI1:
    case DBTYPE_UI2:
    case DBTYPE_UI4: return QVFieldType::Integer;
    case DBTYPE_R4:
    case DBTYPE_R8:
    case DBTYPE_I8:
    case DBTYPE_UI8:
    case DBTYPE_VARNUMERIC: return QVFieldType::Float;
    case DBTYPE_DECIMAL:
    case DBTYPE_NUMERIC:
        // Precision 9 with scale 0 gives Integer; precision 10 with scale 0, or precision 5 with
        // scale 2, gives Float.
        return column.bScale > 0 || column.bPrecision > kMostIntegerDigits ? QVFieldType::Float : QVFieldType::Integer;
    case DBTYPE_CY: return QVFieldType::Currency;
    case DBTYPE_DATE:
    case DBTYPE_DBDATE:
    case DBTYPE_DBTIME:
    case DBTYPE_DBTIMESTAMP: return QVFieldType::DateTime;
    case DBTYPE_BSTR:
    case DBTYPE_GUID:
    case DBTYPE_STR:
    case DBTYPE_WSTR: return QVFieldType::String;
    case DBTYPE_BYTES: return QVFieldType::Binary;
    case DBTYPE_BOOL: return QVFieldType::Boolean;
    default: return std::nullopt;
    }
}

DataSchemeColumns ReportOleDbColumns(IUnknown* rowset)
{
    DBORDINAL count = 0;
    DBCOLUMNINFO* descriptions = nullptr;
    OLECHAR* names = nullptr;
    ThrowIfFailed(Require<IColumnsInfo>(rowset, IID_IColumnsInfo)->GetColumnInfo(&count, &descriptions, &names));
    // The provider allocates both blocks and the caller frees them. The column names point into
    // the second, so it has to live until they have been copied.
    const TaskMemory<DBCOLUMNINFO> ownedDescriptions(descriptions);
    const TaskMemory<OLECHAR> ownedNames(names);

    DataSchemeColumns columns;
    for (const DBCOLUMNINFO& column : std::span(descriptions, count))
    {
        // Ordinal 0 is the provider's bookmark column, which is not part of the query's result.
        const bool isBookmark = column.iOrdinal == 0;
        const std::optional<QVFieldType> type = FieldTypeOf(column);
        // An empty name is replaced by one made from the ordinal, such as "Exp03" for the third
        // column; a null name drops the column.
        if (!isBookmark && type && column.pwszName)
            columns.push_back({MakeColumnName(column.pwszName, static_cast<int>(column.iOrdinal)), *type});
    }
    return columns;
}

// All of them are optional, so it does not matter what the provider answers.
void RequestRowsetProperties(ICommandText& command)
{
    std::vector<DBPROP> properties;
    for (const DBPROPID id :
         {DBPROP_ISequentialStream, DBPROP_IStream, DBPROP_CANFETCHBACKWARDS, DBPROP_CANSCROLLBACKWARDS})
    {
        DBPROP& property = properties.emplace_back(DBPROP{.dwPropertyID = id, .dwOptions = DBPROPOPTIONS_OPTIONAL});
        property.vValue.vt = VT_BOOL;
        property.vValue.boolVal = VARIANT_TRUE;
    }

    // The set only points at the vector's elements, so it is built after the last insertion, which
    // might have moved them.
    DBPROPSET set{properties.data(), static_cast<ULONG>(properties.size()), DBPROPSET_ROWSET};
    ComPtr<ICommandProperties> target;
    if (SUCCEEDED(command.QueryInterface(IID_ICommandProperties, &target)))
        target->SetProperties(1, &set);
}

// What a query has yielded, with the command that has to outlive it.
template <typename Interface>
struct Execution
{
    // Members are destroyed in reverse order, so with the command declared first the result is
    // released before it.
    ComPtr<ICommandText> Command;
    ComPtr<Interface> Result;
};

// Result may be null even on success, when the statement yields no rowset, so callers test it
// before use.
template <typename Interface>
Execution<Interface> Execute(IUnknown& session, const std::wstring& query, REFIID resultId)
{
    Execution<Interface> execution;
    const auto commands = Require<IDBCreateCommand>(&session, IID_IDBCreateCommand);
    ThrowIfFailed(commands->CreateCommand(nullptr, IID_ICommandText, AsUnknownSlot(execution.Command)));
    ThrowIfFailed(execution.Command->SetCommandText(DBGUID_DEFAULT, query.c_str()));
    // The properties have to be on the command before it executes, since they shape the rowset
    // that the execution opens.
    RequestRowsetProperties(*execution.Command.Get());

    DBROWCOUNT affected = 0;
    ThrowIfFailed(execution.Command->Execute(nullptr, resultId, nullptr, &affected, AsUnknownSlot(execution.Result)));
    return execution;
}

// Passes over the results that are mere row counts. Null when none is a rowset.
ComPtr<IRowset> NextRowset(IMultipleResults& results)
{
    ComPtr<IRowset> rowset;
    // For a batch of an INSERT and a SELECT, the first pass gets a row count and no rowset, and
    // the second gets the rowset and ends the loop. DB_S_NORESULT is a success code, so it passes
    // ThrowIfFailed and ends the loop with null.
    for (HRESULT status = S_OK; !rowset && status != DB_S_NORESULT;)
    {
        DBROWCOUNT affected = 0;
        status = results.GetResult(nullptr, DBRESULTFLAG_DEFAULT, IID_IRowset, &affected, AsUnknownSlot(rowset));
        ThrowIfFailed(status);
    }
    return rowset;
}

// The two columns that matter of a row in the provider's type list.
struct ProviderType
{
    // Both statuses start as null values, so a row that GetData does not fill is not taken for a
    // date type.
    DBSTATUS DataTypeStatus = DBSTATUS_S_ISNULL;
    DBTYPE DataType = DBTYPE_EMPTY;
    DBSTATUS LiteralPrefixStatus = DBSTATUS_S_ISNULL;
    // Room for one character and its terminator.
    wchar_t LiteralPrefix[2] = {}; // a longer one than "#" comes with the status "truncated"

    bool IsHashDate() const
    {
        // The values mean something only when their statuses are OK, so those are tested first.
        return DataTypeStatus == DBSTATUS_S_OK && LiteralPrefixStatus == DBSTATUS_S_OK && LiteralPrefix[0] == L'#' &&
               (DataType == DBTYPE_DATE || DataType == DBTYPE_DBDATE || DataType == DBTYPE_DBTIMESTAMP);
    }
};

// Describes to the provider where in a ProviderType each value and status goes. The caller
// releases the accessor.
HACCESSOR BindProviderType(IAccessor& accessors)
{
    // Column positions that OLE DB fixes for the provider types rowset: DATA_TYPE is the second,
    // LITERAL_PREFIX the fourth.
    constexpr DBORDINAL kDataTypeColumn = 2;
    constexpr DBORDINAL kLiteralPrefixColumn = 4;
    const DBBINDING bindings[] = {
        {.iOrdinal = kDataTypeColumn,
         .obValue = offsetof(ProviderType, DataType),
         .obStatus = offsetof(ProviderType, DataTypeStatus),
         .dwPart = DBPART_VALUE | DBPART_STATUS,
         .cbMaxLen = sizeof(ProviderType::DataType),
         .wType = DBTYPE_UI2},
        {.iOrdinal = kLiteralPrefixColumn,
         .obValue = offsetof(ProviderType, LiteralPrefix),
         .obStatus = offsetof(ProviderType, LiteralPrefixStatus),
         .dwPart = DBPART_VALUE | DBPART_STATUS,
         .cbMaxLen = sizeof(ProviderType::LiteralPrefix),
         .wType = DBTYPE_WSTR},
    };
    HACCESSOR accessor = DB_NULL_HACCESSOR;
    ThrowIfFailed(accessors.CreateAccessor(DBACCESSOR_ROWDATA, std::size(bindings), bindings, 0, &accessor, nullptr));
    return accessor;
}

std::optional<ProviderType> NextProviderType(IRowset& rowset, HACCESSOR accessor)
{
    HROW row = DB_NULL_HROW;
    // A non-null pointer makes the provider write the row handle into `row` instead of allocating
    // an array that would have to be freed.
    HROW* rows = &row;
    DBCOUNTITEM obtained = 0;
    ThrowIfFailed(rowset.GetNextRows(DB_NULL_HCHAPTER, 0, 1, &obtained, &rows));
    // The end of the rowset is reported as a success code, so only the count shows it.
    if (obtained == 0)
        return std::nullopt;

    ProviderType type;
    rowset.GetData(row, accessor, &type);
    // The values are already copied into `type`; releasing the row now means that no handle is
    // held when the next one is fetched.
    rowset.ReleaseRows(1, &row, nullptr, nullptr, nullptr);
    return type;
}
}

HRESULT InitializeWithoutPrompt(IDBInitialize& source)
{
    // A provider that does not know the property has no prompt to show.
    DBPROP prompt{.dwPropertyID = DBPROP_INIT_PROMPT, .dwOptions = DBPROPOPTIONS_OPTIONAL};
    prompt.vValue.vt = VT_I2;
    prompt.vValue.iVal = DBPROMPT_NOPROMPT;
    DBPROPSET set{&prompt, 1, DBPROPSET_DBINIT};
    ComPtr<IDBProperties> properties;
    // Set before Initialize, since the property governs what that call may show. A failure here is
    // ignored, and the caller gets only the result of Initialize.
    if (SUCCEEDED(source.QueryInterface(IID_IDBProperties, &properties)))
        properties->SetProperties(1, &set);
    return source.Initialize();
}

std::optional<DataSchemeColumns> DescribeOleDbQuery(IUnknown& session, const std::wstring& query)
try
{
    // `single` lives until the end of this if statement, so the command outlasts the reading of
    // the columns and is gone before the query is executed again below. A failed first execution
    // throws and skips the second attempt.
    if (const auto single = Execute<IRowset>(session, query, IID_IRowset); single.Result)
        return ReportOleDbColumns(single.Result.Get());

    // A procedure or a batch may report row counts before its rows.
    const auto multiple = Execute<IMultipleResults>(session, query, IID_IMultipleResults);
    if (const ComPtr<IRowset> rowset = multiple.Result ? NextRowset(*multiple.Result.Get()) : nullptr)
        return ReportOleDbColumns(rowset.Get());
    return std::nullopt;
}
catch (const HResultError&)
{
    // Shows no message; the caller learns only that there are no columns.
    return std::nullopt;
}

// True when the provider lists a date type whose literals begin with "#", as in #2024-01-31#. A
// provider that cannot list its types counts as having none.
bool HasHashDateType(IUnknown& session)
try
{
    ComPtr<IRowset> types;
    const auto schemas = Require<IDBSchemaRowset>(&session, IID_IDBSchemaRowset);
    ThrowIfFailed(schemas->GetRowset(nullptr, DBSCHEMA_PROVIDER_TYPES, 0, nullptr, IID_IRowset, 0, nullptr,
                                     AsUnknownSlot(types)));

    const auto accessors = Require<IAccessor>(types.Get(), IID_IAccessor);
    const HACCESSOR accessor = BindProviderType(*accessors.Get());
    // Declared after `accessors`, so the accessor is released while its interface is still held,
    // also on the early return.
    const ScopeExit release([&] { accessors->ReleaseAccessor(accessor, nullptr); });
    while (const std::optional<ProviderType> type = NextProviderType(*types.Get(), accessor))
    {
        if (type->IsHashDate())
            return true;
    }
    return false;
}
catch (const HResultError&)
{
    return false;
}
}
