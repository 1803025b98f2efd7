// Recognises and decodes Base64, in which servers wrap compressed data and documents carry pictures.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Namespaces.h"

namespace ZERudov
{
// The padding "=" does not count.
constexpr bool IsBase64Char(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'+' || c == L'/';
}

// Judges by the beginning only, which comes before any line break or padding.
bool LooksLikeBase64(std::span<const std::uint8_t> bytes);

// Skips every character that is not of the alphabet.
std::vector<std::uint8_t> DecodeBase64Leniently(std::span<const std::uint8_t> bytes);
}
