// Base64, in which a template holds the bytes of its pictures.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QVEngine
{
std::string ToBase64(std::span<const std::byte> bytes);

// Empty for a text that is not Base64.
std::vector<std::byte> FromBase64(std::string_view text);
}
