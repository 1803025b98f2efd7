// Draws and measures markup: finds the fonts of its styles, has it laid out, and paints the lines.
#include "support/text/MarkupText.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "support/draw/DrawScopes.h"
#include "support/draw/GdiObjects.h"
#include "support/draw/OleFont.h"
#include "support/draw/Pictures.h"
#include "support/draw/Shapes.h"
#include "support/draw/UiGlobals.h"
#include "support/text/MarkupLayout.h"
#include "support/text/TextMeasure.h"

namespace ZERudov
{
namespace
{
// The share of a line that must lie above the bottom edge for the line to be drawn.
constexpr double kVisibleShare = 0.8;

// The font that a markup text starts in: the one selected into a device context.
class BaseFont
{
public:
    // Without an OLE font the size comes from the metrics: the height less the internal leading is
    // the em height, which is what points measure.
    BaseFont(HDC dc, IFont* oleFont) : m_font(GetRequestedLogFont(dc))
    {
        GetTextMetricsW(dc, &m_metrics);
        m_style = {.Face = m_font.lfFaceName,
                   .Points = oleFont ? GetFontSizePoints(*oleFont)
                                     : FontHeightToPoints(m_metrics.tmHeight - m_metrics.tmInternalLeading),
                   .Weight = m_font.lfWeight,
                   .Italic = m_font.lfItalic != 0};
    }

    const MarkupStyle& Style() const { return m_style; }

    // The same for all lines, whatever sizes the tags choose.
    double LineHeight() const { return m_style.Points * 1.25 + 1; }

    // How far below the top of the line a character is drawn. A font with much leading would have its baseline
    // below the line, and the underline through its letters, so it gives up as much of that leading as it must.
    double Drop(MarkupScript script) const
    {
        if (script != MarkupScript::Normal)
            return script == MarkupScript::Subscript ? LineHeight() / 2 : 0;
        // At 8 points the line is 11 high. An ascent of 12 exceeds 10 by 2, so with an internal
        // leading of 3 the character moves up by 2; an ascent of 9 leaves it where it is.
        const LONG excess = m_metrics.tmAscent - (TruncateToInt(LineHeight()) - 1);
        return -std::max<LONG>(0, std::min(excess, m_metrics.tmInternalLeading));
    }

    LOGFONTW InStyle(const MarkupStyle& style) const
    {
        LOGFONTW font = m_font;
        font.lfWeight = style.Weight;
        font.lfItalic = style.Italic;
        // Text at the starting size keeps the height of the selected font, which a conversion from
        // points could round differently.
        if (style.Points != m_style.Points)
            font.lfHeight = PointsToFontHeight(style.Points);
        if (style.Face != m_style.Face)
        {
            // The character set of the old face would outweigh the name of the new one.
            font.lfCharSet = DEFAULT_CHARSET;
            SetFaceName(font, style.Face);
        }
        return font;
    }

private:
    LOGFONTW m_font;
    TEXTMETRICW m_metrics{};
    MarkupStyle m_style;
};

// A markup text that is ready to be drawn.
struct PreparedMarkup
{
    PreparedMarkup(const MarkupSource& source, const BaseFont& base, const MarkupBox& box, auto makeFont)
        : Markup(ParseMarkup(source.Text, source.Start, base.Style()))
    {
        for (const MarkupStyle& style : Markup.Styles)
            Fonts.push_back(makeFont(base.InStyle(style)));

        std::optional<MeasureFontScope> measuring;
        HFONT current = nullptr;
        Layout = LayOutMarkup(Markup, box, [&](const MarkupItem& item) {
            // A new scope is made only where the font differs from that of the item measured
            // before. `emplace` ends the old scope before it begins the next.
            if (std::exchange(current, Fonts[item.Style]) != Fonts[item.Style])
                measuring.emplace(current);
            return MeasureText({&item.Character, 1}).cx;
        });
    }

    ParsedMarkup Markup;
    // Not released here, so whatever `makeFont` takes them from must outlive this object.
    std::vector<HFONT> Fonts; // One for each style.
    MarkupLayout Layout;
};

// Goes down the lines once: `m_y` and `m_nextRuleTag` move on and are never set back, so an object
// can paint only one time.
class MarkupPainter
{
public:
    MarkupPainter(CDrawDevice& device, const MarkupSource& source, const PreparedMarkup& text, const RECT& rect,
                  const BaseFont& base)
        : m_device(device),
          m_source(source),
          m_format(source.Format),
          m_text(text),
          m_rect(rect),
          m_base(base),
          m_lineHeight(base.LineHeight()),
          m_y(rect.top)
    {
    }

