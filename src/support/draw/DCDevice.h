// The drawing device over a Windows device context. It lives for one paint and reuses its pens, brushes and fonts.
#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "support/draw/DrawDevice.h"
#include "support/draw/GdiObjects.h"
#include "support/draw/OleFont.h"

namespace ZERudov
{
class CDCDevice final : public CDrawDevice
{
public:
    // The caller owns the device context and sets its mapping and background mode; `zoomPercent` tells the device
    // how that mapping scales.
    explicit CDCDevice(HDC dc, int zoomPercent = 100);
    ~CDCDevice() override;

    HDC Dc() override;

    void DrawRect(const RECT& rect) override;
    void FrameRect(const RECT& rect) override;
    void DrawRoundRect(const RECT& rect, int cornerWidth, int cornerHeight) override;
    void FrameRoundRect(const RECT& rect, int cornerWidth, int cornerHeight) override;
    void DrawEllipse(const RECT& rect) override;
    void FrameEllipse(const RECT& rect) override;
    void DrawPie(int centerX, int centerY, int radius, double start, double end) override;
    void FramePie(int centerX, int centerY, int radius, double start, double end) override;
    void DrawArc(int centerX, int centerY, int radius, double start, double end) override;
    void DrawEllipticArc(const RECT& rect, double start, double end, bool closeToCenter, bool fill,
                         bool clockwise) override;
    void BezierTo(POINT control1, POINT control2, POINT end) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRectNotWhite(const RECT& rect, COLORREF color) override;
    void FillSolidRect(const RECT& rect, COLORREF color) override;
    void SetPixel(double x, double y, COLORREF color) override;

    void BeginPath() override;
    void CloseFigure() override;
    void EndPath() override;
    void StrokePath() override;
    void FillPath() override;
    void StrokeAndFillPath() override;

    void DrawRectLines(const RECT& rect, const PenRecord& pen, int sides) override;
    void DrawHLine(int y, int x1, int x2, const PenRecord& pen) override;
    void DrawVLine(int x, int y1, int y2, const PenRecord& pen) override;
    void DrawBorders(const RECT& rect, int sides, const PenRecord& pen) override;
    void DrawHBorderLine(int y, int x1, int x2, const PenRecord& pen) override;
    void DrawVBorderLine(int x, int y1, int y2, const PenRecord& pen) override;

    void DrawTextAt(std::wstring_view text, int x, int y) override;
    void TextOutRotated(std::wstring_view text, int x, int y, double angle) override;
    void DrawTextInRect(std::wstring_view text, const RECT& rect, const TextFormatInfo& format) override;
    void DrawLayoutText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format,
                        bool endsParagraph) override;
    void DrawOrientedText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format) override;
    void DrawRotatedText(std::wstring_view text, const RECT& rect, const TextFormatInfo& format) override;
    size_t DrawMarkupText(MarkupSource& source, const RECT& rect, bool endsParagraph) override;
    void DrawRichText(const RECT& rect, int first, int last) override;
    void DrawPicture(const EnginePicture& picture, const RECT& rect, const PictureStyle& style) override;

    void PushTextColor(COLORREF color) override;
    void PopTextColor() override;
    void PushPen(const PenRecord& pen) override;
    void PopPen() override;
    void PushSolidBrush(COLORREF color) override;
    void PopBrush() override;
    void PushReducedFont() override;
    void PopReducedFont() override;
    void PushResizedFont(double points) override;
    void PopResizedFont() override;
    HFONT CachedFont(const LOGFONTW& description) override;

    void PushClipRect(const RECT& rect) override;
    void PopClipRect() override;
    void ClearClipRects() override;

    void OffsetOrigin(int dx, int dy) override;
    void SetOrigin(int x, int y) override;

    bool BeginFineMode() override;
    void EndFineMode() override;
    bool IsFineMode() const override { return m_coarseMapping.has_value(); }

private:
    using PenKey = std::tuple<int, COLORREF, QVPenStyle>;

    struct Mapping
    {
        int Mode;
        POINT WindowOrigin;
        SIZE WindowExtent;
    };

    // What the push of a reduced or resized font did, so that its pop undoes just that.
    enum class SizedFontPush
    {
        Nothing,
        OleFont,
        GdiFont,
    };

    struct SizedFont
    {
        ComPtr<IFont> Source; // Held so that its address is not given to another font during the paint.
        ComPtr<IFont> Font;
    };

    void PushFont(IFont* font) override;
    void PopFont() override;
    void PushFontHandle(HFONT font);
    void SelectIfOther(HFONT font);
    bool EnterSizedFont(CY size);

    POINT Shifted(int x, int y) const { return {x + m_origin.x, y + m_origin.y}; }
    RECT Shifted(const RECT& rect) const { return Offset(rect, m_origin.x, m_origin.y); }
    void StrokeLine(POINT from, POINT to, const PenRecord& pen);
    bool FillsBorderLines(const PenRecord& pen) const;
    int KeepBeforeEnd(int start, const PenRecord& pen, LONG POINT::* axis) const;
    void DrawBorderStrip(POINT from, POINT to, bool horizontal, const PenRecord& pen);
    void SelectTopClip();

    HDC m_dc;
    int m_zoomPercent;
    POINT m_origin{};
    std::optional<Mapping> m_coarseMapping;
    ToolStack<PenKey, UniquePen> m_pens;
    ToolStack<COLORREF, UniqueBrush> m_brushes;
    std::vector<std::optional<COLORREF>> m_previousTextColors;
    std::vector<RECT> m_clips; // In device coordinates.
    FontCache m_fontCache;
    std::map<std::pair<IFont*, LONGLONG>, SizedFont> m_sizedFonts;
    std::vector<SizedFontPush> m_sizedFontPushes;
    std::vector<HFONT> m_previousFonts;
    // Selecting a font costs more than drawing a short text, and the next box mostly wants the one that the last box
    // left. So the font that a pop goes back to waits here until the device context is needed.
    HFONT m_fontToRestore = nullptr;
};
}
