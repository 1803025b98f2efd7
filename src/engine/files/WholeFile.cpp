// Files read and written in one piece.
#include "engine/files/WholeFile.h"

#include <array>

#include "engine/Refusal.h"
#include "platform/Faults.h"
#include "platform/Handles.h"

namespace QVEngine
{
namespace
{
// What is larger would not be read back, so it is not written either.
constexpr LONGLONG kMaxFileSize = 1 << 30;

[[noreturn]] void RefuseWithSystemReason(UINT stringId, DWORD error)
{
    std::array<wchar_t, 512> buffer{};
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    std::wstring reason(buffer.data(), FormatMessageW(flags, nullptr, error, 0, buffer.data(), buffer.size(), nullptr));
    reason.erase(reason.find_last_not_of(L" \r\n") + 1);
    Refuse(stringId, reason.empty() ? std::to_wstring(error) : reason);
}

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

// These answer a system error code.
DWORD WriteAndClose(UniqueHandle file, std::string_view content)
{
    DWORD written = 0;
    if (!Write(file.get(), content, written) || !Flush(file.get()))
        return GetLastError();
    return written == content.size() ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

DWORD Replace(const std::wstring& path, std::string_view content)
{
    if (std::ssize(content) > kMaxFileSize)
        return ERROR_FILE_TOO_LARGE;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return ERROR_ACCESS_DENIED;

    const std::wstring temporary = FormatText(L"%s.%x%x.tmp", path, GetCurrentThreadId(), GetTickCount());
    UniqueHandle file = OwnFile(Open(temporary, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL));
    if (!file)
        return GetLastError();
    DWORD error = WriteAndClose(std::move(file), content);
    if (error == ERROR_SUCCESS && !Move(temporary, path))
        error = GetLastError();
    if (error != ERROR_SUCCESS)
        DeleteFileW(temporary.c_str());
    return error;
}
}

std::string ReadWholeFile(const std::wstring& path)
{
    const UniqueHandle file = OwnFile(
        Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN));
    LARGE_INTEGER size{};
    if (!file || !Size(file.get(), size))
        RefuseWithSystemReason(IDS_ENGINE_CANNOT_READ, GetLastError());
    if (size.QuadPart > kMaxFileSize)
        RefuseWithSystemReason(IDS_ENGINE_CANNOT_READ, ERROR_FILE_TOO_LARGE);

    std::string content(size.LowPart, '\0');
    DWORD read = 0;
    if (!Read(file.get(), content, read))
        RefuseWithSystemReason(IDS_ENGINE_CANNOT_READ, GetLastError());
    content.resize(read);
    return content;
}

void ReplaceWholeFile(const std::wstring& path, std::string_view content)
{
    if (const DWORD error = Replace(path, content); error != ERROR_SUCCESS)
        RefuseWithSystemReason(IDS_ENGINE_CANNOT_WRITE, error);
}
}
