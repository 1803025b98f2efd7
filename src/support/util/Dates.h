// Conversions to OLE Automation dates that say whether they succeeded.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Win32.h"

namespace ZERudov
{
struct ParsedDate
{
    // After a failure: 0 when the text is no date, -1 when anything else went wrong.
    DATE Value = 0;
    bool Failed = false;

    explicit operator bool() const { return !Failed; }
};

// The flags are those of VarDateFromStr.
ParsedDate ParseDateText(std::wstring_view text, LCID locale = LOCALE_USER_DEFAULT, ULONG flags = 0);

// None for an impossible date such as 31 February, which the system would roll over into March.
std::optional<DATE> SystemTimeToDateChecked(SYSTEMTIME time);
}
