// The state of the device: its stacks of colours, pens, brushes, fonts and clips, its origin and its fine mode.
#include "support/draw/DCDevice.h"

#include <utility>

namespace ZERudov
{
namespace
{
// Keeps the drawing state as stacks over a device context that the caller owns: a push records
// what it replaces, and its pop goes back to that. Font pops are delayed, so the context may still
// hold an inner font until Dc() or another push settles it. Clips are stored in device coordinates
// and the origin in logical ones, which is why fine mode rescales only the origin.
template <typename Number>
Number Reduced(Number size)
{
    // Multiplies before dividing, because 5 / 6 alone is 0 for integers. 12 becomes 10, and a
    // negative font height keeps its sign: -16 becomes -13.
    return size * 5 / 6;
}
}

CDCDevice::CDCDevice(HDC dc, int zoomPercent)
    : m_dc(dc),
      m_zoomPercent(zoomPercent),
      m_pens(dc, [](const PenKey& key) { return std::apply(CreateGeometricPen, key); }),
      m_brushes(dc, [](const COLORREF& color) { return UniqueBrush(CreateSolidBrush(color)); })
{
}

// The font from before the first push is at the bottom of the stack or, once everything is popped,
// the one waiting. If no font was pushed, it is null and nothing is selected.
CDCDevice::~CDCDevice()
{
    // A font that is still selected could not be deleted.
    SelectIfOther(m_previousFonts.empty() ? m_fontToRestore : m_previousFonts.front());
}

HDC CDCDevice::Dc()
{
    // Carries out a delayed font pop. The exchange clears the waiting font, so the next call
    // selects nothing.
    SelectIfOther(std::exchange(m_fontToRestore, nullptr));
    return m_dc;
}

void CDCDevice::PushTextColor(COLORREF color)
{
    // Black leaves the current colour in force, so black pushed inside red still draws red. The
    // empty entry keeps pushes and pops paired.
    m_previousTextColors.push_back(color == kBlack ? std::nullopt : std::optional(SetTextColor(m_dc, color)));
}

void CDCDevice::PopTextColor()
{
    if (m_previousTextColors.empty())
        return;
    if (const auto previous = m_previousTextColors.back())
        SetTextColor(m_dc, *previous);
    m_previousTextColors.pop_back();
}

void CDCDevice::PushPen(const PenRecord& pen)
{
    m_pens.Push({BorderLineWidth(pen), pen.Color, pen.Style});
}

void CDCDevice::PopPen()
{
    m_pens.Pop();
}

void CDCDevice::PushSolidBrush(COLORREF color)
{
    m_brushes.Push(color);
}

void CDCDevice::PopBrush()
{
    m_brushes.Pop();
}

void CDCDevice::PushFont(IFont* font)
{
    // Through the cache, so that equal fonts of different boxes share one handle.
    LOGFONTW description{};
    const bool described = GetObjectW(GetFontHandle(font), sizeof description, &description) != 0;
    PushFontHandle(described ? CachedFont(description) : nullptr);
}

void CDCDevice::PushFontHandle(HFONT font)
{
    // After a pop the context still holds the inner font, so the waiting one is the font to go
    // back to. Popping a font and pushing the same one again thus selects nothing.
    m_previousFonts.push_back(m_fontToRestore ? std::exchange(m_fontToRestore, nullptr) : GetDcFont(m_dc));
    // Null means that the current font stays, yet the push still needs its pop.
    SelectIfOther(font ? font : m_previousFonts.back());
}

void CDCDevice::PopFont()
{
    if (m_previousFonts.empty())
        return;
    m_fontToRestore = m_previousFonts.back();
    m_previousFonts.pop_back();
}

void CDCDevice::SelectIfOther(HFONT font)
{
    if (font && font != GetDcFont(m_dc))
        SelectObject(m_dc, font);
}

// Enters a copy of the current OLE font at another size. False when there is none, or when it cannot be copied.
bool CDCDevice::EnterSizedFont(CY size)
{
    IFont* source = CurrentFont();
    if (!source)
        return false;
    SizedFont& sized = m_sizedFonts[{source, size.int64}];
    // An entry without a source is new. One whose copy failed keeps its source but has no font, so
    // the copy is not tried again.
    if (!sized.Source)
    {
        sized.Source = source;
        if (SUCCEEDED(source->Clone(sized.Font.GetAddressOf())))
            sized.Font->put_Size(size);
    }
    if (!sized.Font)
        return false;
    EnterFont(sized.Font.Get());
    return true;
}

void CDCDevice::PushReducedFont()
{
    CY size{};
    if (IFont* font = CurrentFont())
        font->get_Size(&size);

    // Without an OLE font this fails, and the font selected in the context is reduced instead.
    if (EnterSizedFont({.int64 = Reduced(size.int64)}))
        return m_sizedFontPushes.push_back(SizedFontPush::OleFont);

    // Dc() and not m_dc, so that a waiting font is selected before its description is read.
    LOGFONTW font = GetDcLogFont(Dc());
    font.lfHeight = Reduced(font.lfHeight);
    PushFontHandle(CachedFont(font));
    m_sizedFontPushes.push_back(SizedFontPush::GdiFont);
}

void CDCDevice::PopReducedFont()
{
    if (m_sizedFontPushes.empty())
        return;
    if (m_sizedFontPushes.back() == SizedFontPush::OleFont)
        LeaveFont();
    else if (m_sizedFontPushes.back() == SizedFontPush::GdiFont)
        PopFont();
    m_sizedFontPushes.pop_back();
}

void CDCDevice::PushResizedFont(double points)
{
    const bool entered = EnterSizedFont(PointsToFontSize(points));
    // A failed push is recorded too, so that its pop removes this entry and leaves the fonts
    // alone.
    m_sizedFontPushes.push_back(entered ? SizedFontPush::OleFont : SizedFontPush::Nothing);
}

void CDCDevice::PopResizedFont()
{
    PopReducedFont();
}

HFONT CDCDevice::CachedFont(const LOGFONTW& description)
{
    return m_fontCache.Get(description);
}

void CDCDevice::PushClipRect(const RECT& rect)
{
    // Clip regions are in device units, so the corners are converted with the mapping in force
    // now.
    POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    LPtoDP(m_dc, corners, std::size(corners));
    const RECT clip{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    // A nested clip can only narrow the outer one: 50 to 200 inside 0 to 100 leaves 50 to 100.
    m_clips.push_back(m_clips.empty() ? clip : Intersection(clip, m_clips.back()));
    SelectTopClip();
}

void CDCDevice::PopClipRect()
{
    if (m_clips.empty())
        return;
    m_clips.pop_back();
    SelectTopClip();
}

void CDCDevice::ClearClipRects()
{
    m_clips.clear();
    SelectTopClip();
}

void CDCDevice::SelectTopClip()
{
    // With no clips left, the null region removes clipping altogether. SelectClipRgn uses a copy,
    // so the region can be deleted on return.
    const UniqueRegion region(m_clips.empty() ? nullptr : CreateRectRgnIndirect(&m_clips.back()));
    SelectClipRgn(m_dc, region.get());
}

void CDCDevice::OffsetOrigin(int dx, int dy)
{
    // The origin is stored negated, as the amount added to coordinates: moving it by 5 from -10
    // gives -15.
    m_origin = Shifted(-dx, -dy);
}

void CDCDevice::SetOrigin(int x, int y)
{
    m_origin = {-x, -y};
}

bool CDCDevice::BeginFineMode()
{
    // False tells a nested caller that it did not start the mode. The scale is not multiplied a
    // second time.
    if (IsFineMode())
        return false;
    Mapping coarse{};
    GetWindowOrgEx(m_dc, &coarse.WindowOrigin);
    GetWindowExtEx(m_dc, &coarse.WindowExtent);
    // The extents are read before the mode changes and set after it, as fixed mapping modes ignore
    // SetWindowExtEx.
    coarse.Mode = SetMapMode(m_dc, MM_ANISOTROPIC);
    SetWindowOrgEx(m_dc, coarse.WindowOrigin.x * kFineModeFactor, coarse.WindowOrigin.y * kFineModeFactor, nullptr);
    SetWindowExtEx(m_dc, coarse.WindowExtent.cx * kFineModeFactor, coarse.WindowExtent.cy * kFineModeFactor, nullptr);
    m_origin = {m_origin.x * kFineModeFactor, m_origin.y * kFineModeFactor};
    m_coarseMapping = coarse;
    return true;
}

void CDCDevice::EndFineMode()
{
    if (!IsFineMode())
        return;
    const Mapping& coarse = *m_coarseMapping;
    SetWindowOrgEx(m_dc, coarse.WindowOrigin.x, coarse.WindowOrigin.y, nullptr);
    SetWindowExtEx(m_dc, coarse.WindowExtent.cx, coarse.WindowExtent.cy, nullptr);
    // Comes after the extents, which can be set only while the mode is still anisotropic.
    SetMapMode(m_dc, coarse.Mode);
    m_origin = {m_origin.x / kFineModeFactor, m_origin.y / kFineModeFactor};
    m_coarseMapping.reset();
}
}
