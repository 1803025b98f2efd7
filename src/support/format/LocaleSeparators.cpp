// Reads the separators that the display formats use.
#include "support/format/LocaleSeparators.h"

#include "support/draw/UiGlobals.h"

namespace ZERudov
{
namespace
{
// On a system in the interface language, money is that country's money whatever the user's own locale is.
LocaleSeparators ReadUserSeparators()
{
    LocaleSeparators separators = ReadLocaleSeparators(LOCALE_USER_DEFAULT);
    const LCID systemLocale = GetSystemDefaultLCID();
    const LANGID systemLanguage = LANGIDFROMLCID(systemLocale);
    // Applies only when the system language is the interface language and the calling thread uses
    // another one. Only the currency symbol is then replaced; the other separators remain the
    // user's.
    if (systemLanguage != LANGIDFROMLCID(GetThreadLocale()) && systemLanguage == kInterfaceLanguage.Id)
    {
        // This changes the locale of the calling thread as a side effect.
        SetThreadLocale(systemLocale);
        separators.CurrencySymbol = GetLocaleText(systemLocale, LOCALE_SCURRENCY);
    }
    return separators;
}
}

std::wstring GetLocaleText(LCID locale, LCTYPE item)
{
    // The length includes the terminating null, which c_str() cuts off again; a failed query gives
    // 0 and an empty text.
    std::wstring text(static_cast<size_t>(GetLocaleInfoW(locale, item, nullptr, 0)), L'\0');
    GetLocaleInfoW(locale, item, text.data(), static_cast<int>(text.size()));
    return text.c_str();
}

LocaleSeparators ReadLocaleSeparators(LCID locale)
{
    return {.DecimalSeparator = GetLocaleText(locale, LOCALE_SDECIMAL),
            .ThousandSeparator = GetLocaleText(locale, LOCALE_STHOUSAND),
            .CurrencySymbol = GetLocaleText(locale, LOCALE_SCURRENCY),
            .DateSeparator = GetLocaleText(locale, LOCALE_SDATE),
            .TimeSeparator = GetLocaleText(locale, LOCALE_STIME)};
}

const LocaleSeparators& LoadLocaleSeparators()
{
    // Initialised once, even if several threads arrive together. Later changes to the user's
    // settings are not seen by this process.
    static const LocaleSeparators separators = ReadUserSeparators();
    return separators;
}
}
