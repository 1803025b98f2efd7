// The order of the bands, and where their windows go in normal and in page design.
#include "designer/layout/BandPlacement.h"

#include <ranges>

#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandCaptions.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/window/DesignerWnd.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/groups/DSGroup.h"
#include "grids/groups/DSGroupSection.h"
#include "model/bands/DSFloatSection.h"
#include "model/bands/ReportBands.h"
#include "model/report/DSReport.h"
#include "model/report/RulerTickScale.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
// Right of the text of the grid's caption.
constexpr int kToolbarLeft = 90;

// Where a band's window starts across: at the left margin on the page.
int WindowLeft(const CDSBandObject& band)
{
    const DesignSite& designer = band.Designer();
    return designer.IsPageDesign() ? designer.Settings().Zoomed(band.Report().Page.LeftMargin.Pixels) : 0;
}

// The cells are laid out before the window moves: the window's change of size leaves them, because a failure of
// their layout must reach the caller, where the window's procedure would show it and go on with half of them.
void PlaceSectionWindow(CDSSectionBase& section, int top)
{
    const DesignSite& designer = section.Designer();
    const int left = WindowLeft(section);
    const bool shown = section.IsContentVisible() && !designer.Settings().ViewFloatSection;
    section.UpdateCellRectIfLaidOut(true);
    if (BandWindowView* const view = BandViewOf(section))
    {
        view->Place(RectAt(left, top + CaptionHeight(section), designer.Settings().Zoomed(section.GetWindowWidth()),
                           designer.Settings().Zoomed(section.Height.Pixels)),
                    shown, false);
    }
}

void PlaceColumnRuler(CDSDetailGrid& grid, int top)
{
    const int left = WindowLeft(grid);
    if (BandWindowView* const view = ColumnRulerViewOf(grid))
    {
        view->Place(RectAt(left, top + CaptionHeight(grid),
                           grid.Designer().Settings().Zoomed(grid.GetPageColumnWidth()), RulerThickness()),
                    grid.IsColumnRulerShown(), false);
    }
}

// Moves, shows or hides the band's window for a caption at `top`.
void PlaceBandWindow(CDSBandObject& band, int top)
{
    if (band.HasBandWindow())
        PlaceSectionWindow(static_cast<CDSSectionBase&>(band), top);
    else
        PlaceColumnRuler(static_cast<CDSDetailGrid&>(band), top);
}

// Answers where the next band starts.
int PlaceBelow(CDSBandObject& band, int top)
{
    PlaceBandWindow(band, top);
    return top + BandHeight(band);
}

// Answers where the band starts.
int PlaceAbove(CDSBandObject& band, int bottom)
{
    const int top = bottom - BandHeight(band);
    PlaceBandWindow(band, top);
    return top;
}

bool FillsWithBlankRows(const CDSDetailGrid& grid)
{
    return grid.AppendBlankRow && !grid.Groups.IsEmpty() && grid.ColumnContent().RowsPerPage > grid.Groups.Count();
}

// The rows of a page that neither the content band nor a group's footer takes.
int CountBlankRows(const CDSDetailGrid& grid)
{
    const auto takesRow = [](const CDSGroup* group) { return !group->Footer().AppendBlankRowExclude; };
    return grid.ColumnContent().RowsPerPage - 1 - static_cast<int>(std::ranges::count_if(grid.Groups, takesRow));
}

// On the page the toolbar and the ruler are hidden until the user asks for them, and then go where there is room.
void PlaceGridTools(CDSDetailGrid& grid, int top, BandPlacement& placement)
{
    const DesignSite& designer = grid.Designer();
    const int left =
        designer.Settings().Zoomed(grid.Report().Page.LeftMargin.Pixels) + GetBorderInsets(grid.Border).left;
    placement.GridToolbar = {left, top};
    const bool hasToolbar = designer.Settings().HasOption(qvdoShowDetailGridToolbar);
    PlaceBandWindow(grid, hasToolbar ? top + DesignerWindowOf(grid).BandContainer().ToolbarStripHeight() : top);
}

