// When the actions are enabled, how the host takes part in them, and what those on objects and bands do.
#include <set>

#include "controls/chart/DSChart.h"
#include "designer/Editing.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/DetailGridCommands.h"
#include "grids/free/DSFreeGrid.h"
#include "kit/ClipboardKinds.h"
#include "kit/EveryObject.h"
#include "model/bands/ReportBands.h"
#include "model/data/DSRecordset.h"

namespace QVTest
{
namespace
{
using Codes = std::set<int>;

Codes Range(int first, int last)
{
    Codes codes;
    for (int code = first; code <= last; ++code)
        codes.insert(code);
    return codes;
}

Codes operator+(Codes a, Codes b)
{
    a.merge(b);
    return a;
}

Codes operator-(Codes a, const Codes& b)
{
    std::erase_if(a, [&](int code) { return b.contains(code); });
    return a;
}

class Actions : public EditingTest
{
public:
    // Without Paste, which depends on what other tests have left on the clipboard.
    Codes Enabled() const
    {
        Codes codes = Range(0, 700) - Codes{qvdaEditPaste};
        std::erase_if(codes, [&](int code) { return !IsEnabled(static_cast<QVDesignerAction>(code)); });
        return codes;
    }

    Names ControlOrder() const { return NamesOf(Find<CDSSectionBase>(L"Band").Cell().Controls); }
};

const Codes kAlways = {105, 107, 206, 301, 303, 308, 310, 313, 401, 402, 403, 404, 409};
const Codes kWithGrid = kAlways + Codes{202, 203, 302, 304, 305, 306, 307, 406, 407, 408};
const Codes kDeletable = {103, 106};
const Codes kFont = Range(600, 603);
const Codes kText = Range(604, 612) + Range(621, 627);

TEST_F(Actions, TheSelectionDecidesWhatIsEnabled)
{
    Load(ReportWith({Box("A", kA), Box("M", kB, QVControlType::MemoBox), Box("L", kC, QVControlType::Line)}));
    const Codes report = kAlways + Codes{405};
    const Codes control = report + kDeletable + Codes{507, 511, 520, 521};
    EXPECT_EQ(Enabled(), report + kFont);
    Select({L"Band"});
    EXPECT_EQ(Enabled(), report + kDeletable + kFont);
    Select({L"L"});
    EXPECT_EQ(Enabled(), control);
    Select({L"M"});
    EXPECT_EQ(Enabled(), control + kFont + kText + Range(613, 620) + Codes{201});
    Select({L"A", L"M"});
    EXPECT_EQ(Enabled(), control + kFont + kText + Codes{201} + Range(501, 521) - (Codes{512, 515}));
    Select({L"L", L"A", L"M"});
    EXPECT_EQ(Enabled(), control + Range(501, 521));

    Load(ReportWith({Box("A", kA, QVControlType::StaticBox, R"(, "Locked": true)")}, kDetailGrid));
    Select({L"A"});
    EXPECT_EQ(Enabled(), kWithGrid + kDeletable + kFont + kText);
    Report().DetailRecordset()->Select();
    EXPECT_EQ(Enabled(), kWithGrid + (Codes{207, 311}));
    Select({L"Amount"});
    EXPECT_EQ(Enabled(), kWithGrid + kDeletable + (Codes{207, 311}));
    Find<CDSColumn>(L"First").TitleCell->Select();
    EXPECT_EQ(Enabled(), kWithGrid + kDeletable + kFont + kText);
}

TEST_F(Actions, TheHostsSwitchesTakeActionsAway)
{
    LoadThreeBoxes(kDetailGrid);
    Select({L"Amount"});
    const Codes all = Enabled();
    const std::pair<QVDesignerOption, Codes> cases[] = {
        {qvdoCanDeleteObject, kDeletable},
        {qvdoCanAutoGenColumns, {202}},
        {qvdoCanAutoGenFields, {203}},
        {qvdoCanAutoGenParameters, {206}},
        {qvdoCanModifyDBSettings, {207, 302, 310, 311}},
    };
    for (const auto& [option, guarded] : cases)
    {
        SetOption(option, false);
        EXPECT_EQ(all - Enabled(), guarded);
        SetOption(option, true);
    }

    Control().put_OnlyLayout(VARIANT_TRUE);
    EXPECT_EQ(Enabled(), (Codes{105, 107, 313}));
    Select({L"A", L"B"});
    EXPECT_TRUE(IsEnabled(qvdaFormatAlignLeft));
}

TEST_F(Actions, TheHostIsAskedFirstAndMayCancelOrChangeEverything)
{
    LoadThreeBoxes();
    DoAction(qvdaEditUndo);
    EXPECT_EQ(Events().Count(EventId::BeforeDoAction), 0);

    const std::function<void()> handlers[] = {
        [&] { Control().put_DefaultAction(VARIANT_FALSE); },
        [&] { Select({L"Band"}); },
        [&] { Control().Reload(); },
    };
    for (const auto& handler : handlers)
    {
        Select({L"A", L"B"});
        Events().Handler = [&](const Event& event) {
            if (event.Id == EventId::BeforeDoAction)
                handler();
        };
        ExpectNoStep([&] { DoAction(qvdaFormatAlignLeft); });
        EXPECT_EQ(Events().Count(EventId::BeforeDoAction), 1);
    }
}

TEST_F(Actions, ControlsAreArrangedByTheFirstOne)
{
    struct Case
    {
        QVDesignerAction Action;
        RECT B;
        RECT C;
    };
    constexpr RECT a{10, 10, 111, 41};
    constexpr RECT b{115, 50, 165, 70};
    constexpr RECT c{172, 100, 202, 110};
    const Case cases[] = {
        {qvdaFormatAlignLeft, Offset(b, -105, 0), Offset(c, -162, 0)},
        {qvdaFormatAlignRight, Offset(b, -54, 0), Offset(c, -91, 0)},
        {qvdaFormatAlignCenter, Offset(b, -80, 0), Offset(c, -127, 0)},
        {qvdaFormatAlignTop, Offset(b, 0, -40), Offset(c, 0, -90)},
        {qvdaFormatAlignMiddle, Offset(b, 0, -35), Offset(c, 0, -80)},
        {qvdaFormatAlignBottom, Offset(b, 0, -29), Offset(c, 0, -69)},
        {qvdaFormatAlignToGrid, Offset(b, -3, -2), Offset(c, 4, 4)},
        {qvdaFormatSizeSameWidth, RectAt(115, 50, 101, 20), RectAt(172, 100, 101, 10)},
        {qvdaFormatSizeSameHeight, RectAt(115, 50, 50, 31), RectAt(172, 100, 30, 31)},
        {qvdaFormatSizeSameBoth, RectAt(115, 50, 101, 31), RectAt(172, 100, 101, 31)},
        {qvdaFormatSizeToGrid, {112, 48, 168, 72}, {176, 104, 200, 112}},
        {qvdaFormatSpaceEquallyHorizontal, Offset(b, 1, 0), c},
        {qvdaFormatSpaceIncreaseHorizontal, Offset(b, 8, 0), Offset(c, 16, 0)},
        {qvdaFormatSpaceDecreaseHorizontal, Offset(b, -8, 0), Offset(c, -16, 0)},
        {qvdaFormatSpaceRemoveHorizontal, Offset(b, -4, 0), Offset(c, -11, 0)},
        {qvdaFormatSpaceEquallyVertical, Offset(b, 0, 10), c},
        {qvdaFormatSpaceIncreaseVertical, Offset(b, 0, 8), Offset(c, 0, 16)},
        {qvdaFormatSpaceDecreaseVertical, Offset(b, 0, -8), Offset(c, 0, -16)},
        {qvdaFormatSpaceRemoveVertical, Offset(b, 0, -9), Offset(c, 0, -39)},
    };
    for (const auto& [action, expectedB, expectedC] : cases)
    {
        SCOPED_TRACE(action);
        Load(ReportWith({Box("A", a), Box("B", b), Box("C", c)}));
        Select({L"A", L"C", L"B"});
        ExpectOneStep(action);
        EXPECT_EQ(RectOf(L"B"), expectedB);
        EXPECT_EQ(RectOf(L"C"), expectedC);
    }
}

TEST_F(Actions, ControlsAreReorderedAndFittedToTheirText)
{
    LoadThreeBoxes();
    Select({L"B", L"A"});
    ExpectOneStep(qvdaFormatOrderBringToFront);
    EXPECT_EQ(ControlOrder(), (Names{L"C", L"B", L"A"}));
    Select({L"B", L"A"});
    ExpectOneStep(qvdaFormatOrderSendToBack);
    EXPECT_EQ(ControlOrder(), (Names{L"A", L"B", L"C"}));

    SetProperty(L"A", L"Text", L"A text that is much too long for its box");
    Select({L"A"});
    ExpectOneStep(qvdaAutoSizeControl);
    EXPECT_FALSE(Find<CDSTextBox>(L"A").IsTextClipped());
}

TEST_F(Actions, DeletingSelectsWhatTakesThePlace)
{
    LoadThreeBoxes();
    const std::string loaded = Saved();
    Select({L"B"});
    for (const wchar_t* successor : {L"C", L"A", L"Band"})
    {
        DoAction(qvdaEditDelete);
        EXPECT_EQ(Selected(), Names{successor});
    }
    ExpectOneStep(qvdaEditDelete);
    while (IsEnabled(qvdaEditUndo))
        DoAction(qvdaEditUndo);
    EXPECT_EQ(Saved(), loaded);

    Select({L"C", L"A"});
    ExpectOneStep(qvdaEditDelete);
    EXPECT_EQ(ControlOrder(), Names{L"B"});
}

// A plain object records its own removal; a column or a title cell records its grid, a row or column its free grid.
TEST_F(Actions, EachKindOfObjectIsDeletedAsOneStep)
{
    const std::pair<const char*, std::function<CDSObject&()>> cases[] = {
        {"control", [&]() -> CDSObject& { return Find(L"Chart"); }},
        {"column", [&]() -> CDSObject& { return Find(L"ItemColumn"); }},
        {"column's title cell", [&]() -> CDSObject& { return *DetailGridOf(Report())->Columns[2].TitleCell; }},
        {"group title cell", [&]() -> CDSObject& { return Find(L"Goods"); }},
        {"free-grid row", [&]() -> CDSObject& { return Find<CDSFreeGrid>(L"Form").Row(2); }},
        {"free-grid column", [&]() -> CDSObject& { return Find<CDSFreeGrid>(L"Form").Column(2); }},
    };
    for (const auto& [name, pick] : cases)
    {
        SCOPED_TRACE(name);
        LoadEveryObject(*this);
        pick().Select();
        ExpectOneStep(qvdaEditDelete);
    }
}

// A box beside the grid that follows its last column keeps the lengths that it stored, even between two pixels, when
// a change of the columns is undone, and gets those of the change back when it is redone.
TEST_F(Actions, ABoxThatFollowsTheColumnsComesBackWithTheLengthsThatItStored)
{
    const auto ruler = [&] { return Mouse(ColumnRulerOf(*DetailGridOf(Report()))); };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"cut and paste",
         [&] {
             Select({L"ItemColumn"});
             DoAction(qvdaEditCut);
             Report().Select();
             DoAction(qvdaEditPaste);
         }},
        {"delete",
         [&] {
             Select({L"ItemColumn"});
             DoAction(qvdaEditDelete);
         }},
        {"insert",
         [&] {
             Select({L"ItemColumn"});
             DoAction(qvdaInsertColumn);
         }},
        {"drag of a column", [&] { ruler().Drag({40, 12}, {500, 12}); }},
        {"width", [&] { ruler().Drag({97, 12}, {140, 12}); }},
    };
    for (const auto& [name, change] : cases)
    {
        SCOPED_TRACE(name);
        Load(kEveryObject);
        SetColumnWidth(Find<CDSColumn>(L"ItemColumn"), 96);
        auto& edge = Find<CDSControl>(L"Edge");
        const GeometryPair left = edge.Left;
        edge.Left.Units = (left.Pixels + 0.2) / edge.Scale().X;
        edge.Width.Units = (edge.Width.Pixels + 0.2) / edge.Scale().X;
        History().ClearHistory();
        const std::string before = Saved();

        change();
        const std::string after = Saved();
        EXPECT_NE(Find<CDSControl>(L"Edge").Left.Pixels, left.Pixels);
        while (History().CanUndo())
            Undo();
        EXPECT_EQ(Saved(), before);
        // The box that only followed is no object of the step to show.
        EXPECT_EQ(Selection().Count(), 1);
        EXPECT_FALSE(Find(L"Edge").IsSelected());
        while (History().CanRedo())
            Redo();
        EXPECT_EQ(Saved(), after);
        EXPECT_EQ(Selection().Count(), 1);
    }
}

