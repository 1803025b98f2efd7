// Pictures and texts by their address.
#include "data/fetch/AddressLoading.h"

#include "data/fetch/ByteTransfer.h"
#include "platform/Text.h"

namespace ZERudov
{
HRESULT LoadPictureFromAddress(const EngineReport& report, EnginePicture& picture, std::wstring_view address,
                               IOleObject* host)
{
    // An empty file and a failed load look alike here: both give no bytes, and both leave before
    // the picture is replaced.
    const std::vector<std::uint8_t> bytes = LoadUrlOrFileBytes(host, address);
    if (bytes.empty())
        return E_FAIL;
    picture = report.CreatePicture();
    return picture.LoadFromBytes(std::as_bytes(std::span(bytes)));
}

std::optional<std::wstring> LoadUrlOrFileAnsiText(std::wstring_view address)
{
    const std::vector<std::uint8_t> bytes = LoadUrlOrFileBytes(nullptr, address);
    if (bytes.empty())
        return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Without a NUL, find gives npos and substr takes the whole text; "AB", a NUL and "C" give
    // "AB".
    return ToWide(text.substr(0, text.find('\0')), CP_THREAD_ACP);
}
}
