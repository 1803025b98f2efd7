// Base64 through the system's codec.
#include "engine/files/Base64.h"

#include "platform/com/HResult.h"

#include <wincrypt.h>

namespace QVEngine
{
std::string ToBase64(std::span<const std::byte> bytes)
{
    // Every started group of three bytes takes four characters, and the codec adds a terminating
    // null: 4 bytes need 8 + 1 = 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    auto length = static_cast<DWORD>(text.size());
    if (!CryptBinaryToStringA(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                              CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, text.data(), &length))
        ThrowLastError();
    // On success the length no longer counts the null, so this cuts it off.
    text.resize(length);
    return text;
}

std::vector<std::byte> FromBase64(std::string_view text)
{
    std::vector<std::byte> bytes(text.size());
    auto length = static_cast<DWORD>(bytes.size());
    // The empty text is caught first because the codec takes a length of 0 to mean a
    // null-terminated string, which a view need not be.
    if (text.empty() || !CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                                              reinterpret_cast<BYTE*>(bytes.data()), &length, nullptr, nullptr))
        return {};
    bytes.resize(length);
    bytes.shrink_to_fit();
    return bytes;
}
}
