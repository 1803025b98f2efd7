// The exported functions of the MySQL adapter, on MariaDB Connector/C.
#include "mysql/MysqlExports.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "mysql/ColumnTypes.h"
#include "mysql/ConnectionSettings.h"
#include "platform/Handles.h"
#include "platform/Text.h"

using namespace QVMysql;
using namespace QVPlatform;

// Deleting the handle runs mysql_close through the owner, so every early return in Connect also
// gives back a half-opened client.
struct MysqlConnectionHandle
{
    UniqueHandleOf<MYSQL*, mysql_close> Client;
};

// Holds copies of the column names and types and no MYSQL_RES, so it stays usable after the result
// set is freed.
struct MysqlQueryHandle
{
    struct Column
    {
        std::wstring Name;
        ZERudov::QVFieldType Type;
    };

    const Column* At(int32_t index) const
    {
        // std::ssize is signed, so the index is compared without turning into a large unsigned
        // number. With three columns, 0 to 2 give a column, while -1 and 3 give null.
        return index >= 0 && index < std::ssize(Columns) ? &Columns[index] : nullptr;
    }

    std::vector<Column> Columns;
};

namespace
{
constexpr unsigned kConnectTimeoutSeconds = 10;

bool SetOptions(MYSQL* client)
{
    const unsigned protocol = MYSQL_PROTOCOL_TCP;
    // With LOAD DATA LOCAL a server could ask for any file of this machine.
    const unsigned localFiles = 0;
    // These options count only when set before mysql_real_connect. The character set must stay
    // UTF-8, because Open sends the statement through ToUtf8 and Describe reads names through
    // FromUtf8.
    return mysql_options(client, MYSQL_OPT_PROTOCOL, &protocol) == 0 &&
           mysql_options(client, MYSQL_OPT_LOCAL_INFILE, &localFiles) == 0 &&
           mysql_options(client, MYSQL_OPT_CONNECT_TIMEOUT, &kConnectTimeoutSeconds) == 0 &&
           mysql_options(client, MYSQL_SET_CHARSET_NAME, "utf8mb4") == 0;
}

std::unique_ptr<MysqlConnectionHandle> Connect(const ConnectionSettings& settings)
{
    auto connection = std::make_unique<MysqlConnectionHandle>();
    connection->Client.reset(mysql_init(nullptr));
    MYSQL* client = connection->Client.get();
    // The order matters: mysql_init, then the options, then the connect. An empty server becomes
    // "localhost", and an empty database becomes null, which selects no default database.
    // CLIENT_MULTI_RESULTS lets a CALL return several results, but does not allow several
    // statements in one string.
    if (!client || !SetOptions(client) ||
        !mysql_real_connect(client, settings.Server.empty() ? "localhost" : settings.Server.c_str(),
                            settings.User.c_str(), settings.Password.c_str(),
                            settings.Database.empty() ? nullptr : settings.Database.c_str(), settings.Port, nullptr,
                            CLIENT_MULTI_RESULTS))
        return nullptr;

    // Only descriptions are wanted. Rows that come all the same (LIMIT, procedures) are read past and dropped.
    mysql_query(client, "SET SESSION sql_select_limit = 0");
    return connection;
}

std::unique_ptr<MysqlQueryHandle> Describe(MYSQL_RES& result)
{
    auto query = std::make_unique<MysqlQueryHandle>();
    // The field array belongs to the result, so the names are copied here, before Open frees it.
    for (const MYSQL_FIELD& column : std::span(mysql_fetch_fields(&result), mysql_num_fields(&result)))
        query->Columns.push_back({FromUtf8({column.name, column.name_length}), FieldTypeOf(column)});
    return query;
}

// Describes the first result that has columns and leaves the connection ready for another statement.
std::unique_ptr<MysqlQueryHandle> Open(MYSQL* client, const std::string& sql)
{
    if (mysql_real_query(client, sql.data(), static_cast<unsigned long>(sql.size())) != 0)
        return nullptr;

    std::unique_ptr<MysqlQueryHandle> query;
    do
    {
        // A statement without columns, such as an UPDATE, gives null here. The owner lives inside
        // the loop body, so mysql_free_result has read off the remaining rows before
        // mysql_next_result runs; the protocol needs that order.
        const UniqueHandleOf<MYSQL_RES*, mysql_free_result> result(mysql_use_result(client));
        if (result && !query)
            query = Describe(*result);
    } while (mysql_next_result(client) == 0);
    return query;
}
}

MysqlConnectionHandle* MysqlConnect(const wchar_t* connectionString)
try
{
    const auto settings = connectionString ? ParseConnectionSettings(connectionString) : std::nullopt;
    return settings ? Connect(*settings).release() : nullptr;
}
catch (...)
{
    return nullptr;
}

void MysqlDisconnect(MysqlConnectionHandle* connection)
{
    delete connection;
}

MysqlQueryHandle* MQ_Open(MysqlConnectionHandle* connection, const wchar_t* sql)
try
{
    // release() hands the description to the caller, who must return it through MQ_Close.
    return connection && sql ? Open(connection->Client.get(), ToUtf8(sql)).release() : nullptr;
}
catch (...)
{
    return nullptr;
}

void MQ_Close(MysqlQueryHandle* query)
{
    delete query;
}

int32_t MQ_FieldCount(const MysqlQueryHandle* query)
{
    return query ? static_cast<int32_t>(query->Columns.size()) : 0;
}

const wchar_t* MQ_FieldName(const MysqlQueryHandle* query, int32_t index)
{
    const auto* column = query ? query->At(index) : nullptr;
    return column ? column->Name.c_str() : nullptr;
}

int32_t MQ_FieldType(const MysqlQueryHandle* query, int32_t index)
{
    const auto* column = query ? query->At(index) : nullptr;
    return column ? static_cast<int32_t>(column->Type) : 0;
}

void MysqlBuildNameValues(void* const fields[MysqlSettingCount], MysqlBindKeyFn bind, void* map)
{
    // A null `fields` or `bind` ends the loop before its first call. The order of kSettingKeys
    // must match MysqlSetting, since key and field are paired by index alone.
    for (size_t i = 0; fields && bind && i < kSettingKeys.size(); ++i)
        bind(map, kSettingKeys[i], fields[i]);
}
