// Checked conversions to OLE Automation dates.
#include "support/util/Dates.h"

#include <string>
#include <tuple>

namespace ZERudov
{
ParsedDate ParseDateText(std::wstring_view text, LCID locale, ULONG flags)
{
    DATE value = 0;
    const HRESULT result = VarDateFromStr(std::wstring(text).data(), locale, flags, &value);
    if (FAILED(result))
        return {result == DISP_E_TYPEMISMATCH ? 0.0 : -1.0, true};
    return {value, false};
}

std::optional<DATE> SystemTimeToDateChecked(SYSTEMTIME time)
{
    const auto fields = [](const SYSTEMTIME& t) {
        return std::tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    };
    DATE date = 0;
    SYSTEMTIME back{};
    if (SystemTimeToVariantTime(&time, &date) && VariantTimeToSystemTime(date, &back) && fields(back) == fields(time))
        return date;
    return std::nullopt;
}
}