TEST_F(Actions, EachInsertionIsOneStepAndSelectsTheNewObject)
{
    const std::pair<QVDesignerAction, QVSelectionObjectType> cases[] = {
        {qvdaInsertReportHeader, qvdssReportHeader},
        {qvdaInsertReportFooter, qvdssReportFooter},
        {qvdaInsertPageHeader, qvdssPageHeader},
        {qvdaInsertPageFooter, qvdssPageFooter},
        {qvdaInsertParameter, qvdssParameter},
        {qvdaInsertDetailGrid, qvdssDetailGrid},
        {qvdaInsertGroup, qvdssGroup},
        {qvdaInsertField, qvdssField},
        {qvdaInsertColumn, qvdssColumn},
    };
    LoadThreeBoxes();
    for (const auto& [action, kind] : cases)
    {
        SCOPED_TRACE(action);
        ExpectOneStep([&] {
            DoAction(action);
            EXPECT_EQ(Selection().Kind(), kind);
        });
    }
    EXPECT_EQ(kWithGrid - Enabled(), (Codes{403, 404}));
    EXPECT_FALSE(IsEnabled(qvdaInsertDetailGrid));
}

TEST_F(Actions, BandsMoveWithinTheirList)
{
    LoadThreeBoxes(R"(, "ReportFooters": [{"Name": "F1"}, {"Name": "F2"}])");
    Select({L"F1"});
    EXPECT_FALSE(IsEnabled(qvdaSectionMoveUp));
    ExpectOneStep(qvdaSectionMoveDown);
    EXPECT_EQ(NamesOf(Report().ReportFooters), (Names{L"F2", L"F1"}));
    EXPECT_FALSE(IsEnabled(qvdaSectionMoveDown));
    ExpectOneStep(qvdaSectionMoveUp);
    EXPECT_EQ(NamesOf(Report().ReportFooters), (Names{L"F1", L"F2"}));
}

