// Reads the "Key=Value" items of a connection string.
#include "mysql/ConnectionSettings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/Text.h"

namespace QVMysql
{
using namespace QVPlatform;

namespace
{
// Cuts the string into items at semicolons and line ends, keeps the value of each known key as
// UTF-8 and then checks the port, the one value that can make the whole parse fail. An item
// without "=" is skipped, and a key that occurs twice keeps its last value.
std::wstring_view WithoutBlanks(std::wstring_view text)
{
    const size_t first = text.find_first_not_of(L' ');
    return first == text.npos ? std::wstring_view() : text.substr(first, text.find_last_not_of(L' ') + 1 - first);
}

std::array<std::string, MysqlSettingCount> ReadValues(std::wstring_view text)
{
    std::array<std::string, MysqlSettingCount> values;
    while (!text.empty())
    {
        const std::wstring_view item = text.substr(0, text.find_first_of(L";\r\n"));
        // The last item may have no separator after it: for "Port=1" the sum is 7 but only 6
        // characters are left to remove.
        text.remove_prefix(std::min(item.size() + 1, text.size()));

        // Only the first "=" divides, so "Password=a=b" gives "a=b".
        const size_t equals = item.find(L'=');
        for (size_t i = 0; i < values.size() && equals != item.npos; ++i)
        {
            // Blanks may begin or end a password, and the dialog writes the value right after the "=".
            const std::wstring_view value = item.substr(equals + 1);
            if (EqualsNoCase(WithoutBlanks(item.substr(0, equals)), kSettingKeys[i]))
                values[i] = ToUtf8(i == MysqlSettingPassword ? value : WithoutBlanks(value));
        }
    }
    return values;
}

std::optional<unsigned> ParsePort(const std::string& text)
{
    // The 16-bit type sets the range: from_chars reports 65536 as an error.
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // Checking the end refuses "3306x", where the digits alone would parse. An empty text passes
    // and leaves 0.
    if (!text.empty() && (error != std::errc() || end != text.data() + text.size()))
        return std::nullopt;
    return port;
}
}

std::optional<ConnectionSettings> ParseConnectionSettings(std::wstring_view connectionString)
{
    const auto values = ReadValues(connectionString);
    const std::optional<unsigned> port = ParsePort(values[MysqlSettingPort]);
    if (!port)
        return std::nullopt;
    return ConnectionSettings{values[MysqlSettingServer], *port, values[MysqlSettingUser], values[MysqlSettingPassword],
                              values[MysqlSettingDatabase]};
}
}
