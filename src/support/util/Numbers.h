// Reading a number from typed text, whatever the host has done to the C runtime's locale.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/Text.h"
#include "support/util/Strings.h"

namespace ZERudov
{
// Reads as far as the text is a number: "12abc" is 12 and "abc" is 0. None for what overflows or is not finite.
template <typename Number>
std::optional<Number> ParseLeadingNumber(std::wstring_view text)
{
    const std::string digits = ToUtf8(TrimWhiteSpace(text));
    const char* const start = digits.data() + (digits.starts_with('+') ? 1 : 0);
    Number value = 0;
    const std::errc error = std::from_chars(start, digits.data() + digits.size(), value).ec;
    if (error == std::errc::result_out_of_range || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}
}
