// Money-line boxes. Columns are counted from the right: 0 holds the hundredths, 1 the tenths, 2 the units.
#include "support/draw/MoneyLine.h"

#include <algorithm>
#include <cstdint>

#include "support/draw/DrawScopes.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextMeasure.h"

namespace ZERudov
{
namespace
{
constexpr int kDefaultDigitCount = 20;
constexpr int kDigitPadding = 4;
constexpr int kFractionColumns = 2;
constexpr int kTenthsColumn = 1;

std::wstring g_unitLabels;

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

// Beyond the hundred millions the units repeat as ten, hundred, thousand and ten thousand.
size_t UnitLabelIndex(size_t column)
{
    constexpr size_t kFirstRepeatedColumn = 11;
    constexpr size_t kTensColumn = 3;
    constexpr size_t kPeriod = 4;
    return column < kFirstRepeatedColumn ? column : (column - kFirstRepeatedColumn) % kPeriod + kTensColumn;
}

// The ruled columns of one part of a box.
class MoneyColumns
{
public:
    MoneyColumns(CDrawDevice& device, const RECT& part, const MoneyLineStyle& style)
        : m_device(device), m_part(part), m_style(style)
    {
        if (m_style.DigitCount < 1)
            m_style.DigitCount = kDefaultDigitCount;
        if (m_style.TotalWidth < 1)
            m_style.TotalWidth = TruncateToInt(double(MeasureText(L"8").cx + kDigitPadding) * m_style.DigitCount);
    }

    void DrawLabels() const
    {
        DrawLines();
        const ReducedFontScope font(m_device);
        for (int column = 0; HasColumn(column) && Column(column).left >= m_part.left; ++column)
        {
            const size_t index = UnitLabelIndex(column);
            if (index < g_unitLabels.size())
                DrawCharacter(g_unitLabels[index], column);
        }
    }

    void DrawDigits(std::wstring_view amount) const
    {
        DrawLines();
        const ColoredText colored = ParseColorPrefix(amount);
        const TextColorScope color(m_device, colored.Color);
        int column = 0;
        for (const wchar_t character : MoneyColumnCharacters(colored.Text, m_style.DigitCount))
            DrawCharacter(character, column++);
    }

private:
    bool HasColumn(int column) const { return column - kFractionColumns < m_style.DigitCount; }

    RECT Column(int column) const
    {
        const auto edge = [this](std::int64_t columns) {
            const auto wholePixels = m_style.TotalWidth * columns / m_style.DigitCount;
            return TruncateToInt(double(m_part.right - wholePixels));
        };
        return {edge(column + 1), m_part.top, edge(column), m_part.bottom};
    }

    void DrawLines() const
    {
        for (int column = 0; HasColumn(column) && Column(column).left > m_part.left; ++column)
        {
            const bool endsThousand = column % 3 == kTenthsColumn;
            const PenRecord pen{.Width = endsThousand ? 1.0 : 0.5,
                                .Color = column == kTenthsColumn ? m_style.SeparatorColor : m_style.LineColor};
            m_device.DrawVBorderLine(Column(column).left - 1, m_part.top, m_part.bottom, pen);
        }
    }

    void DrawCharacter(wchar_t character, int column) const
    {
        DrawAlignedText(m_device, {&character, 1}, Column(column), QVTextAlign::MiddleCenter);
    }

    CDrawDevice& m_device;
    RECT m_part;
    MoneyLineStyle m_style;
};

RECT UpperHalf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, RectCenter(rect).y};
}

RECT LowerHalf(const RECT& rect)
{
    return {rect.left, RectCenter(rect).y + 1, rect.right, rect.bottom};
}

void DrawMiddleLine(CDrawDevice& device, const RECT& rect, const MoneyLineStyle& style)
{
    device.DrawHBorderLine(RectCenter(rect).y, rect.left, rect.right, {.Color = style.LineColor});
}
}

void SetMoneyUnitLabels(std::wstring labels)
{
    g_unitLabels = std::move(labels);
}

std::wstring MoneyColumnCharacters(std::wstring_view amount, int digitCount)
{
    const size_t point = amount.find(L'.');
    const bool hasPoint = point != std::wstring_view::npos;
    std::wstring_view whole = amount.substr(0, point);
    std::wstring fraction(hasPoint ? amount.substr(point + 1, kFractionColumns) : L"");
    fraction.resize(kFractionColumns, L'0');

    const bool loneZero = hasPoint && whole.ends_with(L'0') && (whole.size() == 1 || !IsDigit(whole.rbegin()[1]));
    if (loneZero)
        whole.remove_suffix(1);
    const bool belowOne = loneZero || (hasPoint && whole.empty());

    std::wstring columns{fraction[1]};
    if (!belowOne || fraction[0] != L'0')
        columns += fraction[0];
    // The first character may be a currency sign.
    for (size_t i = whole.size(); i > 0 && digitCount > 0; --i)
    {
        if (IsDigit(whole[i - 1]) || whole[i - 1] == L'-' || i == 1)
        {
            columns += whole[i - 1];
            --digitCount;
        }
    }
    return columns;
}

void DrawMoneyLineDigits(CDrawDevice& device, const RECT& rect, const MoneyLineStyle& style, std::wstring_view amount)
{
    MoneyColumns(device, rect, style).DrawDigits(amount);
}

void DrawMoneyLabelWithCaption(CDrawDevice& device, const RECT& rect, const MoneyLineStyle& style,
                               std::wstring_view caption)
{
    if (caption.empty())
        return MoneyColumns(device, rect, style).DrawLabels();
    DrawAlignedText(device, caption, UpperHalf(rect), QVTextAlign::MiddleCenter);
    DrawMiddleLine(device, rect, style);
    MoneyColumns(device, LowerHalf(rect), style).DrawLabels();
}

void DrawMoneyLabelAndDigits(CDrawDevice& device, const RECT& rect, const MoneyLineStyle& style,
                             std::wstring_view amount)
{
    MoneyColumns(device, UpperHalf(rect), style).DrawLabels();
    DrawMiddleLine(device, rect, style);
    MoneyColumns(device, LowerHalf(rect), style).DrawDigits(amount);
}
}
