// The history: its limits, its events, and steps that add, delete and move objects.
#include "controls/text/DSFieldBox.h"
#include "grids/detail/DSCrossTab.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "grids/free/DSFreeGridCell.h"
#include "kit/Designer.h"
#include "kit/EveryObject.h"
#include "kit/Leaks.h"
#include "model/bands/ReportBands.h"
#include "model/data/DSRecordset.h"
#include "model/data/DataCommands.h"
#include "model/properties/PropertyKinds.h"
#include "model/undo/ObjectEdits.h"
#include "model/undo/ObjectMementos.h"
#include "support/util/QVException.h"

using namespace QVTest;

namespace
{
class Undoing : public DesignerTest
{
protected:
    int UndoAll()
    {
        int steps = 0;
        for (; History().CanUndo(); ++steps)
            Undo();
        return steps;
    }
};

// Its size grows when it swaps, as that of a state block can.
struct SizedMemento final : CMemento
{
    explicit SizedMemento(size_t size) : Size(size) {}
    size_t GetSize() const override { return Size; }
    void Undo(UndoContext&) override { Size *= 2; }
    size_t Size;
};
}

TEST_F(Undoing, TheHistoryIsBoundedByCountAndSize)
{
    for (int step = 0; step < 101; ++step)
        History().Push<SizedMemento>(10);
    EXPECT_EQ(UndoAll(), 100);

    // The dropped redo steps have grown meanwhile, which must not upset the total.
    for (int step = 0; step < 20; ++step)
        History().Push<SizedMemento>(10);
    EXPECT_EQ(UndoAll(), 20);

    for (int step = 0; step < 7; ++step)
        History().Push<SizedMemento>(1 << 20);
    EXPECT_EQ(UndoAll(), 5);
}

