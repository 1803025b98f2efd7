// Loads the MySQL adapter on first use and calls its functions by name.
#include "data/source/MysqlSource.h"

#include <memory>

#include "data/source/SourceErrors.h"
#include "mysql/MysqlExports.h"
#include "platform/Handles.h"
#include "platform/com/Module.h"
#include "resources/strings/Data.h"
#include "support/util/MessageBoxes.h"
#include "support/util/Names.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
// Finds the adapter library in this module's directory, resolves its exports into a table of
// function pointers and makes all MySQL calls through that table. Both public functions begin with
// LoadMysqlAdapter, which fills the table once and shares it from then on. One of them has the
// adapter bind its connection-string keys to the caller's fields; the other connects, opens the
// query and copies out the column descriptions before the handles close.
constexpr wchar_t kAdapterFile[] = L"\\qvmysql6x64.dll";

// The types come from the adapter's own declarations, so a changed signature there changes the
// pointer here too.
struct MysqlAdapter
{
    decltype(&MysqlConnect) Connect;
    decltype(&MysqlDisconnect) Disconnect;
    decltype(&MQ_Open) Open;
    decltype(&MQ_Close) Close;
    decltype(&MQ_FieldCount) FieldCount;
    decltype(&MQ_FieldName) FieldName;
    decltype(&MQ_FieldType) FieldType;
    decltype(&MysqlBuildNameValues) BuildNameValues;
};

using MysqlConnection = std::unique_ptr<MysqlConnectionHandle, decltype(&MysqlDisconnect)>;
using MysqlQuery = std::unique_ptr<MysqlQueryHandle, decltype(&MQ_Close)>;

// The library stays loaded until the process ends.
std::optional<MysqlAdapter> TryLoadAdapter()
{
    const std::wstring path = GetPathDirectory(ThisModulePath()) + kAdapterFile;
    UniqueModule library(LoadLibraryW(path.c_str()));
    // The casts accept any export, so only the name ties a slot to its function; a wrong pairing
    // would still compile.
    const auto find = [&]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library.get(), name)));
        return function != nullptr;
    };

    MysqlAdapter adapter{};
    // The library is tested first, so that no name is looked up without it. One missing export
    // rejects the whole adapter, and the library is then unloaded on return.
    const bool complete = library && find(adapter.Connect, "MysqlConnect") &&
                          find(adapter.Disconnect, "MysqlDisconnect") && find(adapter.Open, "MQ_Open") &&
                          find(adapter.Close, "MQ_Close") && find(adapter.FieldCount, "MQ_FieldCount") &&
                          find(adapter.FieldName, "MQ_FieldName") && find(adapter.FieldType, "MQ_FieldType") &&
                          find(adapter.BuildNameValues, "MysqlBuildNameValues");
    if (!complete)
        return std::nullopt;
    // Gives up ownership without unloading; otherwise the pointers in the returned table would
    // dangle.
    library.release();
    return adapter;
}

// Null, after a message, when the library is missing; the next call tries again.
const MysqlAdapter* LoadMysqlAdapter()
{
    static std::optional<MysqlAdapter> adapter;
    if (!adapter)
        adapter = TryLoadAdapter();
    if (adapter)
        return &*adapter;
    ShowMessage(FormatResString(IDS_LIBRARY_MISSING, std::wstring(kAdapterFile)), MB_ICONERROR);
    return nullptr;
}

// The adapter calls this with untyped pointers: `map` has to be the NameValueBindingMap and
// `field` a std::wstring, as BindMysqlFields passes them.
void BindKey(void* map, const wchar_t* key, void* field)
{
    (*static_cast<NameValueBindingMap*>(map))[key] = static_cast<std::wstring*>(field);
}

DataSchemeColumns ColumnsOf(const MysqlAdapter& adapter, const MysqlQueryHandle* query)
{
    DataSchemeColumns columns;
    for (int i = 0, count = adapter.FieldCount(query); i < count; ++i)
    {
        // A column with a null name is left out, while an empty name is replaced: the second
        // column, i = 1, becomes "Exp02". The adapter's type number is cast unchanged, so its
        // values have to match QVFieldType.
        if (const wchar_t* name = adapter.FieldName(query, i))
            columns.push_back({MakeColumnName(name, i + 1), static_cast<QVFieldType>(adapter.FieldType(query, i))});
    }
    return columns;
}
}

std::optional<NameValueBindingMap> BindMysqlFields(MysqlConnectFields& fields)
{
    const MysqlAdapter* adapter = LoadMysqlAdapter();
    if (!adapter)
        return std::nullopt;

    // The adapter receives bare addresses, so only their order tells it which field is which.
    void* const addresses[MysqlSettingCount] = {&fields.Server, &fields.Port, &fields.User, &fields.Password,
                                                &fields.Database};
    NameValueBindingMap bindings;
    // The map stores pointers into `fields`, not copies, so `fields` has to outlive it.
    adapter->BuildNameValues(addresses, BindKey, &bindings);
    return bindings;
}

std::optional<DataSchemeColumns> ListMysqlColumns(const std::wstring& connectionString, const std::wstring& query)
{
    const MysqlAdapter* adapter = LoadMysqlAdapter();
    if (!adapter)
        return std::nullopt;

    const MysqlConnection connection(adapter->Connect(connectionString.c_str()), adapter->Disconnect);
    if (!connection)
    {
        ShowMaskedConnectError(connectionString);
        return std::nullopt;
    }

    // Declared after the connection and therefore destroyed before it: the query closes while its
    // connection is still open.
    const MysqlQuery result(adapter->Open(connection.get(), query.c_str()), adapter->Close);
    if (!result)
    {
        ShowQueryError(query);
        return std::nullopt;
    }
    return ColumnsOf(*adapter, result.get());
}
}
