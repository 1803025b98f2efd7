// Money-line boxes: an amount written digit by digit into ruled columns under unit labels, as in Chinese ledgers.
#pragma once

#include <string>
#include <string_view>

#include "support/draw/DrawDevice.h"

namespace ZERudov
{
struct MoneyLineStyle
{
    int DigitCount = 0; // The number of columns; below 1 it is 20.
    int TotalWidth = 0; // Of all columns together; below 1 the columns are fitted to a digit of the measuring font.
    COLORREF LineColor = kBlack;
    COLORREF SeparatorColor = kBlack; // Of the line that stands for the decimal point.
};

// Sets the unit characters of the columns, rightmost first, for the whole process.
void SetMoneyUnitLabels(std::wstring labels);

// The characters that the columns show for an amount, rightmost first.
std::wstring MoneyColumnCharacters(std::wstring_view amount, int digitCount);

// Column lines and digits over the whole box.
void DrawMoneyLineDigits(CDrawDevice& device, const RECT& rect, const MoneyLineStyle& style, std::wstring_view amount);

// The caption above and the unit labels below; without a caption the labels take the whole box.
void DrawMoneyLabelWithCaption(CDrawDevice& device, const RECT& rect, const MoneyLineStyle& style,
                               std::wstring_view caption);

// The unit labels above and the digits below.
void DrawMoneyLabelAndDigits(CDrawDevice& device, const RECT& rect, const MoneyLineStyle& style,
                             std::wstring_view amount);
}
