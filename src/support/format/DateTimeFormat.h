// The display format of dates and times: a pattern such as "yyyy/MM/dd HH:mm:ss".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/format/LocaleSeparators.h"

namespace ZERudov
{
// A new format shows date and time as the user's locale does.
struct CDateTimeFormat
{
    bool NeutralLocale = false;          // "mmm" or "mmmm" asked for English names.
    std::wstring Pattern;                // As the user wrote it.
    std::wstring RuntimePattern = L"%c"; // The same in the codes of strftime.
};

// No pattern is refused; what is not a pattern letter is literal text.
CDateTimeFormat ParseDateTimeFormat(std::wstring_view pattern,
                                    const LocaleSeparators& separators = LoadLocaleSeparators());

// Empty for a null value, and "Invalid DateTime" for one that is no date between the years 100 and 9999.
std::wstring FormatDateTime(const CDateTimeFormat& format, std::optional<DATE> value,
                            LCID locale = LOCALE_USER_DEFAULT);

DATE GetCurrentDateTime();
}
