// Reads bitmaps into memory and searches them.
#include "kit/Image.h"

#include <cstdlib>
#include <filesystem>

#include "platform/com/HResult.h"
#include "platform/window/Screenshot.h"

namespace QVTest
{
namespace
{
// Turns bitmaps and windows into pixel arrays that tests can count, compare and save. An Image
// copies its pixels once, so later drawing on a Canvas does not change a snapshot taken before.
// The counts and bounds all come from one scan, which looks either for a colour or for everything
// but that colour.
BITMAPINFO TopDownFormat(int width, int height)
{
    // The negative height puts the top row first in memory, so that y * width + x finds a pixel
    // without flipping.
    return {{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
}

UniqueBitmap CreateTrueColorBitmap(int width, int height)
{
    const BITMAPINFO format = TopDownFormat(width, height);
    void* bits = nullptr;
    return UniqueBitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
}
}

Image::Image(HBITMAP bitmap)
{
    BITMAP description{};
    if (!GetObjectW(bitmap, sizeof description, &description))
        throw HResultError(E_HANDLE);
    m_width = description.bmWidth;
    m_height = description.bmHeight;
    m_pixels.resize(static_cast<size_t>(m_width) * m_height);

    BITMAPINFO format = TopDownFormat(m_width, m_height);
    // GDI may still hold drawing calls in its batch; they have to reach the bitmap before its bits
    // are read.
    GdiFlush();
    if (!GetDIBits(ClientDC(nullptr), bitmap, 0, m_height, m_pixels.data(), &format, DIB_RGB_COLORS))
        ThrowLastError();
    // The fourth byte carries no colour and may differ between sources. Clearing it lets the
    // comparison of two images depend on colours alone.
    for (DWORD& pixel : m_pixels)
        pixel &= 0xFFFFFF;
}

Image Image::OfWindow(HWND window)
{
    return Image(TakeScreenshot(window).get());
}

COLORREF Image::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    const DWORD pixel = m_pixels[static_cast<size_t>(y) * m_width + x];
    // The array holds red in the high byte, a COLORREF in the low one: the pixel 0x112233 becomes
    // 0x332211.
    return RGB(pixel >> 16, pixel >> 8, pixel);
}

Image::Matches Image::Scan(const RECT& area, COLORREF color, bool equal) const
{
    Matches found;
    for (LONG y = std::max(area.top, 0L); y < std::min<LONG>(area.bottom, m_height); ++y)
    {
        for (LONG x = std::max(area.left, 0L); x < std::min<LONG>(area.right, m_width); ++x)
        {
            if ((At(x, y) == color) != equal)
                continue;
            // Right and bottom lie one past the last match, as usual for a RECT. Matches at (3,5)
            // and then (1,7) give {3,5,4,6} and then {1,5,4,8}. Rows are visited downwards, so the
            // first match fixes the top.
            const RECT before = found.Count++ == 0 ? RECT{x, y, x, y} : found.Bounds;
            found.Bounds = {std::min(before.left, x), before.top, std::max(before.right, x + 1), y + 1};
        }
    }
    return found;
}

int Image::Count(COLORREF color, const RECT& area) const
{
    return Scan(area, color, true).Count;
}

int Image::CountInk(const RECT& area, COLORREF background) const
{
    return Scan(area, background, false).Count;
}

RECT Image::InkBounds(const RECT& area, COLORREF background) const
{
    return Scan(area, background, false).Bounds;
}

RECT Image::BoundsOf(COLORREF color, const RECT& area) const
{
    return Scan(area, color, true).Bounds;
}

void Image::SavePng(const std::wstring& path) const
{
    const UniqueBitmap bitmap = CreateTrueColorBitmap(m_width, m_height);
    const BITMAPINFO format = TopDownFormat(m_width, m_height);
    SetDIBits(nullptr, bitmap.get(), 0, m_height, m_pixels.data(), &format, DIB_RGB_COLORS);
    // Wine shows the Unix root as drive Z:, so /tmp/a.png becomes Z:/tmp/a.png.
    QVPlatform::SavePng(bitmap.get(), path.starts_with(L'/') ? L"Z:" + path : path);
}

void Image::Keep(const std::wstring& name) const
{
    const wchar_t* const folder = _wgetenv(L"QV_SCREENSHOTS");
    if (!folder)
        return;
    // A folder that is not there yet would fail the test that only wanted to show itself.
    const std::wstring path = std::wstring(folder).starts_with(L'/') ? L"Z:" + std::wstring(folder) : folder;
    std::filesystem::create_directories(path);
    // SavePng puts the drive in front itself, so it gets the folder as the environment names it.
    SavePng(folder + (L'/' + name) + L".png");
}

Canvas::Canvas(int width, int height, COLORREF background)
    : m_bitmap(CreateTrueColorBitmap(width, height)), m_dc(CreateCompatibleDC(nullptr))
{
    // The bitmap is declared before the device context and so outlives it; it is not deleted while
    // still selected.
    SelectObject(Dc(), m_bitmap.get());
    const RECT all{0, 0, width, height};
    FillRect(Dc(), &all, UniqueBrush(CreateSolidBrush(background)).get());
}
}
