// The painter through which every band, cell, control, chart and barcode draws.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Win32.h"
#include "support/draw/Geometry.h"
#include "support/draw/PenRecord.h"
#include "support/text/TextFormatInfo.h"

namespace QVEngine
{
class EnginePicture;
}

namespace ZERudov
{
struct MarkupSource;
struct PictureStyle;

// In fine mode a logical unit is this many times smaller.
inline constexpr int kFineModeFactor = 6;

// Coordinates are logical units, to which the device adds its origin; angles are degrees, counter-clockwise from
// three o'clock. Pushes and pops nest (see DrawScopes.h), and a pop without a push does nothing. Nothing throws.
class CDrawDevice
{
public:
    CDrawDevice(const CDrawDevice&) = delete;
    CDrawDevice& operator=(const CDrawDevice&) = delete;
    virtual ~CDrawDevice() = default;

    // The device context underneath, which knows nothing of the origin. Ask for it anew after leaving a font.
    virtual HDC Dc() = 0;

    // The Draw forms outline with the current pen and fill with the current brush; the Frame forms only outline.
    virtual void DrawRect(const RECT& rect) = 0;
    virtual void FrameRect(const RECT& rect) = 0;
    virtual void DrawRoundRect(const RECT& rect, int cornerWidth, int cornerHeight) = 0;
    virtual void FrameRoundRect(const RECT& rect, int cornerWidth, int cornerHeight) = 0;
    virtual void DrawEllipse(const RECT& rect) = 0;
    virtual void FrameEllipse(const RECT& rect) = 0;
    virtual void DrawPie(int centerX, int centerY, int radius, double start, double end) = 0;
    virtual void FramePie(int centerX, int centerY, int radius, double start, double end) = 0;
    virtual void DrawArc(int centerX, int centerY, int radius, double start, double end) = 0;
    // With `closeToCenter` the arc is a slice, which `fill` fills; without it the arc can be part of an open path.
    virtual void DrawEllipticArc(const RECT& rect, double start, double end, bool closeToCenter, bool fill,
                                 bool clockwise) = 0;
    virtual void BezierTo(POINT control1, POINT control2, POINT end) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void FillRectNotWhite(const RECT& rect, COLORREF color) = 0;
    virtual void FillSolidRect(const RECT& rect, COLORREF color) = 0;
    virtual void SetPixel(double x, double y, COLORREF color) = 0;

    // The three operations that paint a path also end it.
    virtual void BeginPath() = 0;
    virtual void CloseFigure() = 0;
    virtual void EndPath() = 0;
    virtual void StrokePath() = 0;
    virtual void FillPath() = 0;
    virtual void StrokeAndFillPath() = 0;

    // Lines that honour fractional pen widths. Their coordinates are whole units, also in fine mode.
    virtual void DrawRectLines(const RECT& rect, const PenRecord& pen, int sides) = 0;
    virtual void DrawHLine(int y, int x1, int x2, const PenRecord& pen) = 0;
    virtual void DrawVLine(int x, int y1, int y2, const PenRecord& pen) = 0;

    // Lines of whole pixels. The `sides` (kBorder bits) lie inside the rectangle, a line below `y` or right of `x`.
    virtual void DrawBorders(const RECT& rect, int sides, const PenRecord& pen) = 0;
    virtual void DrawHBorderLine(int y, int x1, int x2, const PenRecord& pen) = 0;
    virtual void DrawVBorderLine(int x, int y1, int y2, const PenRecord& pen) = 0;
    // A whole border with its shadow and its inner border, all inside the rectangle.
    void DrawBorderEx(const RECT& rect, const BorderRecord& border);

    // Texts use the current font and text colour. DrawTextWithFormat picks the operation that a format needs.
    virtual void DrawTextAt(std::wstring_view text, int x, int y) = 0;
    virtual void TextOutRotated(std::wstring_view text, int x, int y, double angle) = 0;
    virtual void DrawTextInRect(std::wstring_view text, const RECT& rect, const TextFormatInfo& format) = 0;
    virtual void DrawLayoutText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format,
                                bool endsParagraph) = 0;
    virtual void DrawOrientedText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format) = 0;
    virtual void DrawRotatedText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format) = 0;
    // Answers the number of characters consumed.
    virtual size_t DrawMarkupText(MarkupSource& source, const RECT& rect, bool endsParagraph) = 0;
    // Draws characters of the shared rich-edit window (see RichText.h); a `last` of -1 means up to the end.
    virtual void DrawRichText(const RECT& rect, int first, int last) = 0;

    // Draws nothing for a null picture.
    virtual void DrawPicture(const EnginePicture& picture, const RECT& rect, const PictureStyle& style) = 0;

    // Black leaves the current text colour as it is.
    virtual void PushTextColor(COLORREF color) = 0;
    virtual void PopTextColor() = 0;
    virtual void PushPen(const PenRecord& pen) = 0;
    virtual void PopPen() = 0;
    virtual void PushSolidBrush(COLORREF color) = 0;
    virtual void PopBrush() = 0;

    // Begins a use of a font, which must outlive it. A run of uses of one font selects it once.
    void EnterFont(IFont* font);
    void LeaveFont();
    // The font entered last; null when the device context's own font is in effect.
    IFont* CurrentFont() const;
    // The current font at five sixths of its size.
    virtual void PushReducedFont() = 0;
    virtual void PopReducedFont() = 0;
    // The current font at another size; changes nothing when no font has been entered.
    virtual void PushResizedFont(double points) = 0;
    virtual void PopResizedFont() = 0;
    // A font that the device makes once and owns for the rest of the paint.
    virtual HFONT CachedFont(const LOGFONTW& description) = 0;

    // Narrows the clip to a rectangle, to which the origin is not added.
    virtual void PushClipRect(const RECT& rect) = 0;
    virtual void PopClipRect() = 0;
    virtual void ClearClipRects() = 0;

    virtual void OffsetOrigin(int dx, int dy) = 0;
    // Makes (x, y) fall on the device context's (0, 0).
    virtual void SetOrigin(int x, int y) = 0;

    // False when fine mode was on already; the caller then must not end it.
    virtual bool BeginFineMode() = 0;
    virtual void EndFineMode() = 0;
    virtual bool IsFineMode() const = 0;

protected:
    CDrawDevice() = default;

    virtual void PushFont(IFont* font) = 0;
    virtual void PopFont() = 0;

    bool IsFontUnderlined() const;

private:
    struct FontUseEntry
    {
        unsigned UseCount;
        IFont* Font;
        bool Underlined;
    };

    std::vector<FontUseEntry> m_fontUses;
};
}