TEST_F(Undoing, NestedGroupsAreOneStepOfWhichTheHostHearsAtItsEnd)
{
    Load(kEveryObject);
    {
        const UndoGroup step(History());
        SetProperty(L"Head", L"Height", L"7");
        SetProperty(L"Foot", L"Height", L"2");
        EXPECT_EQ(Events().Count(EventId::DataChange), 0);
    }
    EXPECT_EQ(Events().Count(EventId::DataChange), 1);
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(Undoing, ARefusedValueChangesNothing)
{
    Load(kEveryObject);
    SetProperty(Report(), L"ReportInfo.Title", L"一");
    Undo();
    Designer().SetDirty(false);
    const std::string before = Saved();

    const std::array<const wchar_t*, 3> refused[] = {
        {L"Head", L"Height", L"-0.5"},
        {L"Head", L"Height", L"1000"},
        {L"Head", L"Name", L"  "},
        {L"Head", L"Name", L"static"},
        {L"Static", L"Border.Pen.PenWidth", L"20.5"},
        {L"Static", L"Parameter", L"Nobody"},
        {L"FieldBox", L"DataField", L"Nobody"},
        {L"Sum", L"AlignDetailColumn.AlignColumn", L"Nobody"},
        {L"Item", L"Length", L"-1"},
        {L"Barcode", L"QRCode.QRCodeErrorLevel", L"0"},
        {L"Chart", L"GroupCount", L"1001"},
        {L"", L"DesignGrid.GridColsPerUnit", L"51"},
        {L"", L"MoneyLine.ShowMoneyWidth", L"10.01"},
    };
    for (const auto& [name, property, text] : refused)
    {
        SCOPED_TRACE(ToUtf8(property));
        EXPECT_THROW(SetProperty(name, property, text), CQVException);
        EXPECT_TRUE(History().CanRedo());
        EXPECT_FALSE(History().CanUndo());
        EXPECT_FALSE(Designer().IsDirty());
        EXPECT_EQ(Saved(), before);
    }
}

// Deleting takes the links to an object with it, and undo brings back each with its position, option and edge.
TEST_F(Undoing, EveryObjectComesBackFromItsDeletionWithItsLinks)
{
    Load(kEveryObject);
    const std::string before = Saved();
    std::vector<ObjectPath> paths;
    const ObjectVisitor collect = [&](CDSObject& object) {
        const bool listed = !object.Name.empty() || object.IsKindOf(ClassId::DetailGrid) ||
                            object.IsKindOf(ClassId::Section) || object.IsKindOf(ClassId::ChartSeries);
        if (listed && object.GetDeleteTarget())
            paths.push_back(object.GetPath());
        object.ForEachChild(collect);
    };
    collect(Report());
    ASSERT_GT(paths.size(), 30u);

    for (const ObjectPath& path : paths)
    {
        CDSObject& object = *Report().ResolveObjectPath(path);
        SCOPED_TRACE(ToUtf8(object.GetFullName()));
        object.Select();
        DeleteObject(object);
        const std::string without = Saved();
        EXPECT_NE(without, before);
        Undo();
        EXPECT_EQ(Saved(), before);
        Redo();
        EXPECT_EQ(Saved(), without);
        Undo();
        ASSERT_EQ(Saved(), before);
    }
}

// A band that comes back builds its free grid's cells anew, each with a text box that its load then replaces.
TEST_F(Undoing, ABandThatComesBackKeepsNothingOfTheBoxesItsLoadReplaced)
{
    Load(kEveryObject);
    DeleteObject(Find(L"Head"));
    ExpectNoLeaks([&] {
        Undo();
        Redo();
    });
}

TEST_F(Undoing, ListsLoseAnOptionTogetherWithItsField)
{
    Load(kEveryObject);
    DeleteObject(Find(L"Item"));
    EXPECT_EQ(Report().DetailRecordset()->SortFields.Text(), L"Amount");
}

TEST_F(Undoing, AMixedSeriesGoesBackToTheFirstTemplateAndForthToTheLast)
{
    Load(kEveryObject);
    const std::string first = Saved();

    SetProperty(L"Amount", L"Name", L"Total");
    EXPECT_EQ(Find<CDSFieldBox>(L"FieldBox").DataField.Text(), L"Total");
    SetProperty(L"Head", L"Height", L"6.33");
    AddObjectWithUndo(Report(), [&]() -> CDSObject& { return Report().AddReportHeader(); });
    MoveObjectToIndex(Find(L"ReportHeader1"), 0);
    SetProperty(Report(), L"Unit", L"inch");
    SetProperty(L"Static", L"Location", L"1,0.5");
    InsertReportParameter(Report());
    MoveObjectToIndex(Find(L"Parameter1"), 1);
    InsertRecordsetField(*Report().DetailRecordset());
    DeleteObject(Find(L"Total"));
    MoveObjectToIndex(Find(L"Chart"), 0);
    DeleteObject(*Report().DetailGrid());
    DeleteObject(Find(L"Head"));
    const std::string last = Saved();

    EXPECT_EQ(UndoAll(), 13);
    EXPECT_EQ(Saved(), first);
    while (History().CanRedo())
        Redo();
    EXPECT_EQ(Saved(), last);
}

TEST_F(Undoing, OneStepOverSeveralObjectsSelectsExactlyThose)
{
    Load(kEveryObject);
    {
        const UndoGroup step(History());
        for (const wchar_t* name : {L"Static", L"Memo", L"Rest"})
            SetProperty(name, L"Visible", L"false");
    }
    Select({L"Foot"});
    Undo();
    EXPECT_EQ(Selection().Objects(), (ObjectList{&Find(L"Rest"), &Find(L"Memo"), &Find(L"Static")}));
}

TEST_F(Undoing, AnOwnFontOutlastsATimeOfBeingEqualToTheInheritedOne)
{
    Load(kEveryObject);
    const auto italicise = [&](std::wstring_view name) {
        auto& font = static_cast<CFontProperty&>(Property(Find(name), L"Font"));
        font.LoadFromObject(Find(name));
        font.Value.lfItalic = TRUE;
        font.StoreToObject(Find(name));
    };
    italicise(L"Static");
    History().ClearHistory();
    const std::string before = Saved();

    italicise(L"Head");
    SetProperty(L"Static", L"Visible", L"false");
    DeleteObject(Find(L"Foot")); // Its undo rebuilds the whole tree.
    UndoAll();
    EXPECT_EQ(Saved(), before);
}

TEST_F(Undoing, ABandsHeightComesBackWithTheControlsThatFollowedIt)
{
    Load(R"({"ReportHeaders": [{"Name": "Head", "Height": 3, "Controls": [
             {"ControlType": 2, "Name": "Stretched", "Top": 1, "Width": 1, "Height": 1, "Anchor": 11},
             {"ControlType": 2, "Name": "Moved", "Left": 2, "Top": 2, "Width": 1, "Height": 1, "Anchor": 9}]}]})");
    const std::string before = Saved();
    SetProperty(L"Head", L"Height", L"0.5");
    const std::string after = Saved();
    Undo();
    EXPECT_EQ(Saved(), before);
    Redo();
    EXPECT_EQ(Saved(), after);
}

