// The report root: units, the design grid, names, and what it makes of a careless template.
#include <set>

#include "kit/Designer.h"
#include "kit/EveryObject.h"
#include "model/bands/DSFloatSection.h"
#include "model/bands/ReportBands.h"
#include "model/cells/DSCellBase.h"
#include "model/controls/DSControl.h"
#include "model/undo/ObjectEdits.h"
#include "support/draw/OleFont.h"

using namespace QVTest;

using ReportRoot = DesignerTest;

namespace
{
// Every rectangle of the layout, in the order of the tree.
std::vector<std::array<LONG, 4>> Geometry(CDSReport& report)
{
    std::vector<std::array<LONG, 4>> rectangles;
    // The visitor hands itself on to the children, so a parent comes before its children and the
    // order is the same on each call.
    const ObjectVisitor collect = [&](CDSObject& object) {
        RECT rect{};
        if (const auto* control = dynamic_cast<CDSControl*>(&object))
            rect = control->GetPixelRect();
        else if (const auto* cell = dynamic_cast<CDSCellRoot*>(&object))
            rect = cell->CellRect();
        // An object that is neither a control nor a cell adds a rectangle of zeros. Each object
        // thus has an entry, and two results differ in length when the number of objects does.
        rectangles.push_back({rect.left, rect.top, rect.right, rect.bottom});
        object.ForEachChild(collect);
    };
    collect(report);
    return rectangles;
}
}

TEST_F(ReportRoot, ANewUnitKeepsEveryPhysicalSize)
{
    Load(kEveryObject);
    // Values that come out even in inches: 2.54 cm is exactly 1 inch, and a bar width of 0.0254 cm
    // is 0.01 inch.
    SetProperty(Report(), L"PageDivide.PageDivideSpacing", L"2.54");
    SetProperty(L"Barcode", L"BarWidth", L"0.0254");
    const auto geometry = Geometry(Report());
    const Image picture = Screenshot(Find(L"Head"));

    SetProperty(Report(), L"Unit", L"inch");
    EXPECT_EQ(Geometry(Report()), geometry);
    // Saving writes the sizes in inches. Reading them back must still give the same pixels, so the
    // text has to keep enough decimals.
    Load(Saved());
    EXPECT_EQ(Geometry(Report()), geometry);
    // Units is the number in the unit of the report, here 21 cm as about 8.27 inches. It is
    // compared as a double, since a value rounded to two decimals would lose part of the paper's
    // width.
    EXPECT_DOUBLE_EQ(Report().Page.PaperWidth.Units, 21 / 2.54);
    EXPECT_DOUBLE_EQ(Report().PageDivideSpacing, 1);
    EXPECT_EQ(GetProperty(Find(L"Barcode"), L"BarWidth"), L"0.01");
}

// The list of ids that the build checks for collisions holds every class of the tree, and nothing that is neither a
// class of the tree nor one of their bases.
TEST_F(ReportRoot, EveryClassOfTheTreeIsInTheListOfIds)
{
    Load(kEveryObject);
    std::set<DSClassId> classes;
    const ObjectVisitor collect = [&](CDSObject& object) {
        classes.insert(object.GetClassId());
        object.ForEachChild(collect);
    };
    collect(Report());

    // The check goes both ways. Each class found in the tree must be listed, and each listed id
    // must be the class of some object in the template or a base of one. A new id therefore also
    // needs an object in kEveryObject.
    const std::set<DSClassId> listed(std::begin(ClassId::kEveryId), std::end(ClassId::kEveryId));
    for (const DSClassId id : classes)
        EXPECT_TRUE(listed.contains(id)) << "class " << id << " is missing from the list of ids";
    for (const DSClassId id : listed)
        EXPECT_TRUE(std::ranges::any_of(classes, [&](DSClassId used) { return IsKindOfClassId(used, id); }))
            << "id " << id << " names no class of the tree";
}

TEST_F(ReportRoot, SnapsToTheGridUnlessShiftIsDown)
{
    Load("{}");
    // The blank template has the default grid, on which 10 goes to the line at 8.
    EXPECT_EQ(Report().SnapToGrid(10, Axis::X), 8);
    // Only the right edge differs between the two rectangles, 50 against 20, so only that edge is
    // snapped, to 53. The others stay at 3 and 10 although they are off the grid.
    EXPECT_EQ(Report().SnapResizedRect({3, 3, 50, 10}, {3, 3, 20, 10}), (RECT{3, 3, 53, 10}));
    // Shift stays down until the end of the test, and the same position is now left at 10.
    const HoldKeys shift{VK_SHIFT};
    EXPECT_EQ(Report().SnapToGrid(10, Axis::X), 10);
}

