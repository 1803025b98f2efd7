// Reaches MySQL servers through the adapter library that is installed beside this one.
#pragma once

#include <optional>
#include <string>

#include "data/source/DataSchemeColumn.h"
#include "support/util/Strings.h"

namespace ZERudov
{
// What the user enters to reach a server.
struct MysqlConnectFields
{
    std::wstring Server;
    std::wstring Port;
    std::wstring User;
    std::wstring Password;
    std::wstring Database;
};

// The adapter's connection-string keys, each bound to its field. Nothing, after a message, when the adapter is missing.
std::optional<NameValueBindingMap> BindMysqlFields(MysqlConnectFields& fields);

// Nothing, after one message, when the adapter is missing or the connection or the query fails.
std::optional<DataSchemeColumns> ListMysqlColumns(const std::wstring& connectionString, const std::wstring& query);
}
