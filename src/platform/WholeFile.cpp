// Files read and written in one piece.
#include "platform/WholeFile.h"

#include <array>

#include "platform/Faults.h"
#include "platform/Handles.h"
#include "platform/Text.h"

namespace QVPlatform
{
namespace
{
// The checked build can fail each of these on request, as a full disk would.
HANDLE Open(const std::wstring& path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    return FileCallFails() ? INVALID_HANDLE_VALUE
                           : CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

BOOL Write(HANDLE file, std::string_view content, DWORD& written)
{
    return !FileCallFails() && WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
}

BOOL Flush(HANDLE file)
{
    return !FileCallFails() && FlushFileBuffers(file);
}

BOOL Move(const std::wstring& from, const std::wstring& to)
{
    return !FileCallFails() &&
           MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

BOOL Size(HANDLE file, LARGE_INTEGER& size)
{
    return !FileCallFails() && GetFileSizeEx(file, &size);
}

BOOL Read(HANDLE file, std::string& content, DWORD& read)
{
    return !FileCallFails() && ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
}

DWORD WriteAndClose(UniqueHandle file, std::string_view content)
{
    DWORD written = 0;
    if (!Write(file.get(), content, written) || !Flush(file.get()))
        return GetLastError();
    return written == content.size() ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

// A name in the target's folder of at most the target name's length: the longest legal name leaves no room for a
// suffix, and a folder near the path limit no room for a longer name.
class TemporaryNames
{
public:
    explicit TemporaryNames(const std::wstring& path)
    {
        const size_t name = path.find_last_of(L"\\/:") + 1;
        m_folder = path.substr(0, name);
        m_length = std::min<size_t>(path.size() - name, kLongest);
        m_seed = GetCurrentThreadId() * 0x9E3779B1u ^ GetTickCount();
    }

    std::wstring Next()
    {
        std::wstring digits = FormatText(L"~%08x%08x", m_seed, ++m_attempt);
        // A one-letter name leaves room for no mark, only for a digit that changes with each attempt.
        digits.erase(0, digits.size() - std::max<size_t>(m_length, 1));
        if (m_length > 1)
            digits.front() = L'~';
        return m_folder + digits;
    }

private:
    static constexpr size_t kLongest = 17;

    std::wstring m_folder;
    size_t m_length = 0;
    unsigned m_seed = 0;
    unsigned m_attempt = 0;
};

// The first name that no file has yet. What else fails is the answer.
UniqueHandle CreateTemporary(const std::wstring& path, std::wstring& temporary)
{
    constexpr int kAttempts = 64;
    TemporaryNames names(path);
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        temporary = names.Next();
        UniqueHandle file = OwnFile(Open(temporary, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL));
        if (file || (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS))
            return file;
    }
    return {};
}
}

DWORD ReadWholeFile(const std::wstring& path, std::string& content)
{
    const UniqueHandle file = OwnFile(
        Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN));
    LARGE_INTEGER size{};
    if (!file || !Size(file.get(), size))
        return GetLastError();
    if (size.QuadPart > kMaxWholeFileSize)
        return ERROR_FILE_TOO_LARGE;

    content.assign(size.LowPart, '\0');
    DWORD read = 0;
    if (!Read(file.get(), content, read))
        return GetLastError();
    content.resize(read);
    return ERROR_SUCCESS;
}

DWORD ReplaceWholeFile(const std::wstring& path, std::string_view content)
{
    if (std::ssize(content) > kMaxWholeFileSize)
        return ERROR_FILE_TOO_LARGE;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return ERROR_ACCESS_DENIED;

    std::wstring temporary;
    UniqueHandle file = CreateTemporary(path, temporary);
    if (!file)
        return GetLastError();
    DWORD error = WriteAndClose(std::move(file), content);
    if (error == ERROR_SUCCESS && !Move(temporary, path))
        error = GetLastError();
    if (error != ERROR_SUCCESS)
        DeleteFileW(temporary.c_str());
    return error;
}

std::wstring SystemErrorText(DWORD error)
{
    std::array<wchar_t, 512> buffer{};
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    std::wstring reason(buffer.data(), FormatMessageW(flags, nullptr, error, 0, buffer.data(), buffer.size(), nullptr));
    reason.erase(reason.find_last_not_of(L" \r\n") + 1);
    return reason.empty() ? std::to_wstring(error) : reason;
}
}
