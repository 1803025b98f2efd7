// The state of the device: its stacks of colours, pens, brushes, fonts and clips, its origin and its fine mode.
#include "support/draw/DCDevice.h"

namespace ZERudov
{
namespace
{
template <typename Number>
Number Reduced(Number size)
{
    return size * 5 / 6;
}
}

CDCDevice::CDCDevice(HDC dc, int zoomPercent)
    : m_dc(dc),
      m_zoomPercent(zoomPercent),
      m_pens(dc, [](const PenKey& key) { return std::apply(CreateGeometricPen, key); }),
      m_brushes(dc, [](const COLORREF& color) { return UniqueBrush(CreateSolidBrush(color)); }),
      m_initialFont(GetDcFont(dc))
{
}

CDCDevice::~CDCDevice()
{
    // A font that is still selected could not be deleted.
    if (m_fontSelections.empty() && m_sizedFontEntries.empty())
        return;
    while (!m_fontSelections.empty())
        m_fontSelections.pop_back();
    SelectObject(m_dc, m_initialFont);
}

void CDCDevice::PushTextColor(COLORREF color)
{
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
    m_fontSelections.emplace_back(m_dc, font);
}

void CDCDevice::PopFont()
{
    if (!m_fontSelections.empty())
        m_fontSelections.pop_back();
}

// Enters a copy of the current OLE font at another size. False when there is none, or when it cannot be copied.
bool CDCDevice::EnterSizedFont(CY size)
{
    IFont* source = CurrentFont();
    if (!source)
        return false;
    SizedFont& sized = m_sizedFonts[{source, size.int64}];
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

    SizedFontEntry entry{.Entered = EnterSizedFont({.int64 = Reduced(size.int64)})};
    if (!entry.Entered)
    {
        LOGFONTW font = GetDcLogFont(m_dc);
        font.lfHeight = Reduced(font.lfHeight);
        entry.Previous = SelectObject(m_dc, CachedFont(font));
    }
    m_sizedFontEntries.push_back(entry);
}

void CDCDevice::PopReducedFont()
{
    if (m_sizedFontEntries.empty())
        return;
    const SizedFontEntry entry = m_sizedFontEntries.back();
    m_sizedFontEntries.pop_back();
    if (entry.Entered)
        LeaveFont();
    else if (entry.Previous)
        SelectObject(m_dc, entry.Previous);
}

void CDCDevice::PushResizedFont(double points)
{
    m_sizedFontEntries.push_back({.Entered = EnterSizedFont(PointsToFontSize(points))});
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
    POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    LPtoDP(m_dc, corners, std::size(corners));
    const RECT clip{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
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
    const UniqueRegion region(m_clips.empty() ? nullptr : CreateRectRgnIndirect(&m_clips.back()));
    SelectClipRgn(m_dc, region.get());
}

void CDCDevice::OffsetOrigin(int dx, int dy)
{
    m_origin = Shifted(-dx, -dy);
}

void CDCDevice::SetOrigin(int x, int y)
{
    m_origin = {-x, -y};
}

bool CDCDevice::BeginFineMode()
{
    if (IsFineMode())
        return false;
    Mapping coarse{};
    GetWindowOrgEx(m_dc, &coarse.WindowOrigin);
    GetWindowExtEx(m_dc, &coarse.WindowExtent);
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
    SetMapMode(m_dc, coarse.Mode);
    m_origin = {m_origin.x / kFineModeFactor, m_origin.y / kFineModeFactor};
    m_coarseMapping.reset();
}
}
