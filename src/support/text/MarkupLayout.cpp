// The line breaking of markup. Every line takes at least one item, however narrow the box.
#include "support/text/MarkupLayout.h"

#include <algorithm>
#include <cmath>

#include "support/draw/Geometry.h"
#include "support/text/LineBreaking.h"

namespace ZERudov
{
namespace
{
using Kind = MarkupItem::Kind;

// A line of up to this many items is broken where it overflows, even inside a word.
constexpr size_t kShortLine = 5;

class MarkupLineBreaker
{
public:
    MarkupLineBreaker(const ParsedMarkup& markup, const MarkupBox& box)
        : m_markup(markup), m_items(markup.Items), m_box(box), m_overhang(std::max(box.LineHeight / 8, 2.0))
    {
    }

    MarkupLayout LayOut(const std::function<int(const MarkupItem&)>& measureCharacter) &&
    {
        if (LinesThatFit() < 1)
            return {};
        for (const MarkupItem& item : m_items)
            m_layout.Widths.push_back(ItemWidth(item, measureCharacter) + (item.EndsItalic ? m_overhang : 0));

        while (m_first < m_items.size() && !m_layout.StoppedEarly)
        {
            TakeLine();
            m_layout.StoppedEarly =
                m_box.StopWhenFull && m_first < m_items.size() && double(m_layout.Lines.size()) >= LinesThatFit();
        }
        m_layout.Height = TruncateToInt(double(m_layout.Lines.size()) * LineAdvance() + m_paragraphGaps + 1);
        return std::move(m_layout);
    }

private:
    double LineAdvance() const { return m_box.Format.LineAdvance(m_box.LineHeight); }

    double LinesThatFit() const
    {
        return std::trunc((m_box.Size.cy + m_box.Format.LnSpacing - m_paragraphGaps) / std::max(LineAdvance(), 1.0));
    }

    double ItemWidth(const MarkupItem& item, const std::function<int(const MarkupItem&)>& measureCharacter) const
    {
        if (item.Type == Kind::Character)
            return measureCharacter(item);
        return item.Type == Kind::Icon ? std::trunc(m_box.LineHeight) : item.PictureSize.cx;
    }

    bool Is(size_t index, bool (*test)(wchar_t)) const
    {
        return index < m_items.size() && m_items[index].Type == Kind::Character && test(m_items[index].Character);
    }

    // Whether an italic character still needs room to lean into; the last of a run has it in its width.
    bool Leans(const MarkupItem& item) const { return m_markup.Styles[item.Style].Italic && !item.EndsItalic; }

    void TakeLine()
    {
        const bool startsParagraph = m_layout.Lines.empty() || m_layout.Lines.back().EndsParagraph;
        double x = startsParagraph ? m_box.Format.FirstCharIndent : 0;
        for (size_t i = m_first; i < m_items.size(); ++i)
        {
            if (m_items[i].Type == Kind::ParagraphEnd)
            {
                m_paragraphGaps += m_box.Format.ParagraphAdvance(m_box.LineHeight) - LineAdvance();
                return CloseLine(i, i + 1, true);
            }
            if (x + m_layout.Widths[i] + (Leans(m_items[i]) ? m_overhang : 0) >= m_box.Size.cx)
                return WrapLine(i);
            x += m_layout.Widths[i] + m_box.Format.CharSpacing;
        }
        CloseLine(m_items.size(), m_items.size(), true);
    }

    void WrapLine(size_t overflowing)
    {
        const size_t natural = Is(overflowing, IsBlankOrTab) ? overflowing + 1 : KeepWordWhole(overflowing);
        const size_t end = std::max(KeepPunctuationInPlace(natural), m_first + 1);
        if (Is(end - 1, IsBlankOrTab))
            m_layout.Widths[end - 1] = 0;
        CloseLine(end, end, false);
    }

    // The start of the word that the item ends; the item itself when it is no word or its word fills the line.
    size_t WordStart(size_t index) const
    {
        size_t start = index;
        while (start > m_first && Is(start, IsWordCharacter) && Is(start - 1, IsWordCharacter))
            --start;
        return start > m_first ? start : index;
    }

    size_t KeepWordWhole(size_t end) const { return end - m_first > kShortLine ? WordStart(end) : end; }

    size_t KeepPunctuationInPlace(size_t end) const
    {
        if (end == m_first)
            return end;
        if (!Is(end, IsLineStartForbidden))
            return Is(end - 1, IsLineEndForbidden) ? end - 1 : end;
        const double spacing = double(end - m_first - 1) * m_box.Format.CharSpacing;
        const bool spacingAbsorbsIt = !Is(end + 1, IsLineStartForbidden) && m_layout.Widths[end] < spacing;
        return spacingAbsorbsIt ? end + 1 : WordStart(end - 1);
    }

    void CloseLine(size_t end, size_t next, bool endsParagraph)
    {
        m_layout.Lines.push_back({m_first, end, m_items[next - 1].End, endsParagraph});
        m_first = next;
    }

    const ParsedMarkup& m_markup;
    const std::vector<MarkupItem>& m_items;
    const MarkupBox& m_box;
    double m_overhang;
    size_t m_first = 0;           // Of the line in hand.
    double m_paragraphGaps = 0.0; // What the paragraph ends so far take beyond a line advance each.
    MarkupLayout m_layout;
};
}

MarkupLayout LayOutMarkup(const ParsedMarkup& markup, const MarkupBox& box,
                          const std::function<int(const MarkupItem&)>& measureCharacter)
{
    return MarkupLineBreaker(markup, box).LayOut(measureCharacter);
}
}
