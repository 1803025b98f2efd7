// Tells from its first word what kind of data source a connection string names.
#pragma once

#include <string_view>

#include "platform/Text.h"

namespace ZERudov
{
enum class ConnectionKind
{
    OleDb = 1,
    XmlJson = 2, // the query is the file name or URL of the data
    Mysql = 3,
};

inline ConnectionKind GetConnectionKind(std::wstring_view connectionString)
{
    if (StartsWithNoCase(connectionString, L"XML") || StartsWithNoCase(connectionString, L"TXT"))
        return ConnectionKind::XmlJson;
    return StartsWithNoCase(connectionString, L"MYSQL") ? ConnectionKind::Mysql : ConnectionKind::OleDb;
}
}
