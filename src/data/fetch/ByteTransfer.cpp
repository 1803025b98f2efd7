// Loads and saves the raw bytes behind a file name or URL.
#include "data/fetch/ByteTransfer.h"

#include <algorithm>

#include "data/fetch/DataLimits.h"
#include "data/fetch/DataLocation.h"
#include "data/fetch/HttpRequest.h"
#include "platform/Boundary.h"
#include "platform/Handles.h"
#include "resources/strings/Common.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
namespace
{
bool WriteFileBytes(const std::wstring& fileName, std::span<const std::uint8_t> bytes)
{
    const UniqueHandle file = OwnFile(CreateFileW(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                                  CREATE_ALWAYS, FILE_FLAG_WRITE_THROUGH, nullptr));
    if (!file)
        throw CQVException(IDS_CANNOT_WRITE_FILE, fileName);

    DWORD written = 0;
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}
}

std::vector<std::uint8_t> LoadUrlOrFileBytes(IOleObject* host, std::wstring_view address)
{
    const std::optional<DataLocation> location = ResolveDataLocation(host, address, L"GET");
    if (!location)
        return {};
    return location->IsLocal ? ReadFileBytes(location->Address) : HttpFetchBytes(location->Address, location->Method);
}

bool SaveBytesToUrlOrFile(IOleObject* host, std::wstring_view address, std::span<const std::uint8_t> bytes)
{
    const std::optional<DataLocation> location = ResolveDataLocation(host, address, L"POST");
    if (!location)
        throw CQVException(IDS_NO_FILE_NAME);
    if (location->IsLocal)
        return WriteFileBytes(location->Address, bytes);

    CXMLHTTPRequestXMLHelper request;
    request.Send(L"POST", location->Address, bytes);
    request.RequireOk();
    return true;
}

std::vector<std::uint8_t> ReadDataFileBytes(const std::wstring& fileName)
{
    const UniqueHandle file =
        OwnFile(CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file)
        throw CQVException(IDS_CANNOT_OPEN_FILE, fileName);
    // A device or a pipe would be read without end, or block the designer until someone writes to it.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        throw CQVException(IDS_NOT_A_DATA_FILE, fileName);

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        throw CQVException(IDS_CANNOT_OPEN_FILE, fileName);
    RequireWithinDataLimit(static_cast<ULONGLONG>(size.QuadPart));
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size())
        throw CQVException(IDS_CANNOT_OPEN_FILE, fileName);
    return bytes;
}

std::vector<std::uint8_t> ReadFileBytes(const std::wstring& fileName)
try
{
    return ReadDataFileBytes(fileName);
}
catch (const CQVException&)
{
    return {};
}

std::vector<std::uint8_t> HttpFetchBytes(const std::wstring& url, const std::wstring& method)
try
{
    CXMLHTTPRequestXMLHelper request;
    request.Send(method, url);
    request.RequireOk();
    const std::span<const std::uint8_t> body = request.LockBody();
    return {body.begin(), body.end()};
}
catch (const std::exception&)
{
    // No bytes stands for a source that failed; memory that ran out is not the source's failure.
    if (IsOutOfMemory())
        throw;
    return {};
}
}
