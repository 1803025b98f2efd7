// The text operations of the device: each selects the font that it needs and hands over to a layout.
#include <cmath>

#include "support/draw/DCDevice.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/Shapes.h"
#include "support/text/FormattedText.h"
#include "support/text/LineLayout.h"
#include "support/text/MarkupText.h"
#include "support/text/RichText.h"
#include "support/text/TextMeasure.h"

namespace ZERudov
{
namespace
{
// Puts text on the device context, either directly at a shifted position or through a layout that
// measures characters and hands them back to DeviceTextSink. Turned text uses a copy of the
// current font description, which CachedFont makes into a handle that is selected for the length
// of the call. The measuring font is a state apart from the selected font, so the layout methods
// set both before they create the sink. Angles arrive in degrees, while font descriptions hold
// tenths of a degree.
constexpr int kFullTurn = 360;
constexpr int kTenths = 10;
constexpr int kQuarterTurnTenths = 90 * kTenths;

// Measures with the current measuring font and draws through a device.
class DeviceTextSink final : public TextDrawingSink
{
public:
    // The line height is read from the measuring font at construction, so the MeasureFontScope
    // must come before the sink.
    DeviceTextSink(CDrawDevice& device, const TextFormatInfo& format)
        : TextDrawingSink(format, GetMeasureLineHeight()), m_device(device)
    {
    }

    int MeasureCharacter(wchar_t character) const override
    {
        return MeasureCharacterAdvance(character, Format.TextOrientation);
    }

    // DrawTextAt adds the origin, which is why the layouts are given the unshifted rectangle.
    void DrawCharacter(wchar_t character, int x, int y) override { m_device.DrawTextAt({&character, 1}, x, y); }

    void DrawCircledCross(const RECT& box) override
    {
        const PenScope pen(m_device, {.Width = 2.0});
        m_device.DrawEllipse(box);
        // Three tenths go off each side: a box 20 wide gives an inset of 6, and the cross takes
        // the middle 8.
        const int inset = 3 * RectWidth(box) / 10;
        DrawDiagonals(m_device, Inflated(box, -inset, -inset));
    }

    void DrawRuleLine(double y, double x1, double x2) override
    {
        // The start is cut and the end rounded, so rules that follow each other leave no gap: 10.6
        // to 20.6 becomes 10 to 21, and the next one starts at 20.
        m_device.DrawHBorderLine(RoundToInt(y), TruncateToInt(x1), RoundToInt(x2), PenRecord{});
    }

private:
    CDrawDevice& m_device;
};

LOGFONTW TurnedFont(HDC dc, int escapement)
{
    LOGFONTW font = GetDcLogFont(dc);
    font.lfEscapement = escapement;
    font.lfOrientation = escapement;
    return font;
}

// Where a text starts so that it runs into the rectangle from the corner that its direction leads away from.
POINT RotatedTextStart(const RECT& box, int escapement, double degrees, int height)
{
    // These are the steps from the top of the first character to its foot, as the text is turned.
    // With a height of 20, 90 degrees gives 20 across and 0 down.
    const int across = TruncateToInt(std::sin(DegreesToRadians(degrees)) * height);
    const int down = TruncateToInt(std::cos(DegreesToRadians(degrees)) * height);
    // At full quarter turns the start is a corner: bottom left for 900, bottom right for 1800, top
    // right for 2700 and top left for 3600. The caller passes 1 to 3600, never 0, which would land
    // in this first case.
    if (escapement <= kQuarterTurnTenths)
        return {box.left, box.bottom - down};
    if (escapement <= 2 * kQuarterTurnTenths)
        return {box.right - across, box.bottom};
    if (escapement <= 3 * kQuarterTurnTenths)
        return {box.right, box.top - down};
    return {box.left - across, box.top};
}
}

void CDCDevice::DrawTextAt(std::wstring_view text, int x, int y)
{
    const POINT start = Shifted(x, y);
    TextOutW(Dc(), start.x, start.y, text.data(), static_cast<int>(text.size()));
}

void CDCDevice::TextOutRotated(std::wstring_view text, int x, int y, double angle)
{
    if (angle == 0)
        return DrawTextAt(text, x, y);
    // The angle is rounded to whole degrees, reduced to one turn and only then made tenths: 450.4
    // becomes 450, 90 and 900.
    const SelectScope font(Dc(), CachedFont(TurnedFont(Dc(), RoundToInt(angle) % kFullTurn * kTenths)));
    DrawTextAt(text, x, y);
}

void CDCDevice::DrawTextInRect(std::wstring_view text, const RECT& rect, const TextFormatInfo& format)
{
    DrawTextFormatted(Dc(), text, Shifted(rect), format, IsFontUnderlined());
}

void CDCDevice::DrawLayoutText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format,
                               bool endsParagraph)
{
    const LOGFONTW decorated = GetRequestedLogFont(Dc());
    LOGFONTW plain = format.FontWidthRatio == 1.0 ? decorated : GetWidthLogFont(Dc(), format.FontWidthRatio);
    // Underline and strikeout are taken out of the font and given to the sink as flags; left in,
    // the font would draw them under each character as well.
    plain.lfUnderline = FALSE;
    plain.lfStrikeOut = FALSE;
    const HFONT font = CachedFont(plain);
    const SelectScope drawing(Dc(), font);
    // Measuring uses the very handle that is selected for drawing, so the advances match what
    // appears.
    const MeasureFontScope measuring(font);

    DeviceTextSink sink(*this, format);
    sink.Underline = decorated.lfUnderline != 0;
    sink.StrikeOut = decorated.lfStrikeOut != 0;
    LayoutLines(sink, text, rect, endsParagraph);
}

void CDCDevice::DrawOrientedText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format)
{
    const HFONT upright = GetDcFont(Dc());
    const int escapement = OrientationEscapement(format.TextOrientation);
    // Characters are measured with the upright font even when the turned one draws them. The
    // upright handle has to be fetched before the turned font is selected.
    const MeasureFontScope measuring(upright);
    const SelectScope drawing(Dc(), escapement == 0 ? upright : CachedFont(TurnedFont(Dc(), escapement)));

    DeviceTextSink sink(*this, format);
    LayoutOrientedLines(sink, text, rect);
}

void CDCDevice::DrawRotatedText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format)
{
    // Brings any angle into 0 up to 360: -90 becomes 270 and 450 becomes 90.
    const double degrees = format.TextAngle - std::floor(format.TextAngle / kFullTurn) * kFullTurn;
    const int tenths = RoundToInt(degrees * kTenths);
    // Upright text counts as a full turn, so that RotatedTextStart puts it at the top left and not
    // into its first quarter.
    const int escapement = tenths > 0 ? tenths : kFullTurn * kTenths;
    const LOGFONTW turned = TurnedFont(Dc(), escapement);
    const SelectScope font(Dc(), CachedFont(turned));

    const RECT box = Shifted(rect);
    const POINT start = RotatedTextStart(box, escapement, degrees, turned.lfHeight);
    ExtTextOutW(Dc(), start.x, start.y, ETO_CLIPPED, &box, text.data(), static_cast<UINT>(text.size()), nullptr);
}

size_t CDCDevice::DrawMarkupText(MarkupSource& source, const RECT& rect, bool endsParagraph)
{
    // The qualifier reaches the free function; the bare name would find this member.
    return ZERudov::DrawMarkupText(*this, source, rect, endsParagraph);
}

void CDCDevice::DrawRichText(const RECT& rect, int first, int last)
{
    RenderRichText(Dc(), Shifted(rect), first, last);
}
}
