// Engine objects as the designer uses them: values, fonts, child reports, cells, parts and the title layout.
#include <gtest/gtest.h>

#include <malloc.h>

#include "engine/Samples.h"
#include "engine/contract/TitleLayout.h"
#include "platform/com/HResult.h"
#include "support/draw/OleFont.h"
#include "support/vocabulary/Enums.h"

using namespace QVTest;
using namespace ZERudov;

namespace
{
// Checks the engine's objects through properties and collections that are reached by name. A test
// builds or loads a report, changes it, and then compares its template text or reads values from a
// report loaded out of that text. Equal text before and after shows that a refused call, a change
// taken back or a default value leaves no trace. Title layouts are compared in a short text form,
// and the last test walks the heap to measure what a control costs.
EngineObject NewControl(const EngineReport& report, QVControlType type)
{
    return report.InsertPageHeader().Collection(L"Controls").Add(type);
}

// The tree as text: a column by its position, a group by its name.
std::wstring Describe(const std::vector<TitleEntry>& level)
{
    // Groups are written by recursion: 4G(13)25 is column 4, the group G with columns 1 and 3,
    // then columns 2 and 5. Nothing separates the positions, so the text is clear for up to nine
    // columns.
    std::wstring text;
    for (const TitleEntry& entry : level)
    {
        text += entry.IsGroup() ? entry.Cell.Get<std::wstring>(L"Name") + L"(" + Describe(entry.Children) + L")"
                                : std::to_wstring(entry.Column);
    }
    return text;
}

size_t HeapInUse()
{
    size_t total = 0;
    // A zeroed entry starts the walk at the first block, and each call moves on to the next until
    // the heap ends or is found damaged. Free blocks add nothing.
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;)
        total += block._useflag == _USEDENTRY ? block._size : 0;
    return total;
}
}

TEST(EngineObject, NewReportIsA4InSongTi)
{
    const auto report = EngineReport::Create();
    EXPECT_EQ(DescribeFont(*report.Get<ComPtr<IFont>>(L"Font").Get()), (FontDescription{L"宋体", 9}));
    EXPECT_EQ(report.Printer().Get<double>(L"PaperLength"), 29.7);
    EXPECT_FALSE(report.DetailGrid());
    EXPECT_EQ(report.Settings().MoneyUnits, L"分角元十百千万十百千亿");

    // Reading everything and writing the defaults back leaves no trace.
    report.Put(L"Font", report.Get<ComPtr<IFont>>(L"Font"));
    report.Put(L"Unit", 1);
    // Values equal to their default are not written, so only the format version is left.
    EXPECT_EQ(TemplateText(report), "{\n  \"FormatVersion\": 1\n}\n");
}

TEST(EngineObject, RefusedCallsChangeNothing)
{
    const auto report = EngineReport::Create();
    const EngineObject grid = NewControl(report, QVControlType::FreeGrid);
    const EngineObject chart = NewControl(report, QVControlType::Chart);
    grid.Put(L"ColumnCount", 1000);
    // Taken after the setup, so the page header and both controls are in it already. The refused
    // control type below therefore has no new header to leave behind.
    const std::string before = TemplateText(report);

    EXPECT_THROW(report.Put(L"Titel", L"x"), HResultError);
    EXPECT_THROW(report.Put(L"Unit", L"inch"), HResultError);
    EXPECT_THROW(report.Put(L"Printer", 1), HResultError);
    EXPECT_THROW(report.Put(L"DetailGrid", chart), HResultError);
    // Collections count from 1, so even the first item is missing in an empty one.
    EXPECT_THROW(report.ReportHeaders().Item(1), HResultError);
    EXPECT_THROW(report.ImageList().Add(report.CreatePicture()), HResultError);
    EXPECT_THROW(NewControl(report, QVControlType{14}), HResultError);
    EXPECT_THROW(grid.Put(L"ControlType", QVControlType::Line), HResultError);
    EXPECT_THROW(grid.Put(L"Left", HUGE_VAL), HResultError);
    // The grid took 1000 columns above; 1001 rows are one step too many.
    EXPECT_THROW(grid.Put(L"RowCount", 1001), HResultError);
    EXPECT_THROW(grid.InsertCell(0, 1), HResultError);
    EXPECT_THROW(chart.PutElement(L"Values", 0, 1000, 1.0), HResultError);
    EXPECT_THROW(chart.Serialize(), HResultError);
    // An object that refers to nothing throws like any other refused call.
    EXPECT_THROW(EngineObject().Get<int>(L"Unit"), HResultError);
    EXPECT_EQ(TemplateText(report), before);
}

