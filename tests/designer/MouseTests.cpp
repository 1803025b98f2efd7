// Creating, selecting, moving and sizing with the mouse.
#include "designer/Editing.h"
#include "designer/bands/BandWindowView.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/free/DSFreeGrid.h"
#include "model/bands/ReportBands.h"
#include "resources/dialogs/Editing.h"
#include "support/draw/ResourceImages.h"

namespace QVTest
{
namespace
{
// Drives the designer with simulated mouse input on bands and cells, and checks the resulting
// rectangles, selection, cursors and screenshots. The MouseAtZoom tests run at zoom 0.5, 1 and 2
// with the same unzoomed coordinates; the MouseEditing tests leave the zoom alone. A test loads a
// report, presses, moves and releases, and wraps the action in ExpectOneStep or ExpectNoStep to
// pin what it records. Loading replaces the report's objects, so tests that reload look their
// controls up again by name.
class MouseAtZoom : public EditingTest, public testing::WithParamInterface<double>
{
public:
    MouseAtZoom() { Designer().SetZoom(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Zooms, MouseAtZoom, testing::Values(0.5, 1.0, 2.0));

// All but the free grid, which takes its size from its columns and rows.
TEST_P(MouseAtZoom, CreatesMovesAndSizesEveryKind)
{
    for (int number = 1; number <= static_cast<int>(QVControlType::Barcode); ++number)
    {
        SCOPED_TRACE(number);
        const auto type = static_cast<QVControlType>(number);
        const auto rect = [&] { return Find<CDSSectionBase>(L"Band").Cell().Controls[0].GetPixelRect(); };
        Load(ReportWith({}));

        Controller().PrepareInsertControl(type);
        // Drawn from the bottom right to the top left, so the corners must be swapped, and each
        // coordinate goes to the nearest multiple of 8: 42 and 30 become 40 and 32, 122 and 82
        // become 120 and 80.
        ExpectOneStep([&] { OnBand().Drag({122, 82}, {42, 30}); });
        EXPECT_FALSE(Controller().IsInsertingControl());
        ASSERT_EQ(Selection().Kind(), qvdssControl);
        EXPECT_EQ(static_cast<CDSControl*>(Selection().Single())->ControlType(), type);
        EXPECT_EQ(rect(), (RECT{40, 32, 120, 80}));

        // The offset is 18 and 14. The left edge would come to 58 and the top to 46, which snap to
        // 56 and 48; the size stays 80 by 48.
        ExpectOneStep([&] { OnBand().Drag({80, 56}, {98, 70}); });
        EXPECT_EQ(rect(), (RECT{56, 48, 136, 96}));
        ExpectOneStep([&] { OnBand().Drag({136, 96}, {162, 114}); });
        EXPECT_EQ(rect(), (RECT{56, 48, 160, 112}));
    }
}

TEST_P(MouseAtZoom, ClicksAndTheRubberBandSelect)
{
    LoadThreeBoxes();
    OnBand().Click(RectCenter(kB));
    EXPECT_EQ(Selected(), Names{L"B"});
    {
        // With Shift, a click adds an unselected control behind those already selected, takes out
        // a selected one, and on an empty place changes nothing.
        const HoldKeys shift{VK_SHIFT};
        OnBand().Click(RectCenter(kA));
        OnBand().Click({170, 150});
        EXPECT_EQ(Selected(), (Names{L"B", L"A"}));
        OnBand().Click(RectCenter(kB));
        EXPECT_EQ(Selected(), Names{L"A"});
    }
    OnBand().Click({170, 150});
    EXPECT_EQ(Selected(), Names{L"Band"});

    // Takes out what the clicks have recorded, so that the count below covers the rubber band
    // alone.
    Events().Take();
    // The rubber band ends at {60, 40}, short of A's centre at {48, 32}, so touching a control is
    // enough to select it.
    OnBand().Drag({170, 150}, {60, 40});
    EXPECT_EQ(Selected(), (Names{L"A", L"B"}));
    EXPECT_EQ(Events().Count(EventId::DataChange), 0);

    // Several controls move by the same offset, without snapping.
    ExpectOneStep([&] { OnBand().Drag(RectCenter(kA), {58, 38}); });
    EXPECT_EQ(RectOf(L"A"), Offset(kA, 10, 6));
    EXPECT_EQ(RectOf(L"B"), Offset(kB, 10, 6));
}

TEST_P(MouseAtZoom, FeedbackShowsTheSnappedPlaceAndLeavesNoTrace)
{
    LoadThreeBoxes();
    Select({L"A"});
    // Painting still outstanding must be finished first, or the picture at rest would be out of
    // date.
    PumpMessages();
    const Image atRest = BandOnScreen();

    OnBand().Down(RectCenter(kA));
    // A's centre is {48, 32}, so the mouse has gone 18 and 98, which snapping turns into 16 and
    // 96.
    OnBand().Move({66, 130});
    const RECT outline = Designer().Settings().Zoomed(Offset(kA, 16, 96));
    const Image dragging = BandOnScreen();
    dragging.Keep(L"drag-feedback-" + std::to_wstring(Designer().WholeZoomPercent()));
    EXPECT_GT(dragging.Count(kBlack, outline), RectWidth(outline));
    // The two areas differ by a ring from 1 to 8 pixels outside the outline; equal counts mean
    // that no black was drawn there, such as a second outline at an older place.
    EXPECT_EQ(dragging.Count(kBlack, Inflated(outline, 8, 8)), dragging.Count(kBlack, Inflated(outline, 1, 1)));

    // Shift changes the shape between drawing and erasing.
    const HoldKeys shift{VK_SHIFT};
    OnBand().Move({70, 134});
    // Ends the drag without a button release, so A stays put and the screen must match the picture
    // taken at rest.
    Controller().ReleaseMouse();
    EXPECT_TRUE(BandOnScreen() == atRest);
}

// A moved control repaints only round itself, which must still cover every pixel that it left.
TEST_P(MouseAtZoom, MovedAndSizedControlsLeaveNoTrace)
{
    LoadThreeBoxes();
    Select({L"A", L"C"});
    PumpMessages();
    PressKey(VK_RIGHT);
    PressKey(VK_DOWN, {VK_CONTROL});
    PressKey(VK_LEFT, {VK_SHIFT});
    PressKey(VK_UP, {VK_SHIFT, VK_CONTROL});
    OnBand().Drag(RectCenter(kB), RectCenter(kC));
    PumpMessages();
    const Image moved = BandOnScreen();
    moved.Keep(L"moved-controls-" + std::to_wstring(Designer().WholeZoomPercent()));

    const WindowRef band = BandWindowOf(BandOf(Find(L"Band")));
    // Repaints the whole window as the reference. A pixel that the partial repaints missed is
    // drawn afresh here and makes the pictures differ.
    RedrawWindow(band, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(moved == BandOnScreen());
}

using MouseEditing = EditingTest;

TEST_F(MouseEditing, ASmallDragCreatesTheDefaultSize)
{
    // Drags of 0 by 0 and 12 by 12 give the default 100 by 20. At 12 by 30 the drawn size is kept,
    // narrow as it is, so one long side is enough.
    const std::pair<POINT, RECT> cases[] = {
        {{41, 33}, {41, 33, 141, 53}},
        {{53, 45}, {41, 33, 141, 53}},
        {{53, 63}, {41, 33, 53, 63}},
    };
    for (const auto& [end, expected] : cases)
    {
        Load(ReportWith({}, R"(, "AlignToGrid": false)"));
        Controller().PrepareInsertControl(QVControlType::StaticBox);
        OnBand().Drag({41, 33}, end);
        EXPECT_EQ(RectOf(L"StaticBox1"), expected);
    }
}

TEST_F(MouseEditing, APlainCellAsksBeforeItTakesAControl)
{
    Load(ReportWith({}, kDetailGrid));
    const auto cell = [&]() -> CDSCellRoot& { return *Find<CDSColumn>(L"Second").ContentCell; };
    const auto click = [&] { MouseOn(cell()).Click({110, 20}); };

    Controller().PrepareInsertControl(QVControlType::StaticBox);
    // The answer must be set up before the click that raises the box. No leaves the cell plain and
    // disarms the insertion, so the second round has to arm it again.
    ExpectMessageBox(L"自由格", IDNO);
    ExpectNoStep(click);
    EXPECT_FALSE(Controller().IsInsertingControl());

    Controller().PrepareInsertControl(QVControlType::StaticBox);
    ExpectMessageBox(L"自由格", IDYES);
    ExpectOneStep(click);
    EXPECT_TRUE(cell().FreeCell);
    EXPECT_EQ(NamesOf(cell().Controls), Names{L"StaticBox1"});
}

TEST_F(MouseEditing, InsertionStaysArmedOverACellThatCannotHoldTheKind)
{
    Load(ReportWith({}, R"(, "PageHeader": {"Height": 1})"));
    Controller().PrepareInsertControl(QVControlType::SubReport);
    // The refusal shows in the cursor and records nothing, but keeps the insertion armed, so that
    // the next click on the band can still place the control.
    ExpectNoStep([&] { MouseOn(*Report().PageHeader()).Click({40, 40}); });
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_NO));
    EXPECT_TRUE(Controller().IsInsertingControl());
    ExpectOneStep([&] { OnBand().Click({40, 40}); });
    EXPECT_TRUE(Find<CDSSectionBase>(L"Band").CanGrow);
}

// Selecting another object of the same kind leaves an armed insertion armed; selecting a control, or another kind of
// object, ends it.
TEST_F(MouseEditing, AnArmedInsertionOutlivesAChangeWithinOneKindOfSelection)
{
    Load(ReportWith({Box("A", kA)}, R"(, "Parameters": [{"Name": "P1"}, {"Name": "P2"}])"));
    for (const std::wstring_view other : {L"A", L""})
    {
        Select({L"P1"});
        Controller().PrepareInsertControl(QVControlType::StaticBox);
        Select({L"P2"});
        EXPECT_TRUE(Controller().IsInsertingControl());
        if (other.empty())
            Report().Select();
        else
            Select({other});
        EXPECT_FALSE(Controller().IsInsertingControl()) << ToUtf8(other);
    }
}

TEST_F(MouseEditing, ShiftSuspendsSnappingAndAnEdgeStopsAtTheOppositeOne)
{
    LoadThreeBoxes();
    OnBand().Down(RectCenter(kA));
    {
        // Shift goes down after the button, since a click with Shift would change the selection,
        // and is held past the release. The offset of 13 and 11 is then kept, off the 8 pixel
        // grid.
        const HoldKeys shift{VK_SHIFT};
        OnBand().Move({61, 43});
        OnBand().Up({61, 43});
    }
    EXPECT_EQ(RectOf(L"A"), Offset(kA, 13, 11));

    Select({L"B"});
    // The pointer passes beyond the left edge, yet the right edge stops there: the width becomes 0
    // and the sides do not swap.
    OnBand().Drag({kB.right, 44}, {20, 44});
    EXPECT_EQ(RectOf(L"B"), (RECT{kB.left, kB.top, kB.left, kB.bottom}));
}

TEST_F(MouseEditing, ALockedControlStaysWhereItIs)
{
    Load(ReportWith({Box("A", kA, QVControlType::StaticBox, R"(, "Locked": true)"), Box("B", kB)}));
    ExpectNoStep([&] { OnBand().Drag(RectCenter(kA), {100, 100}); });
    ExpectNoStep([&] { OnBand().Drag({kA.right, kA.bottom}, {100, 100}); });
    ExpectNoStep([&] { PressKey(VK_RIGHT); });

    // In a mixed selection the lock holds back A alone; B still goes down by 40.
    Select({L"A", L"B"});
    OnBand().Drag(RectCenter(kB), {128, 84});
    EXPECT_EQ(RectOf(L"A"), kA);
    EXPECT_EQ(RectOf(L"B"), Offset(kB, 0, 40));
}

TEST_F(MouseEditing, TheCursorSaysWhatADragWouldDo)
{
    LoadThreeBoxes();
    Select({L"A"});
    const std::pair<POINT, const wchar_t*> cases[] = {
        {{kA.right, kA.bottom}, IDC_SIZENWSE},
        {{kA.right, 32}, IDC_SIZEWE},
        {RectCenter(kB), IDC_SIZEALL},
        {{170, 150}, IDC_ARROW},
    };
    for (const auto& [point, shape] : cases)
    {
        OnBand().Move(point);
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, shape)) << point.x;
    }
}

// The design names the shape and the window turns it into the cursor: each shape of a handle, a line's end and the
// parts of a free grid.
TEST_F(MouseEditing, EachHitShowsItsOwnCursor)
{
    // Two columns of 96 pixels and two rows of 24, plus one pixel each way, make the box of 193 by
    // 49 below.
    const std::string tracks = R"(, "ColumnCount": 2, "RowCount": 2,
        "Columns": [{"Column": 1, "Width": 1}, {"Column": 2, "Width": 1}],
        "Rows": [{"Row": 1, "Height": 0.25}, {"Row": 2, "Height": 0.25}])";
    Load(ReportWith({Box("A", kA), Box("L", kB, QVControlType::Line),
                     Box("Grid", {16, 112, 209, 161}, QVControlType::FreeGrid, tracks)}));
    FocusLayout();
    CDSFreeGrid& grid = Find<CDSFreeGrid>(L"Grid");
    const int inColumn2 = grid.Column(2).Start + 20;
    const int inRow2 = grid.Row(2).Start + 12;
    const auto stock = [](const wchar_t* shape) { return LoadCursorW(nullptr, shape); };
    const struct
    {
        const wchar_t* Selected;
        POINT Point;
        HCURSOR Cursor;
    } cases[] = {
        {L"A", {kA.left, kA.top}, stock(IDC_SIZENWSE)},
        {L"A", {kA.right, kA.top}, stock(IDC_SIZENESW)},
        {L"A", {kA.left, kA.bottom}, stock(IDC_SIZENESW)},
        {L"A", {RectCenter(kA).x, kA.bottom}, stock(IDC_SIZENS)},
        {L"A", {kA.left, RectCenter(kA).y}, stock(IDC_SIZEWE)},
        {L"L", {kB.left, kB.top}, stock(IDC_CROSS)},
        {L"L", {kB.right, kB.bottom}, stock(IDC_CROSS)},
        {L"Band", {grid.Column(1).End(), inRow2}, stock(IDC_SIZEWE)},
        {L"Band", {inColumn2, grid.Row(1).End()}, stock(IDC_SIZENS)},
        {L"Band", {inColumn2, grid.Row(1).Start + 1}, LoadResourceCursor(IDC_SELECT_COLUMN)},
        {L"Band", {grid.Column(1).Start + 1, inRow2}, LoadResourceCursor(IDC_SELECT_ROW)},
        {L"Band", {inColumn2, inRow2}, stock(IDC_ARROW)},
    };
    for (const auto& [selected, point, cursor] : cases)
    {
        Select({selected});
        OnBand().Move(point);
        EXPECT_EQ(GetCursor(), cursor) << ToUtf8(selected) << " at " << point.x << ", " << point.y;
    }
}

