// The horizontal layout and the oriented one: where each line goes, and where each character goes in its line.
#include "support/text/LineLayout.h"

#include <algorithm>
#include <cstdint>

#include "support/draw/Geometry.h"
#include "support/text/LineBreaking.h"

namespace ZERudov
{
namespace
{
// Wide enough that no paragraph is cut when unwrapped text is measured, yet with room left in an
// int for adding to it.
constexpr int kUnlimitedWidth = 0x3FFFFFFF;
// Sums of fractional spacings must not push a column that ends exactly on an edge over it.
constexpr double kRoundingError = 1e-6;

// The bits of an orientation.
constexpr int kDownward = 0x01;
// Has two meanings: columns follow one another to the right, whereas horizontal lines run their
// characters to the right.
constexpr int kLeftToRight = 0x04;
// The font itself is rotated, which shifts the point where a character has to be drawn; see
// OrientationEscapement for the angle.
constexpr int kTurnedFont = 0x10;
// Chooses LayoutRisingLines; without it the text is written in columns.
constexpr int kHorizontalLines = 0x20;

bool HasBit(QVTextOrientation orientation, int bit)
{
    return (static_cast<int>(orientation) & bit) != 0;
}

// Hands out a length in whole shares that differ by at most one and add up to it.
class Spread
{
public:
    Spread(std::int64_t length, std::int64_t shares) : m_length(length), m_shares(shares) {}