// Answers the bottom of the grid's last band.
int PlaceGridOnPage(CDSDetailGrid& grid, int top, BandPlacement& placement)
{
    const bool titleAfterGroups =
        !grid.Groups.IsEmpty() && grid.ColumnTitle().RepeatStyle == QVRepeatStyle::OnGroupHeader;
    int y = top + GetBorderInsets(grid.Border).top;
    if (!titleAfterGroups)
        y = PlaceBelow(grid.ColumnTitle(), y);
    for (CDSGroup* group : grid.Groups)
        y = PlaceBelow(group->Header(), y);
    if (titleAfterGroups)
        y = PlaceBelow(grid.ColumnTitle(), y);
    y = PlaceBelow(grid.ColumnContent(), y);

    const int contentBottom = y;
    if (FillsWithBlankRows(grid))
        y += CountBlankRows(grid) * BandHeight(grid.ColumnContent());
    for (CDSGroup* group : grid.Groups | std::views::reverse)
        y = PlaceBelow(group->Footer(), y);
    PlaceGridTools(grid, FillsWithBlankRows(grid) ? contentBottom : y, placement);
    return y;
}
}

std::vector<CDSBandObject*> ListBands(const CDSReport& report)
{
    std::vector<CDSBandObject*> bands;
    if (report.PageHeader())
        bands.push_back(report.PageHeader());
    bands.insert(bands.end(), report.ReportHeaders.begin(), report.ReportHeaders.end());
    if (CDSDetailGrid* const grid = DetailGridOf(report))
    {
        bands.push_back(grid);
        std::ranges::copy(grid->Bands(), std::back_inserter(bands));
    }
    bands.insert(bands.end(), report.ReportFooters.begin(), report.ReportFooters.end());
    if (report.PageFooter())
        bands.push_back(report.PageFooter());
    bands.push_back(&report.FloatSection());
    return bands;
}

BandPlacement PlaceBandsInStack(const CDSReport& report)
{
    BandPlacement placement;
    std::vector<CDSBandObject*> bands = ListBands(report);
    bands.pop_back();
    int y = 0;
    for (CDSBandObject* band : bands)
    {
        if (band == report.DetailGrid())
            placement.GridTop = y;
        y = PlaceBelow(*band, y);
        if (band->IsNestedBand)
            placement.GridBottom = y;
    }
    placement.GridToolbar = {ScaleToScreen(kToolbarLeft), placement.GridTop};
    placement.Size = {report.Designer().Settings().Zoomed(report.DesignWidth()), y + BottomRimHeight()};
    return placement;
}

BandPlacement PlaceBandsOnPage(const CDSReport& report)
{
    const DesignSite& designer = report.Designer();
    const PageSettings& page = report.Page;
    BandPlacement placement{{designer.Settings().Zoomed(page.PageWidth().Pixels),
                             designer.Settings().Zoomed(page.PageLength().Pixels) / report.PageDivideCount}};

    int y = designer.Settings().Zoomed(page.TopMargin.Pixels);
    if (report.PageHeader())
        PlaceAbove(*report.PageHeader(), y);
    for (CDSReportHeader* header : report.ReportHeaders)
        y = PlaceBelow(*header, y);
    placement.GridTop = y;
    CDSDetailGrid* const grid = DetailGridOf(report);
    if (grid)
        y = PlaceGridOnPage(*grid, y, placement);
    placement.GridBottom = y;

    const int bottomMargin = designer.Settings().Zoomed(report.DividedPageLength() - page.BottomMargin.Pixels);
    if (report.PageFooter())
        PlaceBandWindow(*report.PageFooter(), bottomMargin);
    if (!grid || FillsWithBlankRows(*grid))
    {
        for (CDSReportFooter* footer : report.ReportFooters)
            y = PlaceBelow(*footer, y);
        return placement;
    }

    // The grid's rows take whatever the footers leave of the page.
    placement.GridBottom = bottomMargin;
    for (CDSReportFooter* footer : report.ReportFooters | std::views::reverse)
        placement.GridBottom = PlaceAbove(*footer, placement.GridBottom);
    return placement;
}

void PlaceFloatSection(CDSFloatSection& section, const RECT& area)
{
    const bool shown = section.Designer().Settings().ViewFloatSection && section.IsContentVisible();
    // The page can change while the window keeps its size.
    section.UpdateCellRect(true);
    if (BandWindowView* const view = BandViewOf(section))
        view->Place(area, shown, true);
}
}
