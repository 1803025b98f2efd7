// One sheet with everything that the drawing device can draw, to be looked at and to be painted over and over.
#include <gtest/gtest.h>

#include "DrawingSurface.h"
#include "engine/contract/EngineReport.h"
#include "kit/Iterations.h"
#include "kit/Leaks.h"
#include "support/draw/MoneyLine.h"
#include "support/draw/Shapes.h"
#include "support/text/LineBreaking.h"
#include "support/text/MarkupText.h"
#include "support/text/RichText.h"
#include "support/text/TextDrawing.h"

namespace QVTest
{
namespace
{
// In logical units. The eleven rows are 724 high and their gaps add 66, so the last one ends at
// 790. The widest row ends at 888. Anything added has to fit into what is left or the sheet must
// grow, because cells outside it show no ink.
constexpr SIZE kSheet{900, 800};
constexpr COLORREF kFill = RGB(255, 230, 150);
// The zoom test counts pixels of this grey as frame and not as content, so a cell must not depend
// on this colour to show something.
constexpr PenRecord kFrame{.Color = RGB(190, 190, 190)};

// Hands out the cells of the sheet, row by row.
class Sheet
{
public:
    explicit Sheet(CDrawDevice& device) : m_device(device) {}

    // Each section opens its own rows below the last one, so the order here is the order on the
    // sheet. Painting twice with one object would continue below the sheet's lower edge.
    void Paint()
    {
        Borders();
        Shapes();
        MarkersAndCurves();
        Alignments();
        Spacings();
        Orientations();
        Angles();
        MoneyLines();
        Markup();
        RichText();
    }

    // The cells in logical units and in painting order, so that a test can look for ink in each of
    // them afterwards.
    std::vector<RECT> Cells;

private:
    static constexpr int kGap = 6;

    // The new row has no width yet, which puts its right side at the left margin, where the first
    // cell begins. The first row runs from 6 to 46 and the second starts at 52.
    void Row(int height) { m_row = RectAt(kGap, m_row.bottom + kGap, 0, height); }

    RECT Cell(int width)
    {
        // The right side of the row serves as the cursor. With a width of 56 the first cell starts
        // at 6 and the next at 6 + 56 + 6 = 68.
        Cells.push_back(RectAt(m_row.right, m_row.top, width, RectHeight(m_row)));
        m_row.right += width + kGap;
        return Cells.back();
    }

    RECT FramedCell(int width)
    {
        const RECT cell = Cell(width);
        // The frame lies 2 units outside the cell, so that it stays out of the recorded area. Two
        // neighbouring frames leave 2 units of the gap of 6 between them.
        m_device.DrawBorders(Inflated(cell, 2, 2), kBorderAll, kFrame);
        return cell;
    }

    void Text(int width, std::wstring_view text, const TextFormatInfo& format)
    {
        DrawTextWithFormat(m_device, text, FramedCell(width), format);
    }

    void Borders()
    {
        Row(40);
        // The styles are walked by number, so this loop relies on the values 0 to 4 of QVPenStyle.
        for (int style = 0; style < 5; ++style)
            m_device.DrawBorders(Cell(56), kBorderAll, {1, kBlack, QVPenStyle(style)});
        m_device.DrawBorders(Cell(56), kBorderAll, {3, kRed, QVPenStyle::Dash});
        m_device.DrawBorders(Cell(56), kBorderLeft | kBorderBottom, {4, kBlue});
        m_device.DrawBorderEx(Cell(56), {.Styles = kBorderAll, .Shadow = true, .ShadowColor = kFrame.Color});
        m_device.DrawBorderEx(Cell(56), {.Styles = kBorderAll, .InnerStyles = kBorderAll, .Pen = {2}});
        for (const double width : {1.5, 2.5, 3.5})
            m_device.DrawRectLines(Cell(56), {width}, kBorderAll);
        m_device.DrawRectLines(Cell(56), {1.5, kBlack, QVPenStyle::Dash}, kBorderAll);
    }

    void Shapes()
    {
        Row(36);
        for (const QVBackStyle fill : {QVBackStyle::Normal, QVBackStyle::Transparent})
        {
            // Six types in two back styles make twelve cells. The transparent ones are left with
            // their outline as their only ink.
            for (int type = 1; type <= 6; ++type)
                DrawShape(m_device, QVShapeType(type), Cell(46), {1, kBlue}, kFill, fill, {}, 14, 14);
        }
        for (int kind = 0; kind < 8; ++kind)
        {
            // Shrinking the cell keeps lines that run along its edge apart from the frame around
            // it.
            const RECT cell = Inflated(FramedCell(26), -2, -2);
            DrawShape(m_device, QVShapeType::Line, cell, {1, kRed}, kFill, {}, QVLineKind(kind), 0, 0);
        }
    }

