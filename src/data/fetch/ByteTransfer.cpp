// Loads and saves the raw bytes behind a file name or URL.
#include "data/fetch/ByteTransfer.h"

#include <algorithm>

#include "data/fetch/DataLocation.h"
#include "data/fetch/HttpRequest.h"
#include "platform/Boundary.h"
#include "platform/Handles.h"
#include "resources/strings/Common.h"
#include "support/text/TextFile.h"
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

Variant MakeByteArray(std::span<const std::uint8_t> bytes)
{
    Variant array;
    array.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!array.parray)
        throw CQVException(IDS_OUT_OF_MEMORY);
    array.vt = VT_ARRAY | VT_UI1;
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(array.parray->pvData));
    return array;
}
}

std::vector<std::uint8_t> LoadUrlOrFileBytes(IOleObject* host, std::wstring_view address)
{
    const std::optional<DataLocation> location = ResolveDataLocation(host, address, L"GET");
    if (!location)
        return {};
    return location->IsLocal ? ReadFileBytes(std::wstring(address))
                             : HttpFetchBytes(location->Address, location->Method);
}

bool SaveBytesToUrlOrFile(IOleObject* host, std::wstring_view address, std::span<const std::uint8_t> bytes)
{
    const std::optional<DataLocation> location = ResolveDataLocation(host, address, L"POST");
    if (!location)
        throw CQVException(IDS_NO_FILE_NAME);
    if (location->IsLocal)
        return WriteFileBytes(std::wstring(address), bytes);

    CXMLHTTPRequestXMLHelper request;
    request.Send(L"POST", location->Address, MakeByteArray(bytes));
    request.RequireOk();
    return true;
}

std::vector<std::uint8_t> ReadFileBytes(const std::wstring& fileName)
{
    const std::string bytes = ReadWholeFile(fileName).value_or("");
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> HttpFetchBytes(const std::wstring& url, const std::wstring& method)
try
{
    CXMLHTTPRequestXMLHelper request;
    request.Send(method, url);
    request.RequireReadable();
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