TEST_F(MouseEditing, APressThatEndedElsewhereStartsNoDrag)
{
    LoadThreeBoxes();
    OnBand().Down(RectCenter(kA));
    // The band gets no Up for this press, so the move must not be taken for the start of a drag.
    ResetInput();
    OnBand().Move({100, 100});
    EXPECT_FALSE(Controller().IsDragging());
}

TEST_F(MouseEditing, WhatDestroysTheDraggedControlEndsTheDrag)
{
    // clang-format off
    const std::function<void()> interruptions[] = {
        [] { PressKey(VK_DELETE); },
        [] { PressKey('X', {VK_CONTROL}); },
        [] { PressKey('Z', {VK_CONTROL}); },
        [&] { DoAction(qvdaEditDelete); },
        [&] { Control().Reload(); },
    };
    // clang-format on
    for (const auto& interrupt : interruptions)
    {
        Load(ReportWith({}));
        Controller().PrepareInsertControl(QVControlType::StaticBox);
        // Created by mouse rather than loaded, so that Ctrl+Z and Reload take it away as well. Its
        // centre is {48, 32}, the same as kA's, where the next press lands.
        OnBand().Drag({16, 16}, {80, 48});

        const BandMouse mouse = OnBand();
        mouse.Down(RectCenter(kA));
        mouse.Move({100, 100});
        ASSERT_TRUE(Controller().IsDragging());
        interrupt();
        // The capture must be gone at once; the move and release that still arrive find no drag
        // and record nothing.
        EXPECT_EQ(GetCapture(), nullptr);
        ExpectNoStep([&] {
            mouse.Move({120, 120});
            mouse.Up({120, 120});
        });
        EXPECT_TRUE(Find<CDSSectionBase>(L"Band").Cell().Controls.IsEmpty());
    }
}

