// The boxes of controls, cells and free grids.
#include "engine/viewers/SheetBuilder.h"

#include <algorithm>

#include "engine/schema/Classes.h"
#include "support/draw/Geometry.h"
#include "support/util/Conversions.h"

namespace QVEngine
{
using namespace ZERudov;

namespace
{
// Turns report objects into a flat list of pixel boxes, appended in the order of painting.
// AddContainer puts down the back colour and then the controls; a free grid among these sends its
// cells back through AddCell to AddContainer, so nesting is handled by recursion. A Place travels
// down this path with the bounds, the clip and the inherited font. Finish moves the sheet out and
// therefore has to be the last call.
constexpr double kPixelsPerInch = 96;
constexpr int kFarthest = 1'000'000;
constexpr int kMaxPadding = 1000;

// Other control types have no fixed text and answer nullopt. The place comes in with the
// container's font, and Inner replaces it if the control has its own. With a left bound of 100 and
// a PaddingLeft of 4 the text starts at 104.
std::optional<SheetText> FixedText(const EngineObject& control, QVControlType type, const Place& place)
{
    if (type != QVControlType::StaticBox && type != QVControlType::MemoBox)
        return std::nullopt;
    const auto padding = [&](const wchar_t* name) { return std::clamp(control.Get<int>(name), 0, kMaxPadding); };
    const EngineObject format = control.Child(L"TextFormat");
    return SheetText{.Text = control.Get<std::wstring>(L"Text"),
                     .Bounds = {place.Bounds.left + padding(L"PaddingLeft"), place.Bounds.top + padding(L"PaddingTop"),
                                place.Bounds.right - padding(L"PaddingRight"),
                                place.Bounds.bottom - padding(L"PaddingBottom")},
                     .Font = place.Inner(place.Bounds, control).Font,
                     .Color = control.Get<COLORREF>(L"ForeColor"),
                     .Align = format.Get<QVTextAlign>(L"TextAlign"),
                     .WordWrap = format.Get<bool>(L"WordWrap")};
}

// The edge after `span` rows or columns, counted from one of them.
int EdgeAfter(const std::vector<int>& edges, int index, int span)
{
    // The index counts from 1, so edges[index - 1] is where the span begins. With edges {0, 10,
    // 20, 30} and index 2, a span of 5 is cut to 2 and gives 30, while a span of 0 counts as 1 and
    // gives 20.
    return edges[index - 1 + std::clamp(span, 1, static_cast<int>(edges.size()) - index)];
}
}

// The clip is passed on unchanged; a caller that wants a narrower one sets it itself. A null
// object, or one without a font, inherits the font of this place.
Place Place::Inner(const RECT& bounds, const EngineObject& object) const
{
    const auto own = object ? object.Get<ComPtr<IFont>>(L"Font") : nullptr;
    return {bounds, Clip, own ? DescribeFont(*own.Get()) : Font};
}

int Advance(int position, int length)
{
    // The sum is formed before it is clamped. Two operands within kFarthest add up to 2,000,000 at
    // the most, which an int holds.
    return std::clamp(position + length, -kFarthest, kFarthest);
}

// Converting 96 from the report's unit to inches gives the pixels of one unit: for a centimetre,
// 96 / 2.54 is about 37.8.
SheetBuilder::SheetBuilder(const EngineReport& report)
    : m_pixelsPerUnit(ConvertUnitLength(kPixelsPerInch, report.Get<QVUnit>(L"Unit"), QVUnit::Inch)),
      m_reportFont(Place{}.Inner({}, report).Font)
{
}

// May be negative, unlike Length, since a control can start left of or above its container.
int SheetBuilder::Coordinate(const EngineObject& object, const wchar_t* name) const
{
    return Advance(0, RoundToInt(object.Get<double>(name) * m_pixelsPerUnit));
}

int SheetBuilder::Length(const EngineObject& object, const wchar_t* name) const
{
    return std::max(0, Coordinate(object, name));
}

Sheet SheetBuilder::Finish(SIZE size)
{
    m_sheet.Size = size;
    return std::move(m_sheet);
}

// The fill goes in before the controls so that it lies beneath them. A white container adds no
// box, and what was painted before shows through.
void SheetBuilder::AddContainer(const EngineObject& container, const Place& place)
{
    if (const auto color = container.Get<COLORREF>(L"BackColor"); color != kWhite)
        AddBox({.Bounds = place.Bounds, .Clip = place.Clip, .Fill = color});
    AddControls(container, place);
}

void SheetBuilder::AddControls(const EngineObject& container, const Place& place)
{
    // One pixel more on each side leaves room for lines that neighbours share, and the
    // intersection keeps nested containers inside the clip of the outer ones. Bounds of (10, 10,
    // 110, 60) allow drawing in (9, 9, 111, 61).
    const Place clipped{place.Bounds, Intersection(Inflated(place.Bounds, 1, 1), place.Clip), place.Font};
    RECT undocked = place.Bounds;
    for (const EngineObject control : container.Collection(L"Controls"))
    {
        RECT bounds = RectAt(Advance(place.Bounds.left, Coordinate(control, L"Left")),
                             Advance(place.Bounds.top, Coordinate(control, L"Top")), Length(control, L"Width"),
                             Length(control, L"Height"));
        // Docking comes before the test for visibility, so a hidden control goes through it as
        // well. The same undocked rectangle serves the whole loop, which makes the order of the
        // controls matter.
        ApplyDockToRect(bounds, control.Get<QVDockStyle>(L"Dock"), undocked);
        if (control.Get<bool>(L"Visible"))
            AddControl(control, bounds, clipped);
    }
}

void SheetBuilder::AddControl(const EngineObject& control, const RECT& bounds, const Place& container)
{
    const auto type = control.Get<QVControlType>(L"ControlType");
    // A line is placed by its own end points, so the bounds worked out by the caller are not used
    // for it.
    if (type == QVControlType::Line)
        return AddLine(control, container);
    if (type == QVControlType::FreeGrid)
        return AddFreeGrid(control, container.Inner(bounds, control));

    SheetBox box{.Bounds = bounds, .Clip = container.Clip};
    if (control.Get<QVBackStyle>(L"BackStyle") == QVBackStyle::Normal)
        box.Fill = control.Get<COLORREF>(L"BackColor");
    box.Text = FixedText(control, type, container.Inner(bounds, {}));

    const EngineObject border = control.Child(L"Border");
    box.Sides = border.Get<int>(L"Styles");
    // A border of the control's own brings its pen colour and its chosen sides. Without one a
    // guide frame marks the control, unless it fills its container exactly and the frame would
    // just repeat the container's outline.
    if (box.Sides != 0)
        box.LineColor = border.Child(L"Pen").Get<COLORREF>(L"Color");
    else if (bounds != container.Bounds)
        box.Sides = kBorderAll;
    AddBox(std::move(box));
}

void SheetBuilder::AddLine(const EngineObject& line, const Place& container)
{
    // The ends keep their order, as sorting them would turn a falling line into a rising one.
    const RECT ends{Coordinate(line, L"X1"), Coordinate(line, L"Y1"), Coordinate(line, L"X2"), Coordinate(line, L"Y2")};
    AddBox({.Bounds = Offset(ends, container.Bounds.left, container.Bounds.top),
            .Clip = container.Clip,
            .Shape = SheetBox::Figure::Line,
            .LineColor = line.Child(L"LinePen").Get<COLORREF>(L"Color")});
}

// A null cell still gets its grid lines, but a cell of no width or height, such as one in a hidden
// column, gets nothing.
void SheetBuilder::AddCell(const EngineObject& cell, const EngineObject& grid, const Place& place)
{
    if (IsRectEmpty(&place.Bounds))
        return;
    if (cell)
        AddContainer(cell, place);
    // Moves the left and top lines onto the last pixel of the neighbour. For cells at 0 to 50 and
    // 50 to 90, the second rectangle starts at 49, the last pixel inside the first.
    const RECT shared{place.Bounds.left - 1, place.Bounds.top - 1, place.Bounds.right, place.Bounds.bottom};
    const auto addLines = [&](const wchar_t* shown, const wchar_t* pen, int sides) {
        // A line that is switched off is still drawn, in the guide colour, so that the cell can be
        // seen.
        const COLORREF color = grid.Get<bool>(shown) ? grid.Child(pen).Get<COLORREF>(L"Color") : kGuideColor;
        AddBox({.Bounds = shared, .Clip = place.Clip, .Sides = sides, .LineColor = color});
    };
    addLines(L"ShowColLine", L"ColLine", kBorderLeft | kBorderRight);
    addLines(L"ShowRowLine", L"RowLine", kBorderTop | kBorderBottom);
}

// From the edge before the first row or column to the edge after the last.
std::vector<int> SheetBuilder::Edges(const EngineObject& grid, bool ofRows, int first) const
{
    const wchar_t* extent = ofRows ? L"Height" : L"Width";
    const ObjectClass& partClass = ofRows ? FreeGridRowClass() : FreeGridColumnClass();
    const int usual = RoundToInt(std::get<double>(partClass[extent].Default) * m_pixelsPerUnit);
    // A template may hold any count; the designer clamps it in the same way.
    const Member& cells = FreeGridClass()[L"Cells"];
    const int count = ofRows ? std::clamp(grid.Get<int>(L"RowCount"), 1, cells.MaxRow)
                             : std::clamp(grid.Get<int>(L"ColumnCount"), 1, cells.MaxColumn);
    // There is one edge more than there are parts: part n lies between edges[n - 1] and edges[n].
    std::vector<int> edges{first};
    for (int index = 1; index <= count; ++index)
    {
        const EngineObject part = ofRows ? grid.FindRow(index) : grid.FindColumn(index);
        // A part that the template doesn't hold has the usual size, and a hidden one keeps its
        // index with no size. From 100, with a usual size of 20, a missing, a hidden and a 35
        // pixel part give {100, 120, 120, 155}.
        edges.push_back(Advance(edges.back(), !part ? usual : part.Get<bool>(L"Visible") ? Length(part, extent) : 0));
    }
    return edges;
}

void SheetBuilder::AddFreeGrid(const EngineObject& grid, const Place& place)
{
    const std::vector<int> xs = Edges(grid, false, place.Bounds.left);
    const std::vector<int> ys = Edges(grid, true, place.Bounds.top);
    // For each column, how far down the cells placed so far reach.
    std::vector<int> coveredTo(xs.size(), place.Bounds.top);
    // Edges never decrease, so the first row that starts below the clip ends the work; the same
    // goes for columns on the right.
    for (int row = 1; row < std::ssize(ys) && ys[row - 1] < place.Clip.bottom; ++row)
    {
        for (int column = 1; column < std::ssize(xs) && xs[column - 1] < place.Clip.right; ++column)
        {
            // Skips places taken by a spanning cell. With rows at 0, 20 and 40, a cell spanning
            // two rows from the top covers down to 40: row 2 at 20 is skipped, row 3 at 40 is not.
            if (coveredTo[column] > ys[row - 1])
                continue;
            const EngineObject cell = grid.FindCell(row, column);
            const RECT bounds{xs[column - 1], ys[row - 1], EdgeAfter(xs, column, cell ? cell.Get<int>(L"ColSpan") : 1),
                              EdgeAfter(ys, row, cell ? cell.Get<int>(L"RowSpan") : 1)};
            for (int spanned = column; spanned < std::ssize(xs) && xs[spanned - 1] < bounds.right; ++spanned)
                coveredTo[spanned] = bounds.bottom;
            AddCell(cell, grid, place.Inner(bounds, cell));
        }
    }
}
}
