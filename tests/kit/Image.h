// Pixels to make assertions on: a canvas to draw into, and a snapshot of a canvas, a bitmap or a window.
#pragma once

#include <string>
#include <vector>

#include "platform/Handles.h"
#include "support/draw/PenRecord.h"

namespace QVTest
{
using namespace QVPlatform;

using ZERudov::kWhite;

// "Ink" is every pixel that differs from the background. Areas are cut to the image.
class Image
{
public:
    explicit Image(HBITMAP bitmap);
    // The whole window, frame included.
    static Image OfWindow(HWND window);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    RECT Bounds() const { return {0, 0, m_width, m_height}; }
    // CLR_INVALID outside the image.
    COLORREF At(int x, int y) const;

    int Count(COLORREF color) const { return Count(color, Bounds()); }
    int Count(COLORREF color, const RECT& area) const;
    int CountInk(COLORREF background = kWhite) const { return CountInk(Bounds(), background); }
    int CountInk(const RECT& area, COLORREF background = kWhite) const;
    // The smallest rectangle round the ink, or round the pixels of one colour; all zero when there are none.
    RECT InkBounds(COLORREF background = kWhite) const { return InkBounds(Bounds(), background); }
    RECT InkBounds(const RECT& area, COLORREF background = kWhite) const;
    RECT BoundsOf(COLORREF color) const { return BoundsOf(color, Bounds()); }
    RECT BoundsOf(COLORREF color, const RECT& area) const;

    // Takes a Windows or a Unix path.
    void SavePng(const std::wstring& path) const;
    // Saves NAME.png for people to look at, when the environment names a folder for that in QV_SCREENSHOTS.
    void Keep(const std::wstring& name) const;

    bool operator==(const Image&) const = default;

private:
    struct Matches
    {
        int Count = 0;
        RECT Bounds{};
    };
    Matches Scan(const RECT& area, COLORREF color, bool equal) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<DWORD> m_pixels;
};

// A memory device context over a filled true-colour bitmap.
class Canvas
{
public:
    Canvas(int width, int height, COLORREF background = kWhite);

    HDC Dc() const { return m_dc.get(); }
    Image Snapshot() const { return Image(m_bitmap.get()); }

private:
    UniqueBitmap m_bitmap;
    UniqueDC m_dc;
};
}