    void Paint()
    {
        int indent = m_format.FirstCharIndent;
        for (const MarkupLine& line : m_text.Layout.Lines)
        {
            // With a line height of 11, a line at 100 must have room down to 108.8: a bottom of
            // 109 lets it be drawn, and a bottom of 108 ends the painting.
            if (m_y + m_lineHeight * kVisibleShare > m_rect.bottom)
                break;
            PaintLine(line, indent);
            m_y += line.EndsParagraph ? m_format.ParagraphAdvance(m_lineHeight) : m_format.LineAdvance(m_lineHeight);
            indent = line.EndsParagraph ? m_format.FirstCharIndent : 0;
        }
    }

private:
    struct OpenRule
    {
        double Start;
        bool ToRightEdge;
    };

    void PaintLine(const MarkupLine& line, int indent)
    {
        const std::vector<double>& widths = m_text.Layout.Widths;
        const double inked = std::accumulate(widths.data() + line.First, widths.data() + line.End, 0.0);
        // The maximum keeps an empty line from wrapping round below zero; five items have four
        // gaps.
        const size_t gaps = std::max<size_t>(line.End - line.First, 1) - 1;
        double gap = m_format.CharSpacing;
        m_x = double(m_rect.left) + indent;
        // The last line of a paragraph keeps the normal spacing and is aligned. Another is
        // stretched to one pixel short of the right edge: 5 items with a total width of 159
        // between 0 and 200 get gaps of (200 - 0 - 159 - 1) / 4 = 10.
        if (line.EndsParagraph)
            m_x = AlignLastLine(inked + double(gaps) * gap);
        else if (gaps > 0)
            gap = (m_rect.right - m_x - inked - 1) / double(gaps);

        // A rule still open from the line before goes on at the left end of this one, so this must
        // come after the alignment has settled `m_x`.
        for (std::optional<OpenRule>* rule : {&m_underline, &m_strikeOut})
        {
            if (*rule)
                (*rule)->Start = m_x;
        }
        for (size_t i = line.First; i < line.End; ++i)
        {
            ApplyRuleTags(i, true);
            PaintItem(m_text.Markup.Items[i]);
            // No gap follows the last item of a stretched line, so a rule that is open there stops
            // where the item does.
            m_x += widths[i] + (line.EndsParagraph || i + 1 < line.End ? gap : 0);
        }
        // A rule that opens where a line wraps belongs to the next line.
        ApplyRuleTags(line.End, line.EndsParagraph);
        // What is still open is painted for this line but not closed, so it goes on in the next.
        for (const bool strikeOut : {false, true})
        {
            if (const std::optional<OpenRule>& rule = Rule(strikeOut))
                PaintRule(strikeOut, rule->ToRightEdge);
        }
    }

    double AlignLastLine(double width) const
    {
        // Only left alignment keeps the indent. Centred between 10 and 110, a width of 41 gives
        // 39.5, which is cut to 39.
        if (m_format.Aligns(kTextAlignLeft))
            return m_x;
        return m_format.Aligns(kTextAlignCenter) ? std::trunc((m_rect.right - width + m_rect.left) / 2)
                                                 : m_rect.right - width;
    }

    std::optional<OpenRule>& Rule(bool strikeOut) { return strikeOut ? m_strikeOut : m_underline; }

    void ApplyRuleTags(size_t item, bool mayOpen)
    {
        const std::vector<MarkupRuleTag>& tags = m_text.Markup.RuleTags;
        for (; m_nextRuleTag < tags.size() && tags[m_nextRuleTag].Item <= item; ++m_nextRuleTag)
        {
            const MarkupRuleTag& tag = tags[m_nextRuleTag];
            std::optional<OpenRule>& rule = Rule(tag.StrikeOut);
            // The tag stays next in turn, and the first item of the following line opens it.
            if (tag.Opens && !mayOpen)
                return;
            if (tag.Opens)
                rule = OpenRule{m_x, tag.ToRightEdge};
            else if (rule)
            {
                // Painted before the reset, because `PaintRule` reads the start from the open
                // rule. Here the closing tag decides whether the rule runs to the right edge; at
                // the end of a line the opening tag does.
                PaintRule(tag.StrikeOut, tag.ToRightEdge);
                rule.reset();
            }
        }
    }

