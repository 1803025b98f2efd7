// Loads and saves the raw bytes behind a file name or URL.
#include "data/fetch/ByteTransfer.h"

#include <algorithm>

#include "data/fetch/DataLocation.h"
#include "data/fetch/HttpRequest.h"
#include "platform/Boundary.h"
#include "platform/Handles.h"
#include "platform/WholeFile.h"
#include "resources/strings/Common.h"
#include "support/text/TextFile.h"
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
        throw CQVException(FormatResString(IDS_CANNOT_SAVE_FILE, fileName, QVPlatform::SystemErrorText(error)));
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

void SaveBytesToUrlOrFile(IOleObject* host, std::wstring_view address, std::span<const std::uint8_t> bytes)
{
    const std::optional<DataLocation> location = ResolveDataLocation(host, address, L"POST");
    if (!location)
        throw CQVException(IDS_NO_FILE_NAME);
    if (location->IsLocal)
        return WriteFileBytes(std::wstring(address), bytes);

    CXMLHTTPRequestXMLHelper request;
    request.Send(L"POST", location->Address, MakeByteArray(bytes));
    request.RequireOk();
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
