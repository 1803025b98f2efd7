// What the band container paints: the captions of normal design, and the paper of page design.
#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandCaptions.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/layout/EdgeDrag.h"
#include "designer/window/DesignerWnd.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/bands/DSSectionBase.h"
#include "model/report/DSReport.h"
#include "support/draw/BufferedPaint.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/Pictures.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
constexpr COLORREF kMarginLineColor = RGB(172, 169, 168);
constexpr COLORREF kSectionLineColor = RGB(160, 128, 128);

// In pixels at 100 %.
RECT GetPrintableRect(const CDSReport& report)
{
    const PageSettings& page = report.Page;
    return {page.LeftMargin.Pixels, page.TopMargin.Pixels, page.PageWidth().Pixels - page.RightMargin.Pixels,
            report.DividedPageLength() - page.BottomMargin.Pixels};
}

void DrawWatermark(HDC dc, const CDSReport& report)
{
    constexpr int kExtent = 1000;
    const int zoomed = std::max(report.Designer().Settings().Zoomed(kExtent), 1);
    const SaveDCScope state(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kExtent, kExtent, nullptr);
    SetViewportExtEx(dc, zoomed, zoomed, nullptr);
    DrawPictureOnDC(dc, report.Watermark, GetPrintableRect(report),
                    {.Alignment = report.WatermarkAlignment, .SizeMode = report.WatermarkSizeMode});
}

void DrawLine(HDC dc, POINT from, POINT to)
{
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}
}

void CBandContainerWnd::OnPaint(HDC dc)
{
    const BufferedPaint buffer(dc);
    if (m_bands.empty())
        FillDarkFaceRect(buffer, buffer.Area());
    else if (m_designer.IsPageDesign())
        PaintPage(buffer);
    else
        PaintCaptions(buffer, buffer.Area());
}

void CBandContainerWnd::PaintCaptions(HDC dc, const RECT& area) const
{
    FillFaceRect(dc, area);
    const SelectScope font(dc, GetInterfaceFont());
    for (const CDSBandObject* band : Bands())
    {
        const RECT caption = CaptionRect(*band);
        if (!band->IsKindOf(ClassId::FloatSection) && RectVisible(dc, &caption))
            DrawCaption(dc, *band);
    }

    RECT rim = ClientRect();
    rim.top = rim.bottom - BottomRimHeight();
    FillDarkFaceRect(dc, rim);
    if (const CDSDetailGrid* const grid = DetailGridOf(*m_designer.Report()))
        PaintBesideGridBands(dc, *grid);
}

void CBandContainerWnd::PaintPage(HDC dc) const
{
    const CDSReport& report = *m_designer.Report();
    const RECT paper = ClientRect();
    RECT area{};
    GetClipBox(dc, &area);
    FillRectWithColor(dc, area, kWhite);
    if (const EnginePicture& picture = report.BackgroundPicture())
        DrawPictureOnDC(dc, picture, paper, {.Alignment = QVPictureAlignment::TopLeft});
    else if (report.Watermark)
        DrawWatermark(dc, report);
    PaintPageLines(dc);
}

void CBandContainerWnd::PaintPageLines(HDC dc) const
{
    const SaveDCScope state(dc);
    SetBkMode(dc, TRANSPARENT);
    const auto [width, height] = RectSize(ClientRect());
    if (m_designer.Settings().HasOption(qvdoShowMarginLine))
    {
        const UniquePen pen(CreatePen(PS_DASHDOT, 1, kMarginLineColor));
        const SelectScope selection(dc, pen.get());
        const auto line = [&](MarginLinePart part) { return MarginLinePosition(*m_designer.Report(), part); };
        for (const int y : {line(MarginLinePart::Top), line(MarginLinePart::Bottom)})
            DrawLine(dc, {0, y}, {width, y});
        for (const int x : {line(MarginLinePart::Left) - 1, line(MarginLinePart::Right)})
            DrawLine(dc, {x, 0}, {x, height});
    }
    if (m_designer.Settings().HasOption(qvdoShowSectionLine) && !m_designer.Settings().ViewFloatSection)
    {
        const UniquePen pen(CreatePen(PS_DOT, 1, kSectionLineColor));
        const SelectScope selection(dc, pen.get());
        for (const CDSSectionBase* band : Sections())
        {
            const RECT bounds = BandWindowOf(*band).Bounds();
            for (const int y : {bounds.top, bounds.bottom})
                DrawLine(dc, {0, y}, {width, y});
        }
    }
}
}