TEST_F(Actions, SelectAllTakesWhatBelongsWithTheSelection)
{
    Load(ReportWith({Box("A", kA), Box("Chart", kB, QVControlType::Chart)},
                    kDetailGrid + R"(, "Parameters": [{"Name": "P"}, {"Name": "Q"}],
                    "ReportFooters": [{"Controls": [)" +
                        Box("Z", kA) + "]}]"));
    CDSDetailGrid& grid = *DetailGridOf(Report());
    const std::tuple<CDSObject*, QVSelectionObjectType, int> cases[] = {
        {&Report(), qvdssControl, 3},
        {&Find(L"Band"), qvdssControl, 2},
        {&Find(L"A"), qvdssControl, 2},
        {&grid.Columns[1], qvdssColumn, 2},
        {&grid.ColumnContent(), qvdssColumnContentCell, 2},
        {grid.Columns[0].TitleCell, qvdssColumnTitleCell, 2},
        {&grid.Recordset(), qvdssField, 2},
        {&Find(L"Q"), qvdssParameter, 2},
        {&Find<CDSChart>(L"Chart").YAxis, qvdssChartAxis, 3},
        {&grid, qvdssDetailGrid, 1},
    };
    for (const auto& [start, kind, count] : cases)
    {
        start->Select();
        DoAction(qvdaEditSelectAll);
        EXPECT_EQ(Selection().Kind(), kind);
        EXPECT_EQ(Selection().Count(), count) << kind;
    }
}

TEST_F(Actions, ADoubleClickEntersASubReportAndAnActionLeavesIt)
{
    Load(ReportWith({Box("Sub", kA, QVControlType::SubReport)}));
    OnBand().DoubleClick(RectCenter(kA));
    PumpMessages();
    ASSERT_TRUE(IsEnabled(qvdaExitSubReportDesign));
    EXPECT_FALSE(TryFind(L"Sub"));
    DoAction(qvdaExitSubReportDesign);
    EXPECT_TRUE(TryFind(L"Sub"));
}

TEST_F(Actions, DialogCommandsOpenTheirDialogs)
{
    LoadThreeBoxes(kDetailGrid);
    for (const int action : {202, 301, 302, 303, 304, 305, 306, 307, 308, 310, 311, 313})
    {
        SCOPED_TRACE(action);
        Select({L"Amount"});
        ExpectDialog([](OpenDialog) {});
        ExpectNoStep([&] { DoAction(static_cast<QVDesignerAction>(action)); });
    }
    for (const auto action : {qvdaAutoGenField, qvdaAutoGenParameter, qvdaAutoGenRecordsetField})
    {
        ExpectMessageBox(L"没有定义数据库连接串");
        DoAction(action);
    }
}
}
}
