// Decodes text files. A file may be large, so its text is made once, at its final size.
#include "support/text/TextFile.h"

#include <climits>
#include <cstring>
#include <new>

#include "platform/Handles.h"
#include "resources/strings/Common.h"
#include "support/util/QVException.h"
#include "support/util/Strings.h"

namespace ZERudov
{
namespace
{
constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr wchar_t kByteOrderMark = L'\xFEFF';

std::wstring TerminatedText(size_t length)
try
{
    return std::wstring(length + 1, L'\0');
}
catch (const std::bad_alloc&)
{
    throw CQVException(IDS_OUT_OF_MEMORY);
}

std::optional<std::wstring> Convert(std::string_view bytes, UINT codePage)
{
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring text = TerminatedText(length);
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
    if (text.front() == kByteOrderMark)
        text.erase(0, 1);
    return text;
}
}

std::optional<std::string> ReadWholeFile(const std::wstring& path)
{
    const UniqueHandle file =
        OwnFile(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > INT_MAX)
        return std::nullopt;
    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart)
        return std::nullopt;
    return bytes;
}

std::optional<std::wstring> DecodeTextBytes(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16Mark))
    {
        bytes.remove_prefix(kUtf16Mark.size());
        const size_t length = bytes.size() / sizeof(wchar_t);
        std::wstring text = TerminatedText(length);
        std::memcpy(text.data(), bytes.data(), length * sizeof(wchar_t));
        return text;
    }
    if (bytes.starts_with(kUtf8Mark))
        return Convert(bytes.substr(kUtf8Mark.size()), CP_UTF8);
    return Convert(bytes, IsUtf8Text(bytes) ? CP_UTF8 : CP_THREAD_ACP);
}

std::optional<std::wstring> LoadTextFile(const std::wstring& path)
{
    if (path.empty())
        throw CQVException(IDS_NO_FILE_NAME);
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        throw CQVException(IDS_CANNOT_OPEN_FILE, path);
    return DecodeTextBytes(*bytes);
}
}