TEST(EngineObject, FontIsNoneUntilSetEvenToTheDefault)
{
    const auto report = EngineReport::Create();
    const EngineObject box = NewControl(report, QVControlType::MemoBox);
    // Saves and loads the whole report at each call, so the font is the one that the text holds
    // and not the one still in memory.
    const auto reloadedFont = [&] {
        const EngineReport copy = ReportFromText(TemplateText(report));
        return copy.PageHeader().Collection(L"Controls").Item(1).Get<ComPtr<IFont>>(L"Font");
    };
    EXPECT_FALSE(reloadedFont());

    // The first font equals the report's default and must still be stored, since a box without a
    // font is something else. The light and heavy weights show that more than a bold flag is kept.
    for (const FontDescription& font : {FontDescription{L"宋体", 9},
                                        {L"Arial", 10.5, FW_BOLD, true, true, true, 134},
                                        {L"黑体", 12, FW_LIGHT},
                                        {L"黑体", 12, FW_HEAVY}})
    {
        box.Put(L"Font", CreateOleFont(font));
        ASSERT_TRUE(reloadedFont());
        EXPECT_EQ(DescribeFont(*reloadedFont().Get()), font);
    }
    // An empty font takes the box back to having none.
    box.Put(L"Font", ComPtr<IFont>());
    EXPECT_FALSE(reloadedFont());
}

TEST(EngineObject, ChildReportIsCopiedInAndHandedOutAsStored)
{
    const auto report = EngineReport::Create();
    const EngineObject subReport = NewControl(report, QVControlType::SubReport);
    EXPECT_FALSE(subReport.Get<EngineReport>(L"Report"));

    const EngineReport child = SampleReport();
    subReport.Put(L"Report", child);
    const std::string stored = TemplateText(child);
    // Changes the child after it was put in; the stored one must not follow, because Put made a
    // copy.
    child.DetailGrid().Collection(L"Columns").Clear();
    EXPECT_EQ(TemplateText(subReport.Get<EngineReport>(L"Report")), stored);

    const auto copy = EngineReport::Create();
    copy.CopyFrom(report);
    const std::string copied = TemplateText(copy);
    // Get hands out the stored report itself, so the edit shows at the next Get. The report copied
    // before has its own child and stays as it was.
    subReport.Get<EngineReport>(L"Report").Put(L"Title", L"edited");
    EXPECT_EQ(subReport.Get<EngineReport>(L"Report").Get<std::wstring>(L"Title"), L"edited");
    EXPECT_EQ(TemplateText(copy), copied);
}

TEST(EngineObject, WhatCanBeBuiltCanBeLoaded)
{
    const auto report = EngineReport::Create();
    const EngineObject subReport = NewControl(report, QVControlType::SubReport);
    // Each round puts the report, with all that it holds by then, into its own child, so the
    // nesting grows until the engine refuses. That exception is the only way out of the loop.
    const auto nestForEver = [&] {
        for (;;)
            subReport.Put(L"Report", report);
    };
    EXPECT_THROW(nestForEver(), HResultError);
    // The last state that could be built must load, so building may not go beyond what loading
    // accepts.
    EXPECT_NO_THROW(ReportFromText(TemplateText(report)));
}

TEST(EngineObject, PlainCellsHoldTheirBox)
{
    const auto report = EngineReport::Create();
    const EngineObject column = report.InsertDetailGrid().Collection(L"Columns").Add();
    const EngineObject grid = NewControl(report, QVControlType::FreeGrid);
    // A cell of the grid is found only after it was inserted.
    EXPECT_FALSE(grid.FindCell(2, 3));
    const std::pair<EngineObject, QVControlType> cases[] = {{column.Child(L"ContentCell"), QVControlType::FieldBox},
                                                            {column.Child(L"TitleCell"), QVControlType::MemoBox},
                                                            {grid.InsertCell(2, 3), QVControlType::MemoBox}};
    EXPECT_EQ(grid.FindCell(2, 3), cases[2].first);
    const std::string untouched = TemplateText(report);
    for (const auto& [cell, type] : cases)
    {
        const EngineCollection controls = cell.Collection(L"Controls");
        EXPECT_EQ(controls.Item(1).Get<QVControlType>(L"ControlType"), type);
        // Making the cell free removes its box. Ending that removes the line and brings back one
        // box that fills the cell, so the final text equals the first.
        cell.Put(L"FreeCell", true);
        EXPECT_EQ(controls.Count(), 0);
        controls.Add(QVControlType::Line);
        cell.Put(L"FreeCell", false);
        EXPECT_EQ(controls.Count(), 1);
        EXPECT_EQ(controls.Item(1).Get<QVDockStyle>(L"Dock"), QVDockStyle::Fill);
    }
    EXPECT_EQ(TemplateText(report), untouched);
}