TEST_F(ReportRoot, NamesWhatHasNoNameWithoutTakingOneThatComesLater)
{
    // The first control has no name and the second is StaticBox1, so names are given only after
    // all have been read; otherwise the first would take StaticBox1. Numbers are found whatever
    // the case of the name: reportheader7 leads to ReportHeader8. A tail such as 9x is no number,
    // and one of twenty nines, too large for 64 bits, is passed over.
    Load(
        R"({"ReportHeaders": [{"Name": "reportheader7", "Controls": [{"ControlType": 1}, {"ControlType": 1, "Name": "StaticBox1"}]}],
             "ReportFooters": [{"Controls": [{"ControlType": 1, "Name": "StaticBox99999999999999999999"}]}],
             "Parameters": [{"Name": "Parameter7"}, {"Name": "parameter9x"}]})");
    EXPECT_EQ(Report().ReportHeaders[0].Cell().Controls[0].Name, L"StaticBox2");
    EXPECT_EQ(Report().MakeUniqueSectionName(QVSectionType::ReportHeader), L"ReportHeader8");
    EXPECT_EQ(Report().MakeUniqueParameterName(), L"Parameter8");

    // An object may take its own name in another case, and the blanks around it are dropped.
    SetProperty(L"StaticBox1", L"Name", L" staticbox1 ");
    EXPECT_NE(TryFind(L"staticbox1"), nullptr);
}

TEST_F(ReportRoot, MendsDivisorsAndPlainCellsOnLoad)
{
    // The counts serve as divisors, so zero and negative ones are replaced on load: the page
    // division by 1, the grid by 5 each way. A plain cell holds a memo box only, so the control of
    // type 2 in it becomes one.
    Load(
        R"({"PageDivideCount": 0, "GridColsPerUnit": -3, "GridRowsPerUnit": 0, "ReportHeaders": [{"Height": 2, "Controls": [
             {"ControlType": 13, "Name": "Grid", "ColumnCount": 1, "RowCount": 1,
              "Cells": [{"Row": 1, "Column": 1, "Controls": [{"ControlType": 2}]}]}]}]})");
    EXPECT_EQ(Report().PageDivideCount, 1);
    EXPECT_EQ(Report().GridColsPerUnit, 5);
    EXPECT_EQ(Report().GridRowsPerUnit, 5);
    Find(L"Grid").ForEachChild([](CDSObject& part) {
        if (const auto* cell = dynamic_cast<CDSCellBase*>(&part))
        {
            EXPECT_EQ(cell->Controls[0].ControlType(), QVControlType::MemoBox);
        }
    });
    // Nothing is compared here. Painting the design runs the drawing code on the mended values,
    // where a divisor of zero would come to light.
    Screenshot();
}

TEST_F(ReportRoot, TheSelectionMarksItsPrimaryObjectAndIsNeverEmpty)
{
    Load(kEveryObject);
    // Static is named twice but held once, at the end of the list. The last object is the primary
    // one, the rest are merely selected.
    Select({L"Static", L"Memo", L"Rest", L"Static"});
    EXPECT_EQ(Selection().Objects(), (ObjectList{&Find(L"Memo"), &Find(L"Rest"), &Find(L"Static")}));
    EXPECT_EQ(Find(L"Static").GetSelectState(), SelectState::Primary);
    EXPECT_EQ(Find(L"Rest").GetSelectState(), SelectState::Selected);

    Find(L"City").Select(true);
    EXPECT_EQ(Selection().Count(), 1) << "another kind starts a new selection";

    Select({L"InCell"});
    // After the deletion the report itself takes the place of what was selected.
    DeleteObject(Find(L"Head"));
    EXPECT_EQ(Selection().Objects(), ObjectList{&Report()});
}

TEST_F(ReportRoot, TheFloatSectionCoversOneDivisionOfThePage)
{
    Load(kEveryObject);
    // The length is read while the page is undivided, so it serves for both checks. Dividing by
    // two drops a remainder: 1001 pixels would give 500.
    const int length = Report().Page.PageLength().Pixels;
    SetProperty(Report(), L"PageDivide.PageDivideCount", L"2");
    EXPECT_EQ(Report().FloatSection().Cell().CellRect().bottom, length / 2);
    Undo();
    EXPECT_EQ(Report().FloatSection().Cell().CellRect().bottom, length);
}

