// Cuts a text into lines, keeping Western words whole and Chinese punctuation at the proper end of its line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/text/TextLayoutSink.h"

namespace ZERudov
{
// The engine's interface settings choose these for the whole process.
struct LineLayoutSettings
{
    bool SmartLineBreak = true;  // Breaks keep words whole and respect the two sets of characters.
    bool DistributeLines = true; // Full lines are stretched to the line width.
    std::wstring LineStartForbiddenChars;
    std::wstring LineEndForbiddenChars;
};

const LineLayoutSettings& GetLineLayoutSettings();
void SetLineLayoutSettings(LineLayoutSettings settings);

bool IsLineStartForbidden(wchar_t character);
bool IsLineEndForbidden(wchar_t character);
// A line is not broken between two of these.
bool IsWordCharacter(wchar_t character);
bool IsBlankOrTab(wchar_t character);

std::wstring_view WithoutTrailingBlanks(std::wstring_view text);

// An asterisk before a Chinese upper-case digit stands for the circled cross that guards an amount against additions.
bool StartsWithCircledCross(std::wstring_view text);

// Trailing blanks do not count. Only MeasureLineWidth knows of the circled cross.
int MeasurePlainWidth(const TextLayoutSink& sink, std::wstring_view text);
int MeasureLineWidth(const TextLayoutSink& sink, std::wstring_view text);

// How many characters from the end of the text fit into the width.
size_t CountTailFitting(const TextLayoutSink& sink, std::wstring_view text, int width);

// The number of characters for the first line, at least one; nothing when the whole text fits.
std::optional<size_t> FindLineBreak(const TextLayoutSink& sink, std::wstring_view text, int width);

struct TextLine
{
    std::wstring_view Text;
    bool EndsParagraph;
};

struct TextLines
{
    std::vector<TextLine> Lines;
    int ParagraphBreaks = 0;
};

// Paragraphs end at CR, LF or CR LF. Without word wrap a paragraph shows only its first line.
TextLines SplitParagraphs(const TextLayoutSink& sink, std::wstring_view text, int width);
}
