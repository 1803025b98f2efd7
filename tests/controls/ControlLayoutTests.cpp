// Where controls are: rectangles, handles, hits, the ends of lines, and placing by cell and by column.
#include "ControlsFixture.h"
#include "controls/graphic/DSLine.h"
#include "grids/columns/DSColumn.h"
#include "model/undo/ObjectEdits.h"

namespace QVTest
{
namespace
{
using ControlLayout = ControlsTest;

TEST_F(ControlLayout, FarEdgesComeFromTheUnitsAndShowingChangesNoLength)
{
    // The units are centimetres at 96 pixels to the inch: 0.3 is 11.34 pixels and 0.6 is 22.68, so
    // the edges are 11 and 23. Rounding the width by itself would give 11 and put the far edge at
    // 22.
    Load(R"({"ReportHeaders": [{"Name": "Band", "Height": 2, "Controls": [
        {"ControlType": 1, "Name": "Box", "Left": 0.3, "Top": 0.3, "Width": 0.3, "Height": 0.3, "Anchor": 6}]}]})");
    EXPECT_EDGES(EdgesOf(L"Box"), 11, 11, 23, 23);
    SetProperty(L"Band", L"Height", L"3");
    // Laying out again must not write pixels back: the 12 pixels shown would turn 0.3 into 0.3175.
    EXPECT_EQ(Box(L"Box").Width.Units, 0.3);
    EXPECT_EQ(Box(L"Box").Height.Units, 0.3);

    SetProperty(Report(), L"Unit", L"Inch");
    EXPECT_EDGES(EdgesOf(L"Box"), 11, 11, 23, 23);
    EXPECT_NEAR(Box(L"Box").Left.Units, 0.3 / 2.54, 1e-9);
}

TEST_F(ControlLayout, BordersAndPaddingsLeaveTheContent)
{
    // The outer box runs from 96 to 192 across and from 48 to 144 down; the expected insets differ
    // from side to side because the styles and the shadow do not touch all sides alike.
    LoadControls(R"({"ControlType": 1, "Name": "Box", "Left": 1, "Top": 0.5, "Width": 1, "Height": 1, "Border": {
        "Styles": 5, "Pen": {"Width": 2.5}, "InnerStyles": 3, "InnerPen": {"Width": 0.2}, "Shadow": true}})");
    const CDSControl& box = Box(L"Box");
    EXPECT_EDGES(Edges(box.GetInnerRect()), 102, 51, 185, 140);
    EXPECT_EDGES(Edges(box.GetContentRect()), 104, 52, 184, 139);
    // These two go the other way: the content above is 80 wide and 87 high, which must lead back
    // to the outer 96 by 96.
    EXPECT_EQ(box.OuterWidthFromContent(80), 96);
    EXPECT_EQ(box.OuterHeightFromContent(87), 96);

    // Handles are squares of 7 pixels that run row by row from the top left. The near ones start 4
    // pixels before the edge (96 to 92), the far ones 3 before it (192 to 189).
    const POINT corners[] = {{92, 44}, {140, 44}, {189, 44}, {92, 92}, {189, 92}, {92, 141}, {140, 141}, {189, 141}};
    for (int handle = 0; handle < box.GetHandleCount(); ++handle)
        EXPECT_EQ(Edges(box.GetHandleRect(handle)), Edges(RectAt(corners[handle].x, corners[handle].y, 7, 7)));
}

TEST_F(ControlLayout, ThinControlsAndLinesCanBeHit)
{
    LoadControls(R"({"ControlType": 1, "Name": "Thin"}, {"ControlType": 10, "Name": "Line"})");
    Box(L"Thin").SetPixelBounds(10, 10, 50, 2);
    // The box is 2 pixels high, but can be hit from 8 to 14, so a thin box still offers 7 rows to
    // the mouse.
    for (int y = 5; y < 18; ++y)
        EXPECT_EQ(Box(L"Thin").HitTestBody({20, y}), y >= 8 && y <= 14) << y;

    auto& line = Find<CDSLine>(L"Line");
    line.SetPixelBounds(0, 0, 40, 40);
    EXPECT_TRUE(line.HitTestBody({20, 20}));
    // The distance is taken at right angles to the diagonal: 7 pixels aside is 4.95 away and hits,
    // 8 aside is 5.66 and misses. Beyond its end the line is not hit, even close by.
    EXPECT_TRUE(line.HitTestBody({27, 20}));
    EXPECT_FALSE(line.HitTestBody({28, 20}));
    EXPECT_FALSE(line.HitTestBody({41, 41}));

    line.Pen.Width = 3;
    line.SetPixelBounds(10, 10, 0, 40);
    EXPECT_EDGES(Edges(line.GetHandleRect(CDSLine::kEnd)), 8, 47, 15, 54);
}

