// Small conversions of lengths and line ends.
#pragma once

#include <string>
#include <string_view>

#include "support/vocabulary/Enums.h"

namespace ZERudov
{
// Whether the two are the same when rounded to two decimals.
bool EqualToHundredths(double a, double b);

double ConvertUnitLength(double value, QVUnit from, QVUnit to);

// Puts a CR before every LF that has none, as edit controls need it.
std::wstring ConvertLfToCrLf(std::wstring_view text);
}