TEST(EngineObject, TitleLayoutPlacesEveryColumnOnce)
{
    const EngineObject loose = ReportFromText(R"({"DetailGrid": {
        "Columns": [{"Name": "A"}, {}, {"Name": "a"}, {"Name": "B"}, {"Name": "C"}],
        "ColumnTitle": {"TitleCells": [{"Column": "B"}, {"Column": "Gone"}, {"Column": "B"},
            {"Name": "G", "TitleCells": [{"Column": "A"}, {"Column": "A"}]}]}}})")
                                   .DetailGrid();
    // The columns are A, unnamed, a, B and C. B gives 4; Gone names no column, and the second B
    // finds none left. In the group, the first A gives 1 and the second gives 3, since names match
    // without regard to case. Columns 2 and 5 have no place and follow at the end.
    EXPECT_EQ(Describe(ReadTitleLayout(loose)), L"4G(13)25");

    const EngineReport report = ReportFromText(R"({"DetailGrid": {"Columns": [{"Name": "A"}, {"Name": "B"}]}})");
    const std::string withoutLayout = TemplateText(report);
    const EngineObject grid = report.DetailGrid();
    const EngineObject title = grid.Child(L"ColumnTitle");
    AddColumnTitle(grid, title, L"A");
    AddColumnTitle(grid, title, L"B");
    // Titles in the order of the columns say nothing new, so Finish leaves no layout in the text.
    report.Finish();
    EXPECT_EQ(TemplateText(report), withoutLayout);

    AddColumnTitle(grid, title, L"A");
    // Placing A again moves it into the group and returns the title cell of its column. B has no
    // place of its own and comes last, which gives G(1)2.
    EXPECT_EQ(AddColumnTitle(grid, AddGroupTitle(title, L"G"), L"A"),
              grid.Collection(L"Columns").Item(1).Child(L"TitleCell"));
    EXPECT_FALSE(AddColumnTitle(grid, title, L"Z"));
    report.Finish();
    EXPECT_EQ(Describe(ReadTitleLayout(grid)), L"G(1)2");
}

TEST(EngineObject, ParameterValuesKeepTheirType)
{
    // Day 45351 is 29 February 2024, and the half is noon.
    const Variant date = Variant(45351.5).ConvertedTo(VT_DATE);
    // The last entry is the type expected after loading. Text that looks like a date stays text in
    // a string parameter, 2.0 does not turn into an integer, and text that is no date is kept as
    // text in a date parameter.
    const std::tuple<QVDataType, Variant, VARTYPE> cases[] = {
        {QVDataType::String, L"2024-02-29", VT_BSTR},
        {QVDataType::Integer, 7, VT_I4},
        {QVDataType::Float, 2.0, VT_R8},
        {QVDataType::Boolean, Variant(0).ConvertedTo(VT_I2), VT_BOOL},
        {QVDataType::DateTime, date, VT_DATE},
        {QVDataType::DateTime, L"soon", VT_BSTR},
        {QVDataType::Integer, Variant(), VT_EMPTY},
    };
    for (const auto& [dataType, value, expected] : cases)
    {
        const auto report = EngineReport::Create();
        const EngineObject parameter = report.Parameters().Add();
        parameter.Put(L"DataType", dataType);
        parameter.Put(L"Value", value);
        const auto loaded = ReportFromText(TemplateText(report)).Parameters().Item(1).Get<Variant>(L"Value");
        EXPECT_EQ(loaded.vt, expected);
        // The original is converted to the expected type first, so that the 0 given as VT_I2
        // compares as a boolean.
        EXPECT_EQ(loaded.AsText(), value.ConvertedTo(expected).AsText());
    }
}

TEST(EngineObject, ClearDropsTheStructureAndKeepsTheValues)
{
    const EngineReport report = SampleReport();
    // Taken before the report is cleared; the object must outlive its removal and keep its name.
    const EngineObject band = report.ReportHeaders().Item(1);
    report.Clear();
    const std::string text = TemplateText(report);
    // Collections are written as arrays, so a text without a bracket has none left.
    EXPECT_EQ(text.find('['), std::string::npos) << text;
    EXPECT_FALSE(report.PageHeader() || report.PageFooter() || report.DetailGrid());
    EXPECT_EQ(report.Printer().Get<double>(L"LeftMargin"), 1.25);
    EXPECT_EQ(band.Get<std::wstring>(L"Name"), L"Head");
}

TEST(EngineObject, ControlsAreCheap)
{
    constexpr int kCount = 5000;
    const auto report = EngineReport::Create();
    // Measured once the report exists, so its own cost is not counted with the controls.
    const size_t before = HeapInUse();
    for (int index = 0; index < kCount; ++index)
    {
        const EngineObject box = NewControl(report, QVControlType::StaticBox);
        // Gives each control different texts and sizes, so they cannot share one stored value.
        for (const wchar_t* name : {L"Name", L"Text"})
            box.Put(name, L"StaticBox" + std::to_wstring(index));
        for (const wchar_t* name : {L"Left", L"Top", L"Width", L"Height"})
            box.Put(name, 1.0 + index);
        box.Child(L"TextFormat").Put(L"TextAlign", QVTextAlign::MiddleCenter);
        for (const wchar_t* name : {L"Pen", L"InnerPen"})
            box.Child(L"Border").Child(name).Put(L"Width", 1.0);
    }
    const size_t each = (HeapInUse() - before) / kCount;
    RecordProperty("BytesPerControl", static_cast<int>(each));
    // Guards the measurement itself: a walk that stopped at once would give 0 bytes and pass the
    // upper limit.
    EXPECT_GT(each, 100U);
    // Each node keeps room for up to three more values, which saving many controls needs to be quick.
    EXPECT_LT(each, 1700U);
}
