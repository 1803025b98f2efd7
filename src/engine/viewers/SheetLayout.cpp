// The order and the places of bands, columns and column titles.
#include "engine/viewers/SheetLayout.h"

#include <algorithm>

#include "engine/contract/TitleLayout.h"
#include "engine/viewers/SheetBuilder.h"
#include "support/draw/Geometry.h"

namespace QVEngine
{
using namespace ZERudov;

namespace
{
// Stacks the bands of a report on its paper, sets the columns of its detail grid side by side, and
// hands the places to a SheetBuilder that makes the boxes. PageLayout moves m_top down by the
// height of each band it places. ColumnLayout gathers the visible columns from the title tree when
// it is made, so titles and contents agree in order and width. LayOutPage uses both classes,
// LayOutGrid just the columns.
int DepthOf(const std::vector<TitleEntry>& level)
{
    // Starting at 1 means that even an empty level has a depth of 1, so AddLevel can divide by it.
    // A column beside a group of two columns gives 2.
    int depth = 1;
    for (const TitleEntry& entry : level)
        depth = std::max(depth, entry.IsGroup() ? DepthOf(entry.Children) + 1 : 1);
    return depth;
}

// The columns of a detail grid, side by side in the order of their titles.
class ColumnLayout
{
public:
    // The builder is held by reference and must outlive this object.
    ColumnLayout(SheetBuilder& builder, EngineObject grid)
        : m_builder(builder), m_grid(std::move(grid)), m_titles(ReadTitleLayout(m_grid))
    {
        Collect(m_titles);
    }

    // From the left edge of the grid.
    const std::vector<int>& RightEdges() const { return m_rightEdges; }
    int Width() const { return m_rightEdges.empty() ? 0 : m_rightEdges.back(); }

    void AddTitles(const Place& band) { AddLevel(m_titles, band, band.Bounds.left, band.Bounds.top); }

    void AddContents(const Place& band)
    {
        // The right edge starts at the band's left because the loop turns the old right edge into
        // the next left one. From 10, widths of 50 and 30 give 10 to 60 and 60 to 90.
        RECT bounds{0, band.Bounds.top, band.Bounds.left, band.Bounds.bottom};
        for (const EngineObject& column : m_columns)
        {
            bounds.left = std::exchange(bounds.right, Advance(bounds.right, WidthOf(column)));
            const EngineObject cell = column.Child(L"ContentCell");
            m_builder.AddCell(cell, m_grid, band.Inner(bounds, cell));
        }
    }

private:
    // For entries that are columns; callers test IsGroup first.
    EngineObject ColumnOf(const TitleEntry& entry) const { return m_grid.Collection(L"Columns").Item(entry.Column); }

    int WidthOf(const EngineObject& column) const
    {
        // A hidden column thus counts as one of no width, and the rest of the class needs no other
        // test for it.
        return column.Get<bool>(L"Visible") ? m_builder.Length(column, L"Width") : 0;
    }

    // Goes depth first, which yields the columns from left to right whatever their grouping. A
    // group of widths 50 and 0 followed by a column of 30 leaves two columns, with right edges 50
    // and 80.
    void Collect(const std::vector<TitleEntry>& level)
    {
        for (const TitleEntry& entry : level)
        {
            Collect(entry.Children);
            if (entry.IsGroup() || WidthOf(ColumnOf(entry)) == 0)
                continue;
            m_columns.push_back(ColumnOf(entry));
            // The column is stored first, as its width is read back from the end of m_columns.
            // Width() still answers the previous edge here.
            m_rightEdges.push_back(Advance(Width(), WidthOf(m_columns.back())));
        }
    }

    // Answers the right edge of the level. A column's title reaches down to the bottom of the band.
    int AddLevel(const std::vector<TitleEntry>& level, const Place& band, int left, int top)
    {
        for (const TitleEntry& entry : level)
        {
            RECT bounds{left, top, left, band.Bounds.bottom};
            if (entry.IsGroup())
            {
                const int height = m_builder.Length(entry.Cell, L"Height");
                // A group without a height of its own takes an equal share of the band: 60 pixels
                // and a depth of 3 give 20.
                bounds.bottom = Advance(top, height > 0 ? height : RectHeight(band.Bounds) / m_depth);
                // The children go first because their widths decide how far the group reaches. A
                // group whose columns are all hidden ends up empty, and AddCell drops it.
                bounds.right = AddLevel(entry.Children, band, left, bounds.bottom);
            }
            else
            {
                bounds.right = Advance(left, WidthOf(ColumnOf(entry)));
            }
            m_builder.AddCell(entry.Cell, m_grid, band.Inner(bounds, entry.Cell));
            left = bounds.right;
        }
        return left;
    }

    SheetBuilder& m_builder;
    // The order of these members matters: the titles are read from m_grid, and the depth is worked
    // out from m_titles.
    const EngineObject m_grid;
    const std::vector<TitleEntry> m_titles;
    const int m_depth = DepthOf(m_titles);
    std::vector<EngineObject> m_columns;
    std::vector<int> m_rightEdges;
};

// Stacks the bands of a report inside the margins.
class PageLayout
{
public:
    explicit PageLayout(const EngineReport& report) : m_report(report), m_builder(report) {}

