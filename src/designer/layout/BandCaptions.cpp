// The captions of the bands and the heights that the bands take in the band container.
#include "designer/layout/BandCaptions.h"

#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/layout/ExpandBox.h"
#include "designer/window/DesignerWnd.h"
#include "grids/detail/DSDetailChildSection.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/bands/DSSectionBase.h"
#include "model/report/DSReport.h"
#include "model/report/RulerTickScale.h"
#include "platform/Handles.h"
#include "support/draw/Geometry.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
constexpr int kCaptionHeight = 18;
constexpr int kExpandBoxLeft = 4;
constexpr int kNestedExpandBoxLeft = 28;
constexpr int kTextGap = 8;

CBandContainerWnd& ContainerOf(const CDSBandObject& band)
{
    return DesignerWindowOf(band).BandContainer();
}

// Where the band's window starts down; empty before the container first lists the band.
int WindowTop(const CDSBandObject& band)
{
    const BandWindowView* const view = ContainerOf(band).FindView(band);
    return view ? view->Bounds().top : 0;
}
}

int CaptionHeight(const CDSBandObject& band)
{
    if (!band.IsCaptionShown())
        return 0;
    return band.HasBandWindow() ? ScaleToScreen(kCaptionHeight) : ContainerOf(band).ToolbarStripHeight();
}

int BandHeight(const CDSBandObject& band)
{
    if (band.IsKindOf(ClassId::FloatSection))
        return 0;
    if (!band.HasBandWindow())
    {
        const auto& grid = static_cast<const CDSDetailGrid&>(band);
        return CaptionHeight(grid) + (grid.IsColumnRulerShown() ? RulerThickness() : 0);
    }
    const auto& section = static_cast<const CDSSectionBase&>(band);
    return CaptionHeight(section) +
           (section.IsContentVisible() ? section.Designer().Settings().Zoomed(section.Height.Pixels) : 0);
}

int BandTop(const CDSBandObject& band)
{
    return WindowTop(band) - CaptionHeight(band);
}

RECT CaptionRect(const CDSBandObject& band)
{
    return RectAt(0, BandTop(band), RectWidth(ContainerOf(band).ClientRect()), CaptionHeight(band));
}

RECT ExpandBoxRect(const CDSBandObject& band)
{
    RECT area = CaptionRect(band);
    area.left = ScaleToScreen(band.IsNestedBand ? kNestedExpandBoxLeft : kExpandBoxLeft);
    area.right = area.left + ScaleToScreen(kExpandBoxSize);
    return CenterExpandBox(area);
}

void DrawCaption(HDC dc, const CDSBandObject& band)
{
    RECT rect = CaptionRect(band);
    if (IsRectEmpty(&rect))
        return;

    if (band.IsSelected())
    {
        FillRectWithColor(dc, rect, GetSysColor(COLOR_ACTIVECAPTION));
    }
    else
    {
        FillHorzBarBackground(dc, rect);
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_TOP);
    }
    const RECT box = ExpandBoxRect(band);
    DrawExpandBox(dc, box, true, band.Expanded, band.IsSelected());

    const SaveDCScope state(dc);
    SetTextColor(dc, GetSysColor(band.IsSelected() ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkMode(dc, TRANSPARENT);
    rect.left = box.right + ScaleToScreen(kTextGap);
    DrawTextW(dc, band.GetCaptionText().c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

bool ClickCaption(CDSBandObject& band, POINT point)
{
    if (!Contains(CaptionRect(band), point))
        return false;

    if (Contains(ExpandBoxRect(band), point))
        band.ToggleExpanded();
    else if (!band.IsSelected())
        band.Select();
    return true;
}

void PaintBesideGridBands(HDC dc, const CDSDetailGrid& grid)
{
    const int right = ContainerOf(grid).ClientRect().right;
    const auto fillBeside = [&](const BandWindowView* view) {
        if (!view || !view->IsShown())
            return;
        const RECT bounds = view->Bounds();
        const RECT strip{bounds.right, bounds.top, right, bounds.bottom};
        FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNFACE));
    };

    for (const CDSDetailChildSectionBase* band : grid.Bands())
    {
        if (band->GetPageColumnWidth() < grid.Report().DesignWidth())
            fillBeside(BandViewOf(*band));
    }
    fillBeside(ColumnRulerViewOf(grid));
}
}
