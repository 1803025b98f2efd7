// Line breaking. Texts are taken one UTF-16 unit at a time.
#include "support/text/LineBreaking.h"

#include <algorithm>

#include "support/draw/Geometry.h"

namespace ZERudov
{
namespace
{
// Shared by the whole process and read afresh by each test and break, so measuring and drawing
// agree on the line ends only while it stays the same between them. Both character sets start
// empty, which forbids nothing.
LineLayoutSettings g_settings;

// Where the characters before `end` stop being word characters.
size_t WordStart(std::wstring_view text, size_t end)
{
    while (end > 0 && IsWordCharacter(text[end - 1]))
        --end;
    return end;
}

// The number of characters before the first one that overflows.
size_t CountHeadFitting(const TextLayoutSink& sink, std::wstring_view text, int width)
{
    // The asterisk of a circled cross takes a square of the line height and is counted without
    // being checked against the width.
    size_t count = StartsWithCircledCross(text) ? 1 : 0;
    double x = count > 0 ? sink.LineHeight + sink.Format.CharSpacing : 0.0;
    for (; count < text.size(); ++count)
    {
        x += sink.MeasureCharacter(text[count]);
        // One unit of overshoot is allowed, and the spacing after a character is added only once
        // it fits. With width 20, two characters of 10 and spacing 1 end at 21 and both stay.
        if (x > width + 1.0)
            break;
        x += sink.Format.CharSpacing;
    }
    return count;
}

// A word that (all but) fills its line is cut: moving it would gain nothing.
size_t KeepWordWhole(std::wstring_view text, size_t position)
{
    // In "ab cdef" a cut at 5 moves back to 3, so "cdef" goes down whole. A word that starts at 0
    // or 1 is cut where it overflows.
    const size_t start = IsWordCharacter(text[position]) ? WordStart(text, position) : position;
    return start > 1 ? start : position;
}

size_t KeepPunctuationInPlace(const TextLayoutSink& sink, std::wstring_view text, size_t position)
{
    size_t end = position;
    while (end < text.size() && IsLineStartForbidden(text[end]))
        ++end;
    // Nothing forbidden would start the next line, so it remains to send a forbidden last
    // character down with what follows it.
    if (end == position)
        return position > 0 && IsLineEndForbidden(text[position - 1]) ? position - 1 : position;

    // A single mark may stay although it overflows, if the spacings of the line add up to more
    // than a line height: with height 16 and spacing 2, a mark at position 9 gives 20 and stays.
    // Otherwise the word before the mark and one more character go down with it; the maximum keeps
    // the subtraction from wrapping below zero.
    const bool spacingAbsorbsIt = end == position + 1 && sink.LineHeight < double(end) * sink.Format.CharSpacing;
    return spacingAbsorbsIt ? end : std::max<size_t>(WordStart(text, position), 1) - 1;
}

// Counts a spacing after the last character too, which callers have to allow for.
double SumAdvances(const TextLayoutSink& sink, std::wstring_view text)
{
    double sum = 0.0;
    for (const wchar_t character : text)
        sum += sink.MeasureCharacter(character) + sink.Format.CharSpacing;
    return sum;
}

void BreakParagraph(const TextLayoutSink& sink, std::wstring_view text, int width, std::vector<TextLine>& lines)
{
    // The indent narrows only the first line of the paragraph.
    int room = TruncateToInt(double(width) - sink.Format.FirstCharIndent);
    while (const std::optional<size_t> count = FindLineBreak(sink, text, room))
    {
        lines.push_back({text.substr(0, *count), !sink.Format.WordWrap});
        if (!sink.Format.WordWrap)
            return;
        text.remove_prefix(*count);
        room = width;
    }
    // An empty paragraph also arrives here and yields one empty line.
    lines.push_back({text, true});
}
}

const LineLayoutSettings& GetLineLayoutSettings()
{
    // The reference shows later changes as well, since the settings are replaced in place.
    return g_settings;
}

void SetLineLayoutSettings(LineLayoutSettings settings)
{
    g_settings = std::move(settings);
}

bool IsLineStartForbidden(wchar_t character)
{
    return g_settings.LineStartForbiddenChars.find(character) != std::wstring::npos;
}

bool IsLineEndForbidden(wchar_t character)
{
    return g_settings.LineEndForbiddenChars.find(character) != std::wstring::npos;
}

bool IsWordCharacter(wchar_t character)
{
    const auto within = [character](wchar_t first, wchar_t last) { return character >= first && character <= last; };
    // Chinese ideographs lie above the last range, so a line may break between any two of them.
    return within(L'a', L'z') || within(L'A', L'Z') || within(L'0', L'9') || character == L'-' || character == L'_' ||
           within(L'\x008F', L'\x2C77');
}

bool IsBlankOrTab(wchar_t character)
{
    return character == L' ' || character == L'\t';
}

std::wstring_view WithoutTrailingBlanks(std::wstring_view text)
{
    while (!text.empty() && IsBlankOrTab(text.back()))
        text.remove_suffix(1);
    return text;
}

bool StartsWithCircledCross(std::wstring_view text)
{
    constexpr std::wstring_view kUpperCaseDigits = L"零壹贰叁肆伍陆柒捌玖";
    return text.size() >= 2 && text[0] == L'*' && kUpperCaseDigits.find(text[1]) != std::wstring_view::npos;
}

int MeasurePlainWidth(const TextLayoutSink& sink, std::wstring_view text)
{
    text = WithoutTrailingBlanks(text);
    // Takes off the spacing after the last character; the added 1 makes up for the fraction that
    // is cut off. Two characters of 10 with spacing 2 give 24 - 2 + 1 = 23.
    return text.empty() ? 0 : TruncateToInt(SumAdvances(sink, text) - sink.Format.CharSpacing + 1);
}

int MeasureLineWidth(const TextLayoutSink& sink, std::wstring_view text)
{
    if (!StartsWithCircledCross(text))
        return MeasurePlainWidth(sink, text);
    // No spacing is taken off here: the surplus one stands for the gap between the cross and the
    // first digit.
    return TruncateToInt(sink.LineHeight + SumAdvances(sink, WithoutTrailingBlanks(text.substr(1))) + 1);
}

size_t CountTailFitting(const TextLayoutSink& sink, std::wstring_view text, int width)
{
    size_t count = 0;
    for (double x = 0.0; count < text.size(); ++count, x += sink.Format.CharSpacing)
    {
        x += sink.MeasureCharacter(text[text.size() - 1 - count]);
        if (x > width)
            break;
    }
    return count;
}

std::optional<size_t> FindLineBreak(const TextLayoutSink& sink, std::wstring_view text, int width)
{
    size_t position = CountHeadFitting(sink, text, width);
    if (position == text.size())
        return std::nullopt;
    if (sink.Format.WordWrap && g_settings.SmartLineBreak)
        position = KeepPunctuationInPlace(sink, text, KeepWordWhole(text, position));
    // Blanks at the break stay with the upper line, where measuring ignores them, so the next line
    // starts with a visible character.
    while (position < text.size() && IsBlankOrTab(text[position]))
        ++position;
    // At least one character is taken even when none fits, or BreakParagraph would loop for ever.
    return std::max<size_t>(position, 1);
}

TextLines SplitParagraphs(const TextLayoutSink& sink, std::wstring_view text, int width)
{
    TextLines result;
    // Counts the line ends passed, not the paragraphs: "a\r\n" gives the lines "a" and "" with one
    // break. There is at least one line in any result, on which LayoutLines relies.
    for (;; ++result.ParagraphBreaks)
    {
        const size_t end = text.find_first_of(L"\r\n");
        BreakParagraph(sink, text.substr(0, end), width, result.Lines);
        if (end == std::wstring_view::npos)
            return result;
        text.remove_prefix(end + (text.substr(end).starts_with(L"\r\n") ? 2 : 1));
    }
}
}
