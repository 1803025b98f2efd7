// What a connection string says about the server to connect to.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "mysql/MysqlExports.h"

namespace QVMysql
{
constexpr std::array<const wchar_t*, MysqlSettingCount> kSettingKeys = {L"Server", L"Port", L"User", L"Password",
                                                                        L"Database"};

// The texts are UTF-8.
struct ConnectionSettings
{
    std::string Server;
    unsigned Port = 0; // 0 stands for the standard port
    std::string User;
    std::string Password;
    std::string Database;
};

// Keys count in any letter case and unknown ones are ignored. Blanks around keys and values are dropped, except
// around the password, which keeps every character between the "=" and the end of its item. Nothing when the port
// is no port number.
std::optional<ConnectionSettings> ParseConnectionSettings(std::wstring_view connectionString);
}