    double Next()
    {
        ++m_taken;
        // The difference of two running totals, so rounding never accumulates: 7 in 3 shares gives
        // 2, 2 and 3. A negative length works alike. With no shares this divides by zero, so
        // callers must not ask for one then.
        const std::int64_t share = m_taken * m_length / m_shares - (m_taken - 1) * m_length / m_shares;
        return static_cast<double>(share);
    }

private:
    std::int64_t m_length;
    std::int64_t m_shares;
    std::int64_t m_taken = 0;
};

double AdvanceAfter(const TextLayoutSink& sink, const TextLine& line)
{
    return line.EndsParagraph ? sink.Format.ParagraphAdvance(sink.LineHeight)
                              : sink.Format.LineAdvance(sink.LineHeight);
}

// The extent of all lines across their direction.
double TotalHeight(const TextLayoutSink& sink, const TextLines& text)
{
    const double advance = sink.Format.LineAdvance(sink.LineHeight);
    const double paragraphGap = sink.Format.ParagraphAdvance(sink.LineHeight) - advance;
    // The last line has no spacing after it, and each paragraph break adds what its advance
    // exceeds a line advance by. Three lines with advance 20, spacing 4 and one break of 26 give
    // 60 - 4 + 6 = 62.
    return double(text.Lines.size()) * advance - sink.Format.LnSpacing + paragraphGap * text.ParagraphBreaks;
}

// Where a block starts between two edges; one that is too long starts at the first edge.
double AlignBlock(int low, int high, double length, bool atLow, bool centered)
{
    if (atLow)
        return low;
    // Between 0 and 100 a centred block of 60 starts at 20; one of 120 would start at -10 and is
    // held at 0, so that its beginning stays visible.
    return std::max<double>(low, centered ? (double(low) + high - length) / 2 : high - length);
}

// Where a line starts that is not stretched; `start` is the answer for a left-aligned one.
double AlignLine(const TextFormatInfo& format, const RECT& rect, double start, int width)
{
    // Centred and right-aligned lines ignore the indent contained in `start`. Nothing is clamped:
    // a line that is too long starts left of the rectangle.
    if (format.Aligns(kTextAlignCenter))
        return (double(rect.left) + rect.right - width) / 2;
    return format.Aligns(kTextAlignRight) ? double(rect.right) - width : start;
}

bool IsWide(wchar_t character)
{
    // The blank counts as wide because extra room between words shows little.
    return character > 0xFF || character == L' ';
}

// What cannot be shared evenly among the gaps goes to the wide characters, beside which it shows least.
double DrawStretched(TextDrawingSink& sink, std::wstring_view text, double x, int y, int width)
{
    // Negative when punctuation was kept on the line beyond its width; the characters then move
    // closer together.
    const std::int64_t spare = std::int64_t{width} - MeasureLineWidth(sink, text);
    // DrawLine passes at least two characters, so there is a gap to divide by.
    const std::int64_t gaps = std::ssize(text) - 1;
    const std::int64_t wideCount = std::ranges::count_if(text, IsWide);
    // With spare 11 and five characters, each of the four gaps gets 2 and the remaining 3 go to
    // the wide characters. Without wide characters the whole spare room is spread over the gaps.
    const std::int64_t remainder = wideCount > 0 ? spare % gaps : 0;
    Spread perGap(spare - remainder, gaps);
    // May be built with no shares, since Next is called only after a wide character was found.
    Spread perWide(remainder, wideCount);
    for (size_t i = 0; i < text.size(); ++i)
    {
        // Only the drawn position is truncated; `x` keeps its fractions, so fractional spacings do
        // not drift along the line.
        sink.DrawCharacter(text[i], TruncateToInt(x), y);
        x += sink.MeasureCharacter(text[i]) + sink.Format.CharSpacing;
        if (i + 1 < text.size())
            x += perGap.Next() + (IsWide(text[i]) ? perWide.Next() : 0);
    }
    return x;
}

double DrawNatural(TextDrawingSink& sink, std::wstring_view text, double x, int y)
{
    if (StartsWithCircledCross(text))
    {
        sink.DrawCircledCross(RectAt(TruncateToInt(x), y, sink.LineHeight, sink.LineHeight));
        // Has to advance as CountHeadFitting and MeasureLineWidth assume, or breaks and alignment
        // would no longer match the drawing.
        x += sink.LineHeight + sink.Format.CharSpacing;
        text.remove_prefix(1);
    }
    for (const wchar_t character : text)
    {
        sink.DrawCharacter(character, TruncateToInt(x), y);
        x += sink.MeasureCharacter(character) + sink.Format.CharSpacing;
    }
    return x;
}

void DrawLine(TextDrawingSink& sink, const TextLine& line, double x, int y, int room)
{
    // Blanks at the end go first, so that a stretched line ends with a visible character at the
    // edge and the rules do not run on under blanks.
    const std::wstring_view text = WithoutTrailingBlanks(line.Text);
    if (text.empty())
        return;
    // The last line of a paragraph keeps its natural width unless the format is justified. A
    // single character has no gap to stretch.
    const bool stretched = room >= 1 && text.size() >= 2 && GetLineLayoutSettings().DistributeLines &&
                           (!line.EndsParagraph || sink.Format.Aligns(kTextAlignJustify));
    const double end = stretched ? DrawStretched(sink, text, x, y, room) : DrawNatural(sink, text, x, y);
    // The rules end where the drawing ended, which includes the spacing after the last character.
    if (sink.Underline)
        sink.DrawRuleLine(y + sink.LineHeight - 1, x, end);
    if (const auto middle = sink.LineHeight / 2; sink.StrikeOut)
        sink.DrawRuleLine(y + middle, x, end);
}

// A line of an oriented layout: it runs from `Start` along one axis and stands at `Across` on the other.
struct LinePath
{
    // The coordinate of the first character, which is the high end of the line when it runs
    // backward.
    double Start;
    int Across;
    bool Horizontal;
    // Whether coordinates grow along the line; otherwise it is written upward or leftward.
    bool Forward;
};

void DrawOrientedLine(TextDrawingSink& sink, const TextLine& line, const LinePath& path, double room)
{
    const std::wstring_view text = WithoutTrailingBlanks(line.Text);
    // Leaves out the character spacing, because in a stretched line the shares take its place:
    // four characters of 20 in a room of 100 leave 20, shared as 6, 7 and 7.
    double spare = room;
    for (const wchar_t character : text)
        spare -= sink.MeasureCharacter(character);
    // Unlike DrawLine this does not consult the layout settings, and a line that is already too
    // long is not squeezed.
    const bool stretched = !line.EndsParagraph && text.size() >= 2 && spare > 0;
    Spread perGap(TruncateToInt(spare), std::ssize(text) - 1);

    double position = path.Start;
    for (const wchar_t character : text)
    {
        const int along = TruncateToInt(position);
        sink.DrawCharacter(character, path.Horizontal ? along : path.Across, path.Horizontal ? path.Across : along);
        // The last character takes a share beyond the number of gaps, which does no harm because
        // the position after it is not used.
        const double step = sink.MeasureCharacter(character) + (stretched ? perGap.Next() : sink.Format.CharSpacing);
        position += path.Forward ? step : -step;
    }
}

// Where the last column of a paragraph starts; an indent counts only at the edge from which the column is written.
double AlignColumn(const TextFormatInfo& format, const RECT& rect, int indent, int length, bool downward)
{
    // Between 0 and 100 a column of length 40 starts at 30 when written downward and at 70 when
    // written upward; both cover 30 to 70.
    if (format.Aligns(kTextAlignMiddle))
        return (double(rect.top) + rect.bottom + (downward ? -length : length)) / 2;
    if (format.Aligns(kTextAlignBottom))
        return double(rect.bottom) - (downward ? length : indent);
    return double(rect.top) + (downward ? indent : length);
}

void LayoutColumns(TextDrawingSink& sink, std::wstring_view text, const RECT& rect)
{
    const TextFormatInfo& format = sink.Format;
    const bool downward = HasBit(format.TextOrientation, kDownward);
    const bool rightward = HasBit(format.TextOrientation, kLeftToRight);
    // Columns run along the height, so that is what limits their length, while `total` is their
    // extent from left to right.
    const TextLines columns = SplitParagraphs(sink, text, RectHeight(rect));
    const double total = TotalHeight(sink, columns);

    double x = AlignBlock(rect.left, rect.right, total, format.Aligns(kTextAlignLeft), format.Aligns(kTextAlignCenter));
    // The first column stands at the right end of the block, and `x` is its left edge: a block of
    // 60 at 0 with line height 16 starts at 44.
    if (!rightward)
        x += total - sink.LineHeight;
    // A font that is turned clockwise hangs to the left of the point where it is drawn.
    if (!rightward && HasBit(format.TextOrientation, kTurnedFont))
        x += format.LineAdvance(sink.LineHeight);

    int indent = format.FirstCharIndent;
    for (const TextLine& column : columns.Lines)
    {
        // Rightward, a column that starts inside the rectangle is still drawn even if it sticks
        // out; leftward, drawing stops at the first position left of the edge.
        if (rightward ? x >= rect.right : x < rect.left - kRoundingError)
            break;
        // Applies to full columns, which are stretched from the edge; only the last one of a
        // paragraph is aligned by its own length.
        double start = downward ? double(rect.top) + indent : double(rect.bottom) - indent;
        if (column.EndsParagraph)
            start = AlignColumn(format, rect, indent, MeasurePlainWidth(sink, column.Text), downward);
        DrawOrientedLine(sink, column, {start, RoundToInt(x), false, downward}, double(RectHeight(rect)) - indent);
        x += rightward ? AdvanceAfter(sink, column) : -AdvanceAfter(sink, column);
        indent = column.EndsParagraph ? format.FirstCharIndent : 0;
    }
}

void LayoutRisingLines(TextDrawingSink& sink, std::wstring_view text, const RECT& rect)
{
    const TextFormatInfo& format = sink.Format;
    const bool rightward = HasBit(format.TextOrientation, kLeftToRight);
    const TextLines lines = SplitParagraphs(sink, text, RectWidth(rect));
    const double total = TotalHeight(sink, lines);

    // The first line stands lowest and the others follow above it, so `bottom` is the lower edge
    // of the line in hand.
    double bottom = rect.bottom;
    if (format.Aligns(kTextAlignTop))
        bottom = std::min(rect.top + total, bottom);
    else if (format.Aligns(kTextAlignMiddle))
        bottom = std::min((rect.top + bottom + total) / 2, bottom);
    // The turned fonts rise from the point where they are drawn; the upright one hangs from it.
    const int lift = HasBit(format.TextOrientation, kTurnedFont) ? 0 : sink.LineHeight;

    int indent = format.FirstCharIndent;
    for (const TextLine& line : lines.Lines)
    {
        // A line may stand out above the rectangle by one unit, which absorbs rounding.
        if (bottom - sink.LineHeight < rect.top - 1)
            break;
        double left = double(rect.left) + indent;
        double length = rect.right - left;
        if (line.EndsParagraph)
        {
            const int width = MeasurePlainWidth(sink, line.Text);
            left = AlignLine(format, rect, left, width);
            length = width;
        }
        // A line written leftward starts at its right end, which for a full line is the edge of
        // the rectangle.
        DrawOrientedLine(sink, line, {rightward ? left : left + length, RoundToInt(bottom - lift), true, rightward},
                         length);
        bottom -= AdvanceAfter(sink, line);
        indent = line.EndsParagraph ? format.FirstCharIndent : 0;
    }
}
}

void LayoutLines(TextDrawingSink& sink, std::wstring_view text, const RECT& rect, bool endsParagraph)
{
    const TextFormatInfo& format = sink.Format;
    TextLines split = SplitParagraphs(sink, text, RectWidth(rect));
    std::vector<TextLine>& lines = split.Lines;
    // A caller that passes false has more text to follow, as far as the layout goes: the last line
    // is then stretched like a full one if lines are distributed.
    lines.back().EndsParagraph = endsParagraph;
    // A right-aligned line that is too long shows its end.
    if (format.Aligns(kTextAlignRight) && lines.size() == 1 && lines[0].Text.size() < text.size())
        lines[0].Text = text.substr(text.size() - CountTailFitting(sink, text, RectWidth(rect)));

    // An indent would push centred or right-aligned lines out of place.
    const int firstIndent = format.Aligns(kTextAlignLeft | kTextAlignJustify) ? format.FirstCharIndent : 0;
    int indent = firstIndent;
    double y = AlignBlock(rect.top, rect.bottom, TotalHeight(sink, split), format.Aligns(kTextAlignTop),
                          format.Aligns(kTextAlignMiddle));
    for (const TextLine& line : lines)
    {
        // Only whole lines are drawn, with one unit of tolerance for rounding.
        if (y + sink.LineHeight > rect.bottom + 1.0)
            break;
        // A line that will be stretched starts at the left whatever the alignment, since it fills
        // the width anyway.
        const bool aligned = line.EndsParagraph || !GetLineLayoutSettings().DistributeLines;
        const double start = double(rect.left) + indent;
        const double x = aligned ? AlignLine(format, rect, start, MeasureLineWidth(sink, line.Text)) : start;
        DrawLine(sink, line, x, RoundToInt(y), TruncateToInt(rect.right - start));
        y += AdvanceAfter(sink, line);
        indent = aligned ? firstIndent : 0;
    }
}

SIZE MeasureLines(const TextLayoutSink& sink, std::wstring_view text, int width)
{
    // Needed because splitting an empty text still yields one line, which would have a height.
    if (text.empty())
        return {};
    // Without word wrap a limited width would cut each paragraph to its first line and hide its
    // true width.
    const TextLines split = SplitParagraphs(sink, text, sink.Format.WordWrap ? width : kUnlimitedWidth);
    if (!sink.Format.WordWrap)
    {
        width = 0;
        for (const TextLine& line : split.Lines)
            width = std::max(width, MeasureLineWidth(sink, line.Text));
    }
    // With word wrap the given width is returned as it is, even if all lines are shorter.
    return {width, TruncateToInt(TotalHeight(sink, split)) + 1};
}

void LayoutOrientedLines(TextDrawingSink& sink, std::wstring_view text, const RECT& rect)
{
    if (HasBit(sink.Format.TextOrientation, kHorizontalLines))
        LayoutRisingLines(sink, text, rect);
    else
        LayoutColumns(sink, text, rect);
}

SIZE MeasureOrientedLines(const TextLayoutSink& sink, std::wstring_view text, SIZE box)
{
    if (text.empty())
        return {};
    const bool horizontal = HasBit(sink.Format.TextOrientation, kHorizontalLines);
    // Lines run along the width or the height of the box, depending on the orientation.
    const int room = horizontal ? box.cx : box.cy;
    const int along = sink.Format.WordWrap ? room : MeasurePlainWidth(sink, text);
    // Without word wrap each paragraph yields one line whatever the room, so the count of lines is
    // still right.
    const int across = TruncateToInt(TotalHeight(sink, SplitParagraphs(sink, text, room))) + 1;
    return horizontal ? SIZE{along, across} : SIZE{across, along};
}

int OrientationEscapement(QVTextOrientation orientation)
{
    constexpr int kQuarterTurn = 900;
    if (!HasBit(orientation, kTurnedFont))
        return 0;
    // Has to come before the test of the direction, which knows only quarter turns.
    if (orientation == QVTextOrientation::Invert)
        return 2 * kQuarterTurn;
    // Angles count counterclockwise, so 900 makes the text climb and 2700 makes it descend.
    return HasBit(orientation, kLeftToRight) ? kQuarterTurn : 3 * kQuarterTurn;
}
}