    Sheet Build()
    {
        const EngineObject printer = m_report.Printer();
        const auto length = [&](const wchar_t* name) { return m_builder.Length(printer, name); };
        SIZE size{length(L"PaperWidth"), length(L"PaperLength")};
        // The paper size is turned for landscape, so 794 by 1123 becomes 1123 by 794. The margins
        // stay on the sides they are named for.
        if (printer.Get<int>(L"PaperOrientation") == DMORIENT_LANDSCAPE)
            std::swap(size.cx, size.cy);
        const Place paper = m_builder.Whole({0, 0, size.cx, size.cy});
        m_body = paper.Inner({length(L"LeftMargin"), length(L"TopMargin"), size.cx - length(L"RightMargin"),
                              size.cy - length(L"BottomMargin")},
                             {});
        // The extra pixel lets the frame of the margins and the outermost grid lines show, but
        // never beyond the paper.
        m_body.Clip = Intersection(Inflated(m_body.Bounds, 1, 1), paper.Clip);

        // The paper has to be the first box, or it would cover the others.
        m_builder.AddBox({.Bounds = paper.Bounds, .Clip = paper.Clip, .Fill = m_report.Get<COLORREF>(L"BackColor")});
        m_builder.AddBox({.Bounds = m_body.Clip, .Clip = paper.Clip, .Sides = kBorderAll});
        AddBands();
        // The report's own controls are placed from the corner of the paper, not from the margins,
        // and lie above the bands.
        m_builder.AddControls(m_report, paper);
        return m_builder.Finish(size);
    }

private:
    void AddBands()
    {
        if (const EngineObject footer = m_report.PageFooter(); footer && footer.Get<bool>(L"Visible"))
        {
            // The footer hangs from the bottom margin, so m_top is moved there for a moment. With
            // a bottom of 1000 and a height of 80 it takes 920 to 1000.
            m_top = m_body.Bounds.bottom - m_builder.Length(footer, L"Height");
            const int footerTop = m_top;
            AddBand(footer, m_body);
            // Later bands stop at the footer. The clip is cut after the footer is added, as
            // otherwise the footer would be clipped away itself, and footerTop is needed because
            // AddBand has moved m_top on.
            m_body.Clip.bottom = std::min<LONG>(m_body.Clip.bottom, footerTop);
        }
        m_top = m_body.Bounds.top;
        AddBand(m_report.PageHeader(), m_body);
        for (const EngineObject band : m_report.ReportHeaders())
            AddBand(band, m_body);
        if (const EngineObject grid = m_report.DetailGrid())
            AddGrid(grid);
        for (const EngineObject band : m_report.ReportFooters())
            AddBand(band, m_body);
    }

    // Takes the band's room from the top of what is left; none for a band that is absent or hidden.
    std::optional<Place> TakeRoom(const EngineObject& band, const Place& outer)
    {
        if (!band || !band.Get<bool>(L"Visible"))
            return std::nullopt;
        // The old m_top becomes the top of the band and the new one its bottom, so a band that
        // takes no room leaves the next one where it was.
        const int top = std::exchange(m_top, Advance(m_top, m_builder.Length(band, L"Height")));
        return outer.Inner({outer.Bounds.left, top, outer.Bounds.right, m_top}, band);
    }

    void AddBand(const EngineObject& band, const Place& outer)
    {
        if (const auto place = TakeRoom(band, outer))
            m_builder.AddContainer(band, *place);
    }

    void AddGrid(const EngineObject& grid)
    {
        ColumnLayout columns(m_builder, grid);
        RECT bounds = m_body.Bounds;
        // In a body of 700, columns of 300 move right by 200. A grid wider than the body stays at
        // the left margin and is cut by the clip.
        if (grid.Get<bool>(L"CenterView"))
            bounds.left += std::max(0, (RectWidth(bounds) - columns.Width()) / 2);
        bounds.right = bounds.left + columns.Width();
        const Place place = m_body.Inner(bounds, grid);
        const EngineCollection groups = grid.Collection(L"Groups");

        if (const auto band = TakeRoom(grid.Child(L"ColumnTitle"), place))
            columns.AddTitles(*band);
        for (const EngineObject group : groups)
            AddBand(group.Child(L"Header"), place);
        if (const auto band = TakeRoom(grid.Child(L"ColumnContent"), place))
            columns.AddContents(*band);
        // Footers run backwards so that groups nest: headers 1, 2, then the contents, then footers
        // 2, 1. Items count from 1.
        for (int index = groups.Count(); index >= 1; --index)
            AddBand(groups.Item(index).Child(L"Footer"), place);
    }

    const EngineReport& m_report;
    SheetBuilder m_builder;
    Place m_body{};
    int m_top = 0;
};
}

Sheet LayOutPage(const EngineReport& report)
{
    return PageLayout(report).Build();
}

GridSheet LayOutGrid(const EngineReport& report)
{
    const EngineObject grid = report.DetailGrid();
    // The default result has no boxes, no edges and a row height of 0.
    if (!grid)
        return {};
    SheetBuilder builder(report);
    ColumnLayout columns(builder, grid);
    const EngineObject title = grid.Child(L"ColumnTitle");
    const RECT bounds{0, 0, columns.Width(), builder.Length(title, L"Height")};
    // The lines of the first row and column lie one pixel outside.
    columns.AddTitles(builder.Whole(Inflated(bounds, 1, 1)).Inner(bounds, grid).Inner(bounds, title));
    const int rowHeight = builder.Length(grid.Child(L"ColumnContent"), L"Height");
    // The size leaves out the extra pixel of the clip, so it matches the last right edge.
    return {builder.Finish(RectSize(bounds)), columns.RightEdges(), rowHeight};
}
}