    void PaintRule(bool strikeOut, bool toRightEdge)
    {
        m_device.DrawHBorderLine(RoundToInt(m_y + (strikeOut ? m_lineHeight / 2 : m_lineHeight)),
                                 TruncateToInt(Rule(strikeOut)->Start), toRightEdge ? m_rect.right : RoundToInt(m_x),
                                 PenRecord{});
    }

    void PaintItem(const MarkupItem& item)
    {
        const int x = RoundToInt(m_x);
        if (item.Type == MarkupItem::Kind::Character)
        {
            const MarkupStyle& style = m_text.Markup.Styles[item.Style];
            const SelectScope font(m_device.Dc(), m_text.Fonts[item.Style]);
            const TextColorScope color(m_device, style.Color);
            m_device.DrawTextAt({&item.Character, 1}, x, RoundToInt(m_y) + TruncateToInt(m_base.Drop(style.Script)));
        }
        else if (item.Type == MarkupItem::Kind::Icon)
        {
            const int side = RoundToInt(m_lineHeight - 2);
            DrawPointMarker(m_device, RectAt(x + 1, RoundToInt(m_y) + 1, side, side),
                            static_cast<QVMarkerStyle>(item.Number), PenRecord{}, kWhite);
        }
        else if (m_source.FindPicture)
        {
            // A picture stands on the bottom of the line and grows upwards: 30 high in a line of
            // 11 at 100, it starts at 81.
            const auto [width, height] = item.PictureSize;
            m_device.DrawPicture(m_source.FindPicture(item.Number),
                                 RectAt(x, RoundToInt(m_y + m_lineHeight) - height, width, height), PictureStyle{});
        }
    }

    CDrawDevice& m_device;
    const MarkupSource& m_source;
    const TextFormatInfo& m_format;
    const PreparedMarkup& m_text;
    RECT m_rect;
    const BaseFont& m_base;
    double m_lineHeight;
    double m_x = 0.0;
    double m_y;
    size_t m_nextRuleTag = 0;
    std::optional<OpenRule> m_underline;
    std::optional<OpenRule> m_strikeOut;
};

RECT AlignVertically(RECT rect, int usedHeight, const TextFormatInfo& format)
{
    // Text taller than the box counts as just filling it, so the top never moves above the box. In
    // a box from 0 to 100, a used height of 40 starts at 30 in the middle or 60 at the bottom, and
    // one of 150 starts at 0.
    const int height = std::min(RectHeight(rect), usedHeight);
    if (format.Aligns(kTextAlignMiddle))
        rect.top = std::max(rect.top, (rect.top - height + rect.bottom) / 2);
    else if (format.Aligns(kTextAlignBottom))
        rect.top = rect.bottom - height;
    return rect;
}
}

size_t DrawMarkupText(CDrawDevice& device, MarkupSource& source, const RECT& rect, bool endsParagraph)
{
    const BaseFont base(device.Dc(), device.CurrentFont());
    PreparedMarkup text(source, base, {RectSize(rect), base.LineHeight(), source.Format, source.StopWhenFull},
                        [&](const LOGFONTW& font) { return device.CachedFont(font); });
    // Cleared first, so that a position left by an earlier call does not enter the answer below.
    source.ResumePosition.reset();
    if (text.Layout.Lines.empty())
        return 0;

    MarkupLine& last = text.Layout.Lines.back();
    // Must be set before painting, since `PaintLine` aligns or stretches the line by it.
    last.EndsParagraph = endsParagraph;
    if (text.Layout.StoppedEarly)
        source.ResumePosition = last.TextEnd;
    MarkupPainter(device, source, text, AlignVertically(rect, text.Layout.Height, source.Format), base).Paint();
    // Characters of tags count too. From a start of 100, a text that resumes at 250 answers 150;
    // one of 400 characters that is finished answers 300.
    return source.ResumePosition.value_or(source.Text.size()) - source.Start;
}

int MeasureMarkupTextHeight(const MarkupSource& source, int width)
{
    const BaseFont base(GetScreenMemoryDC(), CurrentMeasureFont());
    // Must outlive the prepared markup, which uses its fonts to measure. The height of `INT_MAX`
    // below leaves the layout practically unbounded, so the text's full height comes out.
    FontCache fonts;
    return PreparedMarkup(source, base, {{width, INT_MAX}, base.LineHeight(), source.Format},
                          [&](const LOGFONTW& font) { return fonts.Get(font); })
        .Layout.Height;
}
}
