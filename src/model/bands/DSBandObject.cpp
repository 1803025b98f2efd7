// The caption strip of a band.
#include "model/bands/DSBandObject.h"

#include "model/core/DesignSite.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
bool CDSBandObject::IsCaptionShown() const
{
    return !Designer().IsPageDesign();
}

std::wstring CDSBandObject::GetCaptionText() const
{
    return Name.empty() ? GetTypeDisplayName() : GetTypeDisplayName() + L':' + Name;
}

void CDSBandObject::ToggleExpanded()
{
    Expanded = !Expanded;
    Designer().UpdateLayout();
}

void CDSBandObject::Rename(const std::wstring& name)
{
    CDSObject::Rename(name);
    Designer().BandContainer().RepaintCaptions();
}

void CDSBandObject::OnSelectStateChanged()
{
    Designer().BandContainer().RepaintCaption(*this);
}

RECT CenterExpandBox(const RECT& area)
{
    const int size = ScaleToScreen(kExpandBoxSize);
    return RectAt((area.left + area.right - size) / 2, (area.top + area.bottom - size) / 2, size, size);
}

void DrawExpandBox(HDC dc, const RECT& box, bool enabled, bool expanded, bool selected)
{
    constexpr int kInset = 2;
    const int inset = ScaleToScreen(kInset);
    const HBRUSH brush = GetSysColorBrush(!enabled   ? COLOR_GRAYTEXT
                                          : selected ? COLOR_HIGHLIGHTTEXT
                                                     : COLOR_WINDOWTEXT);
    const POINT center = RectCenter(box);
    const RECT across{box.left + inset, center.y, box.right - inset, center.y + 1};
    const RECT down{center.x, box.top + inset, center.x + 1, box.bottom - inset};

    FrameRect(dc, &box, brush);
    FillRect(dc, &across, brush);
    if (!expanded)
        FillRect(dc, &down, brush);
}
}
