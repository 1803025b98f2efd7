// The punctuation of numbers, dates and times, read from the locale once for the whole process.
#pragma once

#include <string>

#include "platform/Win32.h"

namespace ZERudov
{
struct LocaleSeparators
{
    std::wstring DecimalSeparator;
    std::wstring ThousandSeparator;
    std::wstring CurrencySymbol;
    std::wstring DateSeparator;
    std::wstring TimeSeparator;
};

// One item of a locale; empty when the locale lacks it.
std::wstring GetLocaleText(LCID locale, LCTYPE item);

LocaleSeparators ReadLocaleSeparators(LCID locale);

// The user's separators. They are read at the first call, which the library makes when it is loaded.
const LocaleSeparators& LoadLocaleSeparators();
}