TEST_F(MouseEditing, TheHostMayReloadWhenADragEnds)
{
    LoadThreeBoxes();
    // The reload runs while the end of the drag is still being handled, and replaces the control
    // that was dragged. A is back at its loaded place afterwards and the report is selected.
    Events().Handler = [&](const Event& event) {
        if (event.Id == EventId::DataChange)
            Control().Reload();
    };
    OnBand().Drag(RectCenter(kA), {100, 100});
    EXPECT_EQ(RectOf(L"A"), kA);
    EXPECT_EQ(Selection().Kind(), qvdssReport);
}

TEST_F(MouseEditing, ADoubleClickOpensTheDialogOfTheContent)
{
    Load(ReportWith({Box("Memo", kA, QVControlType::MemoBox), Box("Rich", kB, QVControlType::RichTextBox),
                     Box("Picture", kC, QVControlType::PictureBox)},
                    kDetailGrid));
    const std::pair<std::function<CDSObject&()>, POINT> texts[] = {
        {[&]() -> CDSObject& { return Find(L"Memo"); }, RectCenter(kA)},
        {[&]() -> CDSObject& { return Find(L"Rich"); }, RectCenter(kB)},
        {[&]() -> CDSObject& { return *Find<CDSColumn>(L"First").TitleCell; }, {40, 24}},
    };
    for (const auto& [object, point] : texts)
    {
        ExpectDialog([](OpenDialog dialog) {
            dialog.Type(IDC_FIELD_TEXT, L"新的");
            dialog.Click(IDOK);
        });
        ExpectOneStep([&] {
            MouseOn(object()).DoubleClick(point);
            // Pumped within the counted action, so a dialog opened by a posted message still falls
            // inside it.
            PumpMessages();
        });
        EXPECT_EQ(Selection().Single(), &object());
    }

    ExpectDialog([](OpenDialog) {});
    ExpectNoStep([&] {
        OnBand().DoubleClick(RectCenter(kC));
        PumpMessages();
    });
}
}
}
