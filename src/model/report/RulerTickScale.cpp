// One stretch of a ruler: how finely its units are divided, where its ticks lie, and how it is drawn.
#include "model/report/RulerTickScale.h"

#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"
#include "platform/Handles.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
constexpr int kMaxTicks = 100000;        // Far beyond any paper, but a template may claim any length.
constexpr int kMinLabelDistance = 14;    // What a number of two digits needs.
constexpr int kHalfMarkSubdivisions = 8; // From here on, half a unit has a longer tick.
constexpr int kTickInset = 4;
constexpr int kHalfMarkInset = 2;

// `density` is the pixels that the finest division would give a tick. The steps are those of 96 pixels per inch, on
// this screen, so that a unit is divided alike on every screen.
int ChooseSubdivisions(int density, int finest)
{
    if (density < ScaleToScreen(3))
        return 1;
    if (density < ScaleToScreen(6))
        return 2;
    return density < ScaleToScreen(12) ? 5 : finest;
}
}

void RulerTickScale::Build(double rangeStart, double rangeEnd, double startInset, double endInset,
                           const CDSObject& owner)
{
    const int finest = owner.Report().RulerSubdivisions();
    const double unitLength = owner.Scale().X * owner.Designer().Settings().Zoom;
    m_subdivisions = ChooseSubdivisions(TruncateToInt(unitLength / finest), finest);
    m_length = RoundToInt((rangeEnd - rangeStart) * unitLength);
    m_labelHalfWidth = TruncateToInt(owner.Scale().X) / m_subdivisions;
    m_labelStep = TruncateToInt(ScaleToScreen(kMinLabelDistance) / unitLength) + 1;
    m_startInset = startInset;
    m_endInset = endInset;

    m_firstTick = TruncateToInt(m_subdivisions * rangeStart) + 1;
    const int endTick = std::min(TruncateToInt(m_subdivisions * rangeEnd) + 1, m_firstTick + kMaxTicks);
    m_positions.clear();
    for (int tick = m_firstTick; tick < endTick; ++tick)
        m_positions.push_back(RoundToInt((static_cast<double>(tick) / m_subdivisions - rangeStart) * unitLength));
}

void RulerTickScale::Draw(HDC dc, POINT corner, Axis axis) const
{
    // A part of the strip, from its positions along the axis and its distance from the strip's long edges.
    const auto part = [&](int from, int to, int inset = 0) {
        const int start = RulerScaleStart() + ScaleToScreen(inset);
        const int end = RulerScaleEnd() - ScaleToScreen(inset);
        return Offset(axis == Axis::X ? RECT{from, start, to, end} : RECT{start, from, end, to}, corner.x, corner.y);
    };
    const RECT strip = part(0, m_length);
    if (m_length <= 0 || !RectVisible(dc, &strip))
        return;

    const SaveDCScope state(dc);
    IntersectClipRect(dc, strip.left, strip.top, strip.right, strip.bottom);
    FillDarkFaceRect(dc, strip);
    const RECT printable = part(TruncateToInt(m_startInset), TruncateToInt(m_length - m_endInset));
    if (!IsRectEmpty(&printable))
        FillRect(dc, &printable, GetSysColorBrush(COLOR_WINDOW));

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // Only a number near an end can run past it; moved inside the strip, it hides the ticks under its text.
    struct MovedNumber
    {
        size_t Index;
        int Shift;
        int From;
        int To;
    };
    std::vector<MovedNumber> moved;
    for (size_t index = 0; index < m_positions.size(); ++index)
    {
        const int tick = m_firstTick + static_cast<int>(index);
        const int position = m_positions[index];
        if (!IsNumbered(tick) || (position - m_labelHalfWidth >= 0 && position + m_labelHalfWidth <= m_length))
            continue;
        const std::wstring number = std::to_wstring(tick / m_subdivisions);
        SIZE extent{};
        GetTextExtentPoint32W(dc, number.c_str(), static_cast<int>(number.size()), &extent);
        const int length = axis == Axis::X ? extent.cx : extent.cy;
        if (const int shift = NumberShift(position, length); shift != 0)
            moved.push_back({index, shift, position + shift - length / 2, position + shift - length / 2 + length});
    }

    for (size_t index = 0; index < m_positions.size(); ++index)
    {
        const int tick = m_firstTick + static_cast<int>(index);
        const int position = m_positions[index];
        if (IsNumbered(tick))
        {
            const auto number = std::ranges::find(moved, index, &MovedNumber::Index);
            const int centre = position + (number != moved.end() ? number->Shift : 0);
            RECT label = part(centre - m_labelHalfWidth + 1, centre + m_labelHalfWidth);
            if (RectVisible(dc, &label))
                DrawTextW(dc, std::to_wstring(tick / m_subdivisions).c_str(), -1, &label,
                          DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            continue;
        }
        if (std::ranges::any_of(
                moved, [&](const MovedNumber& number) { return number.From <= position && position < number.To; }))
            continue;
        const bool half = m_subdivisions >= kHalfMarkSubdivisions && tick % (m_subdivisions / 2) == 0;
        const RECT line = part(position, position + 1, half ? kHalfMarkInset : kTickInset);
        if (RectVisible(dc, &line))
            FillRect(dc, &line, GetSysColorBrush(COLOR_3DDKSHADOW));
    }
}

bool RulerTickScale::IsNumbered(int tick) const
{
    return tick % m_subdivisions == 0 && tick / m_subdivisions % m_labelStep == 0;
}

int RulerTickScale::NumberShift(int position, int length) const
{
    const int from = position - length / 2;
    const int to = from + length;
    if (to > m_length)
        return std::max(m_length - to, -from);
    return std::max(-from, 0);
}
}