    void MarkersAndCurves()
    {
        Row(44);
        // Each of the fourteen numbers must leave a visible marker, 0 included, or the zoom test
        // fails for its cell.
        for (int style = 0; style <= 13; ++style)
            DrawPointMarker(m_device, SquareRect(Cell(22)), QVMarkerStyle(style), {}, kFill);
        const auto [left, top, right, bottom] = Cell(160);
        const POINT points[] = {{left, bottom}, {left + 40, top + 4}, {left + 90, bottom - 6}, {right, top}};
        DrawCurveThroughPoints(m_device, points, {2, kRed});

        // The brush stays selected until the method ends, so it covers all the pies and arcs
        // below. The curve above is drawn before it.
        const BrushScope brush(m_device, kFill);
        POINT center = RectCenter(Cell(44));
        // A radius of 20 in a cell of 44 leaves 2 units free on each side.
        m_device.DrawPie(center.x, center.y, 20, 30, 300);
        center = RectCenter(Cell(44));
        m_device.FramePie(center.x, center.y, 20, 90, 200);
        center = RectCenter(Cell(44));
        m_device.DrawArc(center.x, center.y, 20, 0, 225);
        m_device.DrawEllipticArc(Cell(70), 20, 290, true, true, false);
        // The start angle is larger than the end angle here, so the arc has to pass through the
        // zero direction.
        m_device.DrawEllipticArc(Cell(70), 180, 0, false, false, true);
    }

    void Alignments()
    {
        for (const bool wrap : {false, true})
        {
            Row(wrap ? 60 : 36);
            for (const int vertical : {kTextAlignTop, kTextAlignMiddle, kTextAlignBottom})
            {
                for (const int horizontal : {kTextAlignLeft, kTextAlignCenter, kTextAlignRight, kTextAlignJustify})
                    Text(68, wrap ? L"报表设计 text" : L"金额",
                         {.WordWrap = wrap, .TextAlign = QVTextAlign(vertical | horizontal)});
            }
        }
    }

    void Spacings()
    {
        Row(84);
        // The text contains each of the characters that SetUp forbids at the start or end of a
        // line, and also Latin words and a paragraph break, so one string exercises all the
        // breaking rules.
        constexpr auto kText = L"首行缩进，标点（括号）不在行首。Whole words stay.\r\n第二段";
        constexpr auto kTop = QVTextAlign::TopLeft;
        Text(150, kText, {.WordWrap = true, .TextAlign = kTop, .FirstCharIndent = 24});
        Text(190, kText, {.WordWrap = true, .TextAlign = kTop, .CharSpacing = 2, .ParagraphSpacing = 8});
        Text(110, L"宽字 Wide", {.FontWidthRatio = 2});
        Text(110, L"*壹佰贰拾元整", {.CharSpacing = 1});
        Text(90, L"[_color#=rgb(255,0,0)]-1,234.50 is too long", {.EndEllipsis = true});
        const ComPtr<IFont> ruled =
            CreateOleFont(FontDescription{.Name = L"宋体", .Points = 12, .Underline = true, .Strikethrough = true});
        // The scope starts this late so that the cells before it keep the font of the surface. The
        // font pointer is declared first and therefore outlives the scope.
        const FontScope font(m_device, ruled.Get());
        Text(150, L"下划线与删除线", {.CharSpacing = 3, .FontWidthRatio = 0.8});
    }

    void Orientations()
    {
        Row(84);
        using enum QVTextOrientation;
        for (const QVTextOrientation orientation : {U2DL2R0, U2DR2L0, D2UL2R1, U2DR2L1, L2RD2U0, L2RD2U1, Invert})
            Text(84, L"一二三四五六七八九Ab",
                 {.WordWrap = true, .TextAlign = QVTextAlign::TopLeft, .TextOrientation = orientation});
        // The first loop wraps a long text from the top left corner, while this one centres a
        // short text that does not wrap.
        for (const QVTextOrientation orientation : {U2DR2L0, U2DR2L1, Invert})
            Text(78, L"居中", {.TextAlign = QVTextAlign::MiddleCenter, .TextOrientation = orientation});
    }

    void Angles()
    {
        Row(70);
        // 360, 370 and -30 lie at or beyond the ends of one turn and must still draw.
        for (const double angle : {30, 45, 90, 135, 180, 225, 270, 315, 360, 370, -30})
            Text(74, L"旋转" + std::to_wstring(int(angle)), {.TextAngle = angle});
    }

    void MoneyLines()
    {
        Row(50);
        const MoneyLineStyle style{11, 11 * 16, RGB(0, 150, 0), kRed};
        DrawMoneyLineDigits(m_device, FramedCell(200), style, L"￥1,234.5");
        DrawMoneyLabelWithCaption(m_device, FramedCell(200), style, L"金额");
        DrawMoneyLabelWithCaption(m_device, FramedCell(200), style, L"");
        // Only the colours are named here, so this cell runs with the default columns of the
        // style.
        DrawMoneyLabelAndDigits(m_device, FramedCell(260), {.LineColor = style.LineColor, .SeparatorColor = kRed},
                                L"[_color#=rgb(255,0,0)]-98,765,432.10");
    }

