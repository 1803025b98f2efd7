// The stack of fonts on the measuring device context, and the measuring of texts on it.
#include "support/text/TextMeasure.h"

#include <deque>

#include "support/draw/GdiObjects.h"
#include "support/draw/OleFont.h"
#include "support/draw/UiGlobals.h"
#include "support/text/FormattedText.h"
#include "support/text/LineLayout.h"

namespace ZERudov
{
namespace
{
struct MeasureFontEntry
{
    explicit MeasureFontEntry(IFont* font) : Font(font), Handle(font), Selection(GetScreenMemoryDC(), Handle.Get()) {}
    explicit MeasureFontEntry(HFONT font) : Handle(nullptr), Selection(GetScreenMemoryDC(), font) {}

    unsigned UseCount = 1;
    IFont* Font = nullptr;
    OleFontHandle Handle;
    SelectScope Selection;
};

std::deque<MeasureFontEntry> g_measureFonts;

class MeasuringSink final : public TextLayoutSink
{
public:
    explicit MeasuringSink(const TextFormatInfo& format) : TextLayoutSink(format, GetMeasureLineHeight()) {}

    int MeasureCharacter(wchar_t character) const override
    {
        return MeasureCharacterAdvance(character, Format.TextOrientation);
    }
};
}

void TermMeasureFontStack()
{
    while (!g_measureFonts.empty())
        g_measureFonts.pop_back();
}

void PushMeasureFont(IFont* font)
{
    if (!g_measureFonts.empty() && (!font || g_measureFonts.back().Font == font))
        ++g_measureFonts.back().UseCount;
    else
        g_measureFonts.emplace_back(font);
}

void PushMeasureFontHandle(HFONT font)
{
    g_measureFonts.emplace_back(font);
}

void PopMeasureFont()
{
    if (!g_measureFonts.empty() && --g_measureFonts.back().UseCount == 0)
        g_measureFonts.pop_back();
}

IFont* CurrentMeasureFont()
{
    return g_measureFonts.empty() ? nullptr : g_measureFonts.back().Font;
}

int GetMeasureLineHeight()
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(GetScreenMemoryDC(), &metrics);
    return metrics.tmHeight;
}

int MeasureCharacterAdvance(wchar_t character, QVTextOrientation orientation)
{
    using enum QVTextOrientation;
    const SIZE extent = MeasureText({&character, 1});
    return orientation == U2DL2R0 || orientation == U2DR2L0 || orientation == L2RD2U1 ? extent.cy : extent.cx;
}

SIZE MeasureText(std::wstring_view text)
{
    return MeasureSingleLine(GetScreenMemoryDC(), text);
}

SIZE MeasureTextInWidth(std::wstring_view text, bool wordWrap, int width)
{
    IFont* font = CurrentMeasureFont();
    return MeasureTextSize(GetScreenMemoryDC(), text, wordWrap, font && IsUnderlined(*font), width);
}

SIZE MeasureFormattedText(std::wstring_view text, SIZE box, const TextFormatInfo& format)
{
    return MeasureOrientedLines(MeasuringSink(format), text, box);
}

SIZE MeasureFormattedTextHeight(std::wstring_view text, int width, const TextFormatInfo& format)
{
    if (format.FontWidthRatio == 1.0)
        return MeasureLines(MeasuringSink(format), text, width);
    const LOGFONTW description = GetWidthLogFont(GetScreenMemoryDC(), format.FontWidthRatio);
    const UniqueFont font(CreateFontIndirectW(&description));
    const MeasureFontScope measuring(font.get());
    return MeasureLines(MeasuringSink(format), text, width);
}
}