TEST_F(ReportRoot, EveryReportAndBandValueSurvivesLoadPostAndSave)
{
    // Fragments of JSON without braces. The page header and footer take the values of a band
    // alone, while the report header and footer take those of a section, which go on from them
    // with a leading comma.
    const std::string band =
        R"("Tag": "t", "Height": 1.23, "Visible": false, "KeepTogether": false, "BookmarkText": "b",
        "FormatScript": "f", "BackColor": 255, "CanGrow": true, "CanShrink": true)";
    const std::string section = band + R"(, "NewPage": 4, "RepeatOnPage": true, "CenterWithDetailGrid": false)";
    const EngineReport host = ReportFromText(R"({"Tag": "t", "Unit": 2, "BackColor": 128, "AlignToGrid": false,
        "GridColsPerUnit": 7, "GridRowsPerUnit": 9, "ShowGrid": false, "Title": "题", "Author": "a", "Description": "d",
        "PageDivideCount": 2, "PageDivideSpacing": 0.33, "PageDivideLine": true, "PrintAsDesignPaper": false,
        "MonoPrint": true, "MirrorMargins": true, "SharePrintSetupOptions": 5, "ContinuePrint": true, "CodePage": 936,
        "BackImageFile": "none.png", "BackImagePreview": true, "BackImagePrint": true, "WatermarkAlignment": 1,
        "WatermarkSizeMode": 5, "ShowMoneyDigit": 9, "ShowMoneyWidth": 1.1, "ShowMoneyLineColor": 1,
        "ShowMoneySepLineColor": 2, "InitializeScript": "1", "ProcessBeginScript": "2", "ProcessEndScript": "3",
        "PageStartScript": "4", "PageEndScript": "5", "BeforeSortScript": "6", "ExportBeginScript": "7",
        "ExportEndScript": "8", "PrintBeginScript": "9", "PrintEndScript": "10", "PrintPageScript": "11",
        "ShowPreviewWndScript": "12", "ConnectionString": "c", "QuerySQL": "q", "SkipQuery": true, "XmlTableName": "x",
        "Printer": {"PrinterName": "p", "PaperName": "n", "PaperSize": 256, "PaperOrientation": 2, "PaperWidth": 7.77,
            "PaperLength": 9.99, "LeftMargin": 0.11, "TopMargin": 0.22, "RightMargin": 0.33, "BottomMargin": 0.44,
            "PrintOffsetX": 0.05, "PrintOffsetY": -0.06, "PrintOffsetSaveToLocal": true},
        "PageHeader": {)" + band + R"(}, "PageFooter": {)" +
                                             band + R"(},
        "ReportHeaders": [{"Name": "H", )" + section +
                                             R"(}],
        "ReportFooters": [{"Name": "F", "PrintAtBottom": true, "AppendBlankRowExclude": true, )" +
                                             section + "}]}");
    const EnginePicture picture = host.SystemPicture(-1);
    // Pictures, fonts and the three enumerations below are set on the report object, as the text
    // above does not contain them.
    host.Put(L"BackImage", picture);
    host.Put(L"Watermark", picture);
    host.ImageList().Add(picture);
    host.Put(L"Font", CreateOleFont(FontDescription{.Name = L"Arial", .Points = 10.5}));
    // The size differs from the font of the report, 14 points against 10.5, so a band that lost
    // its own font would show in the comparison.
    host.PageHeader().Put(L"Font", CreateOleFont(FontDescription{.Name = L"Arial", .Points = 14}));
    host.Put(L"TextEncode", QVTextEncode::Unicode);
    host.Put(L"DocType", QVDocType::Object);
    host.Put(L"StorageFormat", QVStorageFormat::Binary);
    // Taken after everything is set and written by the host itself, so that both sides of the
    // comparison come from the same writer and the layout of the text above does not matter.
    const std::string before = TemplateText(host);

    Load(host);
    // Once the host is emptied, whatever it holds at the end can only come from the design through
    // Post. Without this, a value that Post forgets would still be there from before and go
    // unnoticed.
    host.Clear();
    // No edit was made here, so the design is marked as changed by hand before it is posted.
    Designer().SetDirty(true);
    ThrowIfFailed(Control().Post());
    EXPECT_EQ(TemplateText(host), before);
}
