// One stretch of a ruler: how finely its units are divided, where its ticks lie, and how it is drawn.
#pragma once

#include <vector>

#include "model/core/GeometryPair.h"
#include "platform/Win32.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
class CDSObject;

// The thickness of a ruler, and the part of it that the scale takes, on this screen.
inline int RulerThickness()
{
    return ScaleToScreen(24);
}
inline int RulerScaleStart()
{
    return ScaleToScreen(6);
}
inline int RulerScaleEnd()
{
    return ScaleToScreen(18);
}

class RulerTickScale
{
public:
    // The range is in report units. The insets are the pixels at either end that lie in a margin. Unit and zoom are
    // those of the owner's report.
    void Build(double rangeStart, double rangeEnd, double startInset, double endInset, const CDSObject& owner);

    int Subdivisions() const { return m_subdivisions; }
    // Ticks are numbered in subdivisions from 0.
    int FirstTick() const { return m_firstTick; }
    // In zoomed pixels from the start of the strip.
    const std::vector<int>& TickPositions() const { return m_positions; }

    // The corner is that of the whole ruler strip. The numbers are written in the selected font.
    void DrawHorizontal(HDC dc, int x, int y) const { Draw(dc, {x, y}, Axis::X); }
    void DrawVertical(HDC dc, int x, int y) const { Draw(dc, {x, y}, Axis::Y); }

private:
    void Draw(HDC dc, POINT corner, Axis axis) const;
    bool IsNumbered(int tick) const;
    // How far the text of a number, `length` pixels along the strip, moves from the middle of its tick to lie inside
    // the strip, so that the number at either end shows whole.
    int NumberShift(int position, int length) const;

    int m_subdivisions = 1;
    int m_firstTick = 0;
    int m_length = 0;
    int m_labelHalfWidth = 0;
    int m_labelStep = 1; // In units.
    double m_startInset = 0;
    double m_endInset = 0;
    std::vector<int> m_positions;
};
}