// A template leaves out a border or a cross-tab that is switched off; undo must still give back what was there.
TEST_F(Undoing, WhatATemplateLeavesOutComesBackWithUndo)
{
    Load(kEveryObject);
    const std::string first = Saved();
    const auto cell = [&]() -> CDSObject& { return *Find<CDSFreeGrid>(L"Form").FindCell(2, 2); };

    SetProperty(cell(), L"BorderCustom", L"true");
    SetProperty(cell(), L"Border.Pen.PenWidth", L"3");
    const std::string customBorder = Saved();
    SetProperty(cell(), L"BorderCustom", L"false");
    SetProperty(cell(), L"CanGrow", L"true");
    Undo();
    SetProperty(cell(), L"BorderCustom", L"true");
    EXPECT_EQ(Saved(), customBorder);

    // A free grid rebuilt by undo keeps the cells that draw as the default ones.
    const auto plainCell = [&]() -> CDSObject& { return Find<CDSFreeGrid>(L"Form").GetOrCreateCellAt(3, 1); };
    SetProperty(plainCell(), L"BorderCustom", L"true");
    SetProperty(plainCell(), L"Border.Pen.PenWidth", L"2");
    const std::string plainBorder = Saved();
    SetProperty(plainCell(), L"BorderCustom", L"false");
    plainCell().Select();
    DoAction(qvdaFreeGridRowInsertDown);
    Undo();
    SetProperty(plainCell(), L"BorderCustom", L"true");
    EXPECT_EQ(Saved(), plainBorder);

    CDSDetailGrid& grid = *DetailGridOf(Report());
    SetProperty(grid, L"IsCrossTab", L"true");
    SetProperty(DetailGridOf(Report())->CrossTab(), L"ListCols", L"2");
    const std::string crossTab = Saved();
    SetProperty(*Report().DetailGrid(), L"IsCrossTab", L"false");
    DoAction(qvdaInsertColumn);
    Undo();
    Undo();
    EXPECT_EQ(Saved(), crossTab);

    // An end column equal to the start column is left out of a template, but is still the box's.
    SetProperty(L"Sum", L"AlignColumnEx", L"AmountColumn");
    SetProperty(L"Sum", L"Tag", L"changed");
    Undo();
    EXPECT_TRUE(Find<CDSControl>(L"Sum").AlignColumnEx.HasSameTarget(Find<CDSControl>(L"Sum").AlignColumn));

    UndoAll();
    EXPECT_EQ(Saved(), first);
}

// A free grid's column in a band of the detail grid may end at the column it starts at, and may be a little wider than
// the default without drawing wider; a template leaves both out, and undo must still give them back.
TEST_F(Undoing, AFreeGridColumnKeepsWhatATemplateLeavesOut)
{
    Load(R"({"DetailGrid": {"Columns": [{"Name": "Left"}, {"Name": "Right"}],
             "Groups": [{"Name": "ByItem", "Footer": {"Height": 1, "Controls": [
               {"ControlType": 13, "Name": "Form", "Width": 6, "Height": 1.2, "ColumnCount": 2, "RowCount": 2,
                "Columns": [{"Column": 1, "AlignColumn": "Right", "AlignColumnEx": "Right"},
                            {"Column": 2, "Width": 3.0001}]}]}}]}})");
    const std::string first = Saved();
    const auto grid = [&]() -> CDSFreeGrid& { return Find<CDSFreeGrid>(L"Form"); };
    ASSERT_TRUE(grid().Column(1).AlignColumnEx.HasSameTarget(grid().Column(1).AlignColumn));
    ASSERT_EQ(grid().Column(2).Size.Units, 3.0001);

    grid().Row(1).Select();
    DoAction(qvdaFreeGridRowInsertDown);
    Undo();
    EXPECT_TRUE(grid().Column(1).AlignColumn);
    EXPECT_TRUE(grid().Column(1).AlignColumnEx.HasSameTarget(grid().Column(1).AlignColumn));
    EXPECT_EQ(grid().Column(2).Size.Units, 3.0001);
    EXPECT_EQ(Saved(), first);
}

// A value that the inspector refuses may still come from a template or a host, and is kept as its text.
TEST_F(Undoing, AParameterValueOfAnotherTypeIsKeptAsItsText)
{
    Load(R"({"Parameters": [{"Name": "Count", "DataType": 2, "Value": "abc"}]})");
    const std::string first = Saved();
    EXPECT_NE(first.find("\"abc\""), std::string::npos);

    SetProperty(L"Count", L"Format", L"0.00");
    Undo();
    EXPECT_EQ(Saved(), first);
    Designer().Post();
    EXPECT_EQ(Designer().HostReport().Collection(L"Parameters").Item(1).Get<std::wstring>(L"Value"), L"abc");

    EXPECT_THROW(SetProperty(L"Count", L"Value", L"xyz"), CQVException);
    EXPECT_FALSE(History().CanUndo());
    EXPECT_EQ(Saved(), first);
    SetProperty(L"Count", L"Value", L"12");
    SetProperty(L"Count", L"DataType", L"Float");
    EXPECT_THROW(SetProperty(L"Count", L"Value", L"1.5x"), CQVException);
    SetProperty(L"Count", L"Value", L"1.5");
    UndoAll();
    EXPECT_EQ(Saved(), first);
}
