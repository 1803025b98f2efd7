// The caption strip of a band.
#include "model/bands/DSBandObject.h"

#include "model/core/DesignSite.h"
#include "platform/Handles.h"
#include "support/draw/Geometry.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
constexpr int kCaptionHeight = 18;
constexpr int kExpandBoxSize = 11;
constexpr int kExpandBoxLeft = 4;
constexpr int kNestedExpandBoxLeft = 28;
constexpr int kTextGap = 8;
}

int CDSBandObject::GetCaptionHeight() const
{
    return Designer().IsPageDesign() ? 0 : ScaleToScreen(kCaptionHeight);
}

RECT CDSBandObject::GetCaptionRect() const
{
    return RectAt(0, GetBandTop(), RectWidth(Designer().BandContainer().Area()), GetCaptionHeight());
}

RECT CDSBandObject::GetBandRect() const
{
    RECT rect = GetCaptionRect();
    rect.bottom = rect.top + GetBandHeight();
    return rect;
}

RECT CDSBandObject::GetExpandBoxRect() const
{
    RECT area = GetCaptionRect();
    area.left = ScaleToScreen(IsNestedBand ? kNestedExpandBoxLeft : kExpandBoxLeft);
    area.right = area.left + ScaleToScreen(kExpandBoxSize);
    return CenterExpandBox(area);
}

std::wstring CDSBandObject::GetCaptionText() const
{
    return Name.empty() ? GetTypeDisplayName() : GetTypeDisplayName() + L':' + Name;
}

void CDSBandObject::DrawCaption(HDC dc) const
{
    RECT rect = GetCaptionRect();
    if (IsRectEmpty(&rect))
        return;

    if (IsSelected())
    {
        FillRectWithColor(dc, rect, GetSysColor(COLOR_ACTIVECAPTION));
    }
    else
    {
        FillHorzBarBackground(dc, rect);
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_TOP);
    }
    const RECT box = GetExpandBoxRect();
    DrawExpandBox(dc, box, true, Expanded, IsSelected());

    const SaveDCScope state(dc);
    SetTextColor(dc, GetSysColor(IsSelected() ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    rect.left = box.right + ScaleToScreen(kTextGap);
    DrawTextW(dc, GetCaptionText().c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

bool CDSBandObject::OnCaptionClick(POINT point)
{
    if (!Contains(GetCaptionRect(), point))
        return false;

    if (Contains(GetExpandBoxRect(), point))
    {
        Expanded = !Expanded;
        Designer().UpdateLayout();
    }
    else if (!IsSelected())
    {
        Select();
    }
    return true;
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