    void Markup()
    {
        Row(110);
        const EnginePicture picture = EngineReport::Create().SystemPicture(-1);
        const auto draw = [&](std::wstring_view text, QVTextAlign align) {
            // Any picture number is answered with the same system picture, so the image tag has
            // something to draw whatever number it holds.
            MarkupSource source{text, {.TextAlign = align, .LnSpacing = 6}, [&](int) { return picture; }};
            m_device.DrawMarkupText(source, FramedCell(286), true);
        };
        draw(L"<b>粗体 bold</b> <i>斜体 italic</i> <u>下划线</u> <strike>删除线</strike><br>"
             L"H<sub>2</sub>O m<sup>2</sup> <font color=#FF0000>红色</font> <font size=12>大字</font> "
             L"<font face=\"Courier New\">Courier</font><p>签名：<U>张</U><br>"
             L"<icon>0</icon> <icon>1</icon> <icon>2</icon> <icon>3</icon> <icon>4</icon> <icon>5</icon> "
             L"<img>1,16,16</img> <B>no tag</B>",
             QVTextAlign::TopLeft);
        draw(L"A paragraph that wraps keeps its words whole, <u>and an underline that is still open runs on</u> in the "
             L"next line，中文的标点不会出现在行首。",
             QVTextAlign::MiddleCenter);
        draw(L"右下<br><b>合计：<font color=#0000FF>1,234.50</font></b>", QVTextAlign::BottomRight);
    }

    void RichText()
    {
        Row(110);
        // The text goes into a shared rich edit window, and the drawing calls below receive only a
        // rectangle and a range. It therefore has to be loaded before the first of them.
        SetRichEditRtf(
            EnsureSharedRichEditWindow(),
            LR"({\rtf1\ansi\ansicpg936{\fonttbl{\f0\fcharset134 SimSun;}})"
            LR"({\colortbl;\red200\green0\blue0;\red0\green0\blue200;}\f0\fs28\qc\b\cf1 富文本 Rich text\par)"
            LR"(\pard\b0\cf0\fs20 Plain, {\i italic}, {\ul underlined} and {\cf2 blue} words in a paragraph )"
            LR"(that is long enough to wrap at the right edge of its box.\par})");
        m_device.DrawRichText(FramedCell(286), 0, -1);
        const RECT filled = FramedCell(286);
        m_device.FillSolidRect(filled, kFill);
        m_device.DrawRichText(filled, 0, -1);
        // The last two numbers choose a range of characters. Here a part of the text is drawn,
        // while 0 and -1 above stand for all of it.
        m_device.DrawRichText(FramedCell(286), 4, 20);
    }

    CDrawDevice& m_device;
    // Its bottom decides where the next row starts and its right side where the next cell starts.
    RECT m_row{};
};

class DrawingSheet : public testing::Test
{
protected:
    void SetUp() override
    {
        // Labels and line breaking rules are settings shared by the whole program, so TearDown has
        // to set them back for other tests.
        SetMoneyUnitLabels(L"分角元十百千万十百千亿");
        SetLineLayoutSettings({.LineStartForbiddenChars = L"，。）", .LineEndForbiddenChars = L"（"});
    }

    void TearDown() override
    {
        SetMoneyUnitLabels({});
        SetLineLayoutSettings({});
    }
};

TEST_F(DrawingSheet, EveryCellShowsSomethingAtEveryZoom)
{
    for (const int zoom : {50, 100, 200})
    {
        DrawingSurface surface(kSheet.cx, kSheet.cy, zoom);
        Sheet sheet(surface.Device);
        sheet.Paint();
        const Image image = surface.Snapshot();
        image.Keep(L"drawing-sheet-" + std::to_wstring(zoom));
        for (RECT cell : sheet.Cells)
        {
            // The cells are logical and the image is in pixels. LPtoDP takes the rectangle as its
            // two corner points and changes it in place, which is why the loop works on a copy.
            LPtoDP(surface.Dc(), reinterpret_cast<POINT*>(&cell), 2);
            // CountInk includes frame pixels that rounding may push into the cell, so a cell
            // passes only when it has more ink than its frame colour accounts for.
            EXPECT_GT(image.CountInk(cell), image.Count(kFrame.Color, cell))
                << zoom << " %, at " << cell.left << ", " << cell.top;
        }
    }
}

TEST_F(DrawingSheet, PaintingLeavesNoGdiObjectsBehind)
{
    const auto paint = [] {
        DrawingSurface surface(kSheet.cx, kSheet.cy);
        Sheet(surface.Device).Paint();
    };
    // The first painting creates what is kept for later use, such as the shared rich edit window.
    // Counting before it would report those objects as lost.
    paint();
    const int before = CountGdiObjects();
    for (int i = 0; i < Iterations(5, 1000); ++i)
        paint();
    EXPECT_EQ(CountGdiObjects(), before);
}
}
}