TEST_F(ControlLayout, ALineKeepsItsDirection)
{
    // X1 is greater than X2, so the line starts at its right end, which Left and Width alone could
    // not tell.
    LoadControls(R"({"ControlType": 10, "Name": "Line", "Left": 1, "Top": 0.5, "Width": 2, "Height": 0,
                     "X1": 3, "X2": 1, "Y1": 0.5, "Y2": 0.499})");
    EXPECT_EQ(GetProperty(Box(L"Line"), L"X1Y1"), L"3.00,0.50");

    // The start stays at (288, 48) and the end moves to (384, 24), so the line now rises. The
    // rectangle is put in order, and the direction has to survive saving by itself.
    SetProperty(L"Line", L"X2Y2", L"4,0.25");
    EXPECT_EDGES(EdgesOf(L"Line"), 288, 24, 384, 48);
    Load(Saved());
    EXPECT_EQ(GetProperty(Box(L"Line"), L"X1Y1"), L"3.00,0.50");
    EXPECT_EQ(GetProperty(Box(L"Line"), L"X2Y2"), L"4.00,0.25");

    // The right handle is no end of a line, and a locked line does not move; neither call may
    // leave an undo step.
    Find<CDSLine>(L"Line").MoveEndPoint(kHandleRight, {});
    Box(L"Line").Locked = true;
    Find<CDSLine>(L"Line").MoveEndPoint(CDSLine::kEnd, {});
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(ControlLayout, HandlesDragEdgesAndEndPoints)
{
    LoadControls(R"({"ControlType": 1, "Name": "Box", "Left": 1, "Top": 1, "Width": 0.5},
                    {"ControlType": 10, "Name": "Line", "Left": 3, "Top": 0.5, "Width": 1, "Height": 0.5})",
                 R"("AlignToGrid": false)");
    Select({L"Box"});
    // The left edge is dragged to 176, past the right edge at 144, and stops there with no width
    // left, instead of turning the box over.
    MouseOn(Box(L"Box")).Drag({96, 120}, {176, 130});
    EXPECT_EDGES(EdgesOf(L"Box"), 144, 96, 144, 144);

    Select({L"Line"});
    // An end of a line, unlike an edge, may pass the other one: the start goes beyond the end at
    // (384, 96), which stays put.
    MouseOn(Box(L"Line")).Drag({288, 48}, {400, 120});
    const auto& line = Find<CDSLine>(L"Line");
    EXPECT_TRUE(line.GetEndPoint(CDSLine::kStart) == POINT(400, 120));
    EXPECT_TRUE(line.GetEndPoint(CDSLine::kEnd) == POINT(384, 96));
    Undo();
    EXPECT_TRUE(line.GetEndPoint(CDSLine::kStart) == POINT(288, 48));
}

TEST_F(ControlLayout, ControlsFollowTheirBand)
{
    // Docked boxes take their share in order: First gets 48 pixels on the left, Foot 24 at the
    // bottom of what remains, and Rest the remainder. Low keeps its height and its distance from
    // the bottom, while Tall keeps both distances and stretches.
    LoadControls(R"(
        {"ControlType": 1, "Name": "First", "Dock": 1, "Width": 0.5},
        {"ControlType": 1, "Name": "Foot", "Dock": 4, "Height": 0.25},
        {"ControlType": 1, "Name": "Rest", "Dock": 5},
        {"ControlType": 1, "Name": "Low", "Anchor": 9, "Top": 1, "Width": 1},
        {"ControlType": 1, "Name": "Tall", "Anchor": 11, "Top": 1, "Width": 1},
        {"ControlType": 1, "Name": "Middle", "Center": 3, "Width": 1})");
    SetProperty(L"Band", L"Height", L"3");
    EXPECT_EDGES(EdgesOf(L"First"), 0, 0, 48, 288);
    EXPECT_EDGES(EdgesOf(L"Foot"), 48, 264, 480, 288);
    EXPECT_EDGES(EdgesOf(L"Rest"), 48, 0, 480, 264);
    EXPECT_EDGES(EdgesOf(L"Low"), 0, 192, 96, 240);
    EXPECT_EDGES(EdgesOf(L"Tall"), 0, 96, 96, 240);
    EXPECT_EDGES(EdgesOf(L"Middle"), 192, 120, 288, 168);

    // Docking decides everything but the width, so just the 60 is taken from these bounds, and
    // Rest gives way.
    Box(L"First").SetPixelBounds(200, 20, 60, 20);
    EXPECT_EDGES(EdgesOf(L"First"), 0, 0, 60, 288);
    EXPECT_EDGES(EdgesOf(L"Rest"), 60, 0, 480, 264);
}

