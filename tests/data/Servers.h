// How to reach the data sources that scripts/with-data-servers provides. Their content is in servers/.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace QVTest
{
inline std::wstring ServerSetting(const wchar_t* variable)
{
    const wchar_t* value = _wgetenv(variable);
    if (!value)
        throw std::runtime_error("run this test through scripts/with-data-servers");
    return value;
}

inline std::wstring HttpUrl(const std::wstring& path)
{
    return L"http://127.0.0.1:" + ServerSetting(L"QV_HTTP_PORT") + path;
}

inline std::wstring MysqlConnectionString(const std::wstring& password = L"口令=42")
{
    return L"MYSQL;\r\nDatabase=shop;\r\nPassword=" + password + L";\r\nPort=" + ServerSetting(L"QV_MYSQL_PORT") +
           L";\r\nServer=127.0.0.1;\r\nUser=designer;";
}

inline std::wstring OleDbConnectionString()
{
    ServerSetting(L"ODBCINI");
    return L"Provider=MSDASQL;Data Source=shop";
}
}
