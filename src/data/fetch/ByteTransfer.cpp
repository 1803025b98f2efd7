// Loads and saves the raw bytes behind a file name or URL.
#include "data/fetch/ByteTransfer.h"

#include <algorithm>

#include "data/fetch/DataLimits.h"
#include "data/fetch/DataLocation.h"
#include "data/fetch/HttpRequest.h"
#include "platform/Boundary.h"
#include "platform/Handles.h"
#include "platform/WholeFile.h"
#include "resources/strings/Common.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
namespace
{
// A file that cannot be replaced whole keeps what it held, and the message gives the system's reason.
void WriteFileBytes(const std::wstring& fileName, std::span<const std::uint8_t> bytes)
{
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (const DWORD error = QVPlatform::ReplaceWholeFile(fileName, content); error != ERROR_SUCCESS)
        throw CQVException(
            FormatResString(IDS_CANNOT_SAVE_FILE, QuoteAddress(fileName), QVPlatform::SystemErrorText(error)));
}
}

std::vector<std::uint8_t> LoadUrlOrFileBytes(IOleObject* host, std::wstring_view address)
{
    const std::optional<DataLocation> location = ResolveDataLocation(host, address, L"GET");
    if (!location)
        return {};
    return location->IsLocal ? ReadFileBytes(location->Address) : HttpFetchBytes(location->Address, location->Method);
}

void SaveBytesToUrlOrFile(IOleObject* host, std::wstring_view address, std::span<const std::uint8_t> bytes)
{
    const std::optional<DataLocation> location = ResolveDataLocation(host, address, L"POST");
    if (!location)
        throw CQVException(IDS_NO_FILE_NAME);
    if (location->IsLocal)
        return WriteFileBytes(location->Address, bytes);

    CXMLHTTPRequestXMLHelper request;
    request.Send(L"POST", location->Address, bytes);
    request.RequireOk();
}

DataBuffer ReadDataFileBytes(const std::wstring& fileName)
{
    const UniqueHandle file =
        OwnFile(CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file)
        throw CQVException(IDS_CANNOT_OPEN_FILE, QuoteAddress(fileName));
    // A device or a pipe would be read without end, or block the designer until someone writes to it.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        throw CQVException(IDS_NOT_A_DATA_FILE, QuoteAddress(fileName));

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        throw CQVException(IDS_CANNOT_OPEN_FILE, QuoteAddress(fileName));
    RequireWithinDataLimit(static_cast<ULONGLONG>(size.QuadPart));
    // In pieces into room that grows in place, so that the file is held once and a piece more.
    constexpr size_t kPieceBytes = 1024 * 1024;
    const auto total = static_cast<size_t>(size.QuadPart);
    std::vector<std::uint8_t> piece(std::min(total, kPieceBytes));
    DataBuffer bytes;
    while (bytes.Size() < total)
    {
        const auto wanted = static_cast<DWORD>(std::min(total - bytes.Size(), piece.size()));
        DWORD read = 0;
        if (!ReadFile(file.get(), piece.data(), wanted, &read, nullptr) || read != wanted)
            throw CQVException(IDS_CANNOT_OPEN_FILE, QuoteAddress(fileName));
        bytes.Append(std::span(piece).first(read));
    }
    return bytes;
}

std::vector<std::uint8_t> ReadFileBytes(const std::wstring& fileName)
try
{
    const DataBuffer bytes = ReadDataFileBytes(fileName);
    return {bytes.Bytes().begin(), bytes.Bytes().end()};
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