TEST_F(ControlLayout, UndoOfDockingRestoresTheOrderAndSqueezesNothing)
{
    LoadControls(R"({"ControlType": 1, "Name": "Moved", "Dock": 1, "Width": 0.5},
                    {"ControlType": 1, "Name": "Other", "Dock": 1, "Width": 1})");
    const std::string before = Saved();
    // Fill takes what the others leave, so Moved goes behind Other and starts at 96. Undo has to
    // restore that order as well as the value, because the saved text holds both.
    SetProperty(L"Moved", L"Dock", L"Fill");
    EXPECT_EDGES(EdgesOf(L"Other"), 0, 0, 96, 192);
    EXPECT_EDGES(EdgesOf(L"Moved"), 96, 0, 480, 192);
    const std::string after = Saved();

    Undo();
    EXPECT_EQ(Saved(), before);
    Redo();
    EXPECT_EQ(Saved(), after);
}

TEST_F(ControlLayout, ControlsFollowTheirColumns)
{
    // The columns run from 0 to 96, 144 and 240. Span names its two columns in reverse and still
    // covers B and C, with one more pixel for the column line. Framed draws its own border and so
    // starts a pixel earlier.
    LoadControls(R"(
        {"ControlType": 1, "Name": "Span", "AlignColumn": "C", "AlignColumnEx": "B"},
        {"ControlType": 1, "Name": "Framed", "AlignColumn": "B", "Border": {"Styles": 15}},
        {"ControlType": 1, "Name": "End", "AlignColumnEx": "Gone", "Width": 0.25})",
                 kGrid);
    EXPECT_FALSE(Box(L"End").IsColumnAligned());
    SetProperty(L"End", L"AlignColumnSide", L"Right");
    // The bracketed name stands for the right end of the grid and not for a column. The box keeps
    // its 24 pixels and ends at 241, so it starts at 217.
    SetProperty(L"End", L"AlignColumnEx", L"<表格右端>");
    EXPECT_THROW(SetProperty(L"End", L"AlignColumn", L"Nowhere"), CQVException);
    EXPECT_EDGES(EdgesOf(L"Span"), 96, 0, 241, 48);
    EXPECT_EDGES(EdgesOf(L"Framed"), 95, 0, 144, 48);
    EXPECT_EDGES(EdgesOf(L"End"), 217, 0, 241, 48);
    // Without a border the column lines frame it again.
    SetProperty(L"Framed", L"Border.Styles", L"[]");
    EXPECT_EDGES(EdgesOf(L"Framed"), 96, 0, 145, 48);
    Undo();
    EXPECT_EDGES(EdgesOf(L"Framed"), 95, 0, 144, 48);

    // A grows by 96 pixels, and both aligned boxes shift by as much without being edited.
    SetProperty(Find<CDSColumn>(L"A"), L"Width", L"2");
    EXPECT_EDGES(EdgesOf(L"Span"), 192, 0, 337, 48);
    EXPECT_EDGES(EdgesOf(L"End"), 313, 0, 337, 48);

    DeleteObject(Find<CDSColumn>(L"B"));
    EXPECT_FALSE(Box(L"Framed").IsColumnAligned());
    // Undo restores the link of Framed by name, and End must still hold to the grid's edge, which
    // is no column that could be deleted.
    Undo();
    EXPECT_EQ(Box(L"Framed").AlignColumn.Text(), L"B");
    EXPECT_EQ(Box(L"End").AlignColumnEx.Edge(), GridEdge::Right);
    Undo();
    EXPECT_EDGES(EdgesOf(L"Span"), 96, 0, 241, 48);
}
}
}
