// What controls hold: their texts, their links through rename, deletion and undo, and their special properties.
#include "ControlsFixture.h"
#include "controls/graphic/DSPictureBox.h"
#include "controls/graphic/DSSubReport.h"
#include "controls/text/DSFieldBox.h"
#include "controls/text/DSMemoBox.h"
#include "controls/text/DSStaticBox.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "kit/Modal.h"
#include "model/controls/ControlMementos.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/properties/PropertyBase.h"
#include "model/undo/ObjectEdits.h"
#include "resources/dialogs/Formats.h"
#include "resources/strings/Common.h"

namespace QVTest
{
namespace
{
using enum PropertyVisibility;

// Row states are worked out through a property and a selection, so this fixture adds the one
// helper that does both for the tests below.
class ControlContent : public ControlsTest
{
public:
    // The row comes from the first object, so the selection must not be empty. The other objects
    // count only through ComputeVisibility, which judges the selection as a whole.
    static PropertyVisibility StateOf(std::wstring_view path, const ObjectList& selection)
    {
        // A row inside a group gets its state when the group computes, so the group is asked first
        // and the row is read afterwards. Reading without computing would give the state left by
        // an earlier selection.
        CPropertyBase& property = Property(*selection.front(), path);
        (property.ParentGroup ? *property.ParentGroup : property).ComputeVisibility(selection);
        return property.GetVisibility();
    }
};

TEST_F(ControlContent, BoxesShowWhatTheyStandFor)
{
    // The first item goes straight behind "ControlType": in the template, so it must begin with
    // the type number and go on with further members. A parameter that does not exist leaves the
    // static text standing, while "year" finds the parameter despite its case and is shown in the
    // parameter's own spelling, Year. The summary rows show that the function decides what is
    // listed: the default one leaves DisplayField out, function 5 adds Item, and function 17 adds
    // the rank 3.
    const std::pair<std::string, std::wstring> cases[] = {
        {R"(1, "Text": "Hello", "Parameter": "gone")", L"Hello"},
        {R"(1, "Text": "Hello", "Parameter": "year")", L"#Year#"},
        {R"(3)", L"#页号#"},
        {R"(3, "SystemVar": 20, "GroupIndex": 2)", L"#分组序号(2)#"},
        {R"(4, "DataField": "PRICE")", L"#Price#"},
        {R"(4, "DataField": "gone")", L""},
        {R"(5, "DataField": "Price*Qty", "DisplayField": "Item")", L"合计(Price*Qty)"},
        {R"(5, "DataField": "Price", "SummaryFun": 5, "DisplayField": "Item")", L"最大值(Price,Item)"},
        {R"(5, "DataField": "Price", "SummaryFun": 17, "RankNo": 3)", L"第N个最大值(Price,3)"},
    };
    for (const auto& [members, text] : cases)
    {
        LoadControls(R"({"Name": "Box", "ControlType": )" + members + "}", kGrid);
        // A second load from the saved text makes the expectation cover saving as well: a link or
        // number lost on the way out would change the display text.
        Load(Saved());
        EXPECT_EQ(Box(L"Box").GetDisplayText(), text);
    }
}

TEST_F(ControlContent, ValuesWithoutARowAreCarried)
{
    // These members are ones that deletion has to record by some way other than the property rows,
    // down to the whole report inside the sub-report box. If a memento left one out, undo would
    // bring the box back with a default in its place.
    const std::string_view json = R"({"ReportHeaders": [{"Name": "Band", "Controls": [
        {"ControlType": 5, "Name": "Sum", "SummaryScope": "Page", "ShowEllipsisTip": true},
        {"ControlType": 2, "Name": "Shape", "ShapeType": 7, "LineDirection": 6},
        {"ControlType": 9, "Name": "Sub", "Report": {"Title": "Inner"}}]}]})";
    Load(json);
    // The first box is deleted until none is left, so undo has to put three boxes back in the
    // reverse order and at their old places.
    while (!BandCell().Controls.IsEmpty())
        DeleteObject(BandCell().Controls[0]);
    while (History().CanUndo())
        Undo();
    // The expected text comes from a separate report that was parsed but never edited, so a value
    // dropped by both loading and saving does not count here, only one lost by deletion and undo.
    EXPECT_EQ(Saved(), TemplateText(ReportFromText(json)));
}

TEST_F(ControlContent, LinksFollowRenameDeletionAndUndo)
{
    // Five kinds of box link to Price, the summary box twice. RelationFields also names a field
    // that does not exist: that name drops out of the list, so "Price;gone;Item" reads as
    // "Price;Item" once the links are resolved.
    LoadControls(R"({"ControlType": 4, "Name": "Field", "DataField": "Price"},
                    {"ControlType": 5, "Name": "Sum", "DataField": "Price", "DisplayField": "Price"},
                    {"ControlType": 6, "Name": "Rich", "DataField": "Price"},
                    {"ControlType": 7, "Name": "Picture", "DataField": "Price"},
                    {"ControlType": 9, "Name": "Sub", "RelationFields": "Price;gone;Item"})",
                 kGrid);
    // The single links share one expected name, and the list has its own because it keeps Item
    // when the other field goes.
    const auto expectBound = [&](const std::wstring& field, const std::wstring& list) {
        for (const wchar_t* name : {L"Field", L"Sum", L"Rich", L"Picture"})
            EXPECT_EQ(GetProperty(Box(name), L"DataField"), field);
        EXPECT_EQ(GetProperty(Box(L"Sum"), L"DisplayField"), field);
        EXPECT_EQ(GetProperty(Box(L"Sub"), L"RelationFields"), list);
    };
    SetProperty(Find<CDSField>(L"Price"), L"Name", L"Cost");
    expectBound(L"Cost", L"Cost;Item");
    // Deleting the field empties the single links and takes just its own entry out of the list.
    DeleteObject(Find<CDSField>(L"Cost"));
    expectBound(L"", L"Item");
    // The two undos are checked apart: the first must bind the boxes to the restored field under
    // its new name, Cost, and the second must carry the old name, Price, back to the same links.
    Undo();
    expectBound(L"Cost", L"Cost;Item");
    Undo();
    expectBound(L"Price", L"Price;Item");
}

TEST_F(ControlContent, AFlowEndsWithItsTargetAndComesBackWithIt)
{
    // The targets cover three cases: "to" finds the box To despite its case, "Elsewhere" finds
    // nothing, and Loop names itself. A template may hold such a loop, although the property
    // refuses to make one.
    LoadControls(R"({"ControlType": 8, "Name": "From", "FlowTo": "to"}, {"ControlType": 8, "Name": "To"},
                    {"ControlType": 8, "Name": "Lost", "FlowTo": "Elsewhere"},
                    {"ControlType": 8, "Name": "Loop", "FlowTo": "Loop"})");
    EXPECT_EQ(Find<CDSMemoBox>(L"Loop").FlowTo.Target(), &Box(L"Loop"));
    // The link follows the object and not the text, so renaming the target changes what From
    // saves, while the name that found no box is saved as it was read.
    SetProperty(L"To", L"Name", L"Next");
    const std::string flowing = Saved();
    EXPECT_NE(flowing.find(R"("FlowTo": "Next")"), flowing.npos);
    EXPECT_NE(flowing.find(R"("FlowTo": "Elsewhere")"), flowing.npos);

    DeleteObject(Box(L"Next"));
    DeleteObject(Box(L"Loop"));
    // The search covers the whole template, so it fails if either the box or a FlowTo that still
    // names it is left.
    EXPECT_EQ(Saved().find("Next"), std::string::npos);
    // Undo runs backwards: Loop returns first, together with its link to itself, and then Next
    // with the link from From.
    Undo();
    Undo();
    EXPECT_EQ(Saved(), flowing);
    // Equal text would not prove a live link, so the target is compared by address with the box as
    // it is found now, after undo has put it back.
    EXPECT_EQ(Find<CDSMemoBox>(L"From").FlowTo.Target(), &Box(L"Next"));
}

TEST_F(ControlContent, RefusedValuesChangeNothing)
{
    LoadControls(R"({"ControlType": 1, "Name": "Static"}, {"ControlType": 2, "Name": "Shape"},
                    {"ControlType": 4, "Name": "Field", "DataField": "Item"}, {"ControlType": 8, "Name": "Memo"},
                    {"ControlType": 9, "Name": "Sub"})",
                 kGrid);
    const std::string before = Saved();
    // Names are compared without case, so "memo" clashes with the box Memo. FlowTo refuses a box
    // that is not a memo box, and one unknown name in RelationFields refuses the whole list, the
    // known Item included.
    const std::array<const wchar_t*, 3> cases[] = {
        {L"Static", L"Parameter", L"gone"},  {L"Static", L"Name", L"memo"},
        {L"Shape", L"CornerDx", L"101"},     {L"Shape", L"CornerDy", L"-1"},
        {L"Shape", L"Line.PenWidth", L"21"}, {L"Field", L"DataField", L"gone"},
        {L"Memo", L"FlowTo", L"Static"},     {L"Sub", L"RelationFields", L"Item;gone"},
    };
    for (const auto& [name, path, text] : cases)
        EXPECT_THROW(SetProperty(Box(name), path, text), CQVException) << ToUtf8(path);
    // A box does not flow into itself: to its own cell it is not another memo box.
    EXPECT_NE(RefusalOf(Box(L"Memo"), L"FlowTo", L"memo").find(L"'memo'"), std::wstring::npos);
    // A refused value must leave neither a changed member nor an undo step; an empty step would
    // make the user's next undo seem to do nothing.
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(History().CanUndo());

    // Without the grid there are no fields to check the name against, so the same name that was
    // refused above is accepted.
    LoadControls(R"({"ControlType": 4, "Name": "Field"})");
    EXPECT_NO_THROW(SetProperty(L"Field", L"DataField", L"gone"));
}

TEST_F(ControlContent, AFieldBoxEditsTheFormatOfItsField)
{
    LoadControls(R"({"ControlType": 4, "Name": "One", "DataField": "Price"},
                    {"ControlType": 4, "Name": "Two", "DataField": "Price"})",
                 kGrid);
    // The box has no format of its own here: its row writes to the field Price, so the other box
    // bound to Price shows the change at once, and undo has to restore the field.
    SetProperty(L"One", L"Format", L"0.00");
    EXPECT_EQ(GetProperty(Box(L"Two"), L"Format"), L"0.00");
    Undo();
    EXPECT_EQ(Find<CDSField>(L"Price").Format, L"");
}

TEST_F(ControlContent, RowsApplyOnlyWhereTheyMeanSomething)
{
    // The boxes differ in just what the rows depend on: a lock, a column, growing, the type of the
    // bound field, and the summary function.
    LoadControls(R"({"ControlType": 1, "Name": "Plain"}, {"ControlType": 1, "Name": "Locked", "Locked": true},
                    {"ControlType": 8, "Name": "Aligned", "AlignColumn": "A", "Locked": true, "CanGrow": true},
                    {"ControlType": 2, "Name": "Shape"}, {"ControlType": 9, "Name": "Sub"},
                    {"ControlType": 4, "Name": "Text", "DataField": "Item"}, {"ControlType": 4, "Name": "Unbound"},
                    {"ControlType": 4, "Name": "Float", "DataField": "Price"},
                    {"ControlType": 4, "Name": "Whole", "DataField": "Qty"},
                    {"ControlType": 5, "Name": "Max", "SummaryFun": 5}, {"ControlType": 3, "Name": "Page"})",
                 kGrid);
    // With several boxes the strictest state wins: Dock is read-only for Locked alone but not
    // applicable once Aligned joins it, because a column already places that box. Format needs a
    // bound field that takes one, and fields that agree: Price alone is editable, Price with Qty
    // is not. ShrinkFontToFit goes because Aligned can grow, and RankNo because function 5 uses no
    // rank.
    const std::tuple<const wchar_t*, std::vector<const wchar_t*>, PropertyVisibility> cases[] = {
        {L"Location", {L"Plain", L"Locked"}, ReadOnly},
        {L"PaddingLeft", {L"Locked"}, ReadOnly},
        {L"Dock", {L"Locked"}, ReadOnly},
        {L"Dock", {L"Locked", L"Aligned"}, NotApplicable},
        {L"AlignColumn", {L"Plain"}, Editable},
        {L"AlignColumn", {L"Aligned"}, ReadOnly},
        {L"Border.Shadow", {L"Plain", L"Shape"}, NotApplicable},
        {L"CustomDraw", {L"Sub"}, NotApplicable},
        {L"RelationFields", {L"Sub"}, NotApplicable},
        {L"ShrinkFontToFit", {L"Plain", L"Aligned"}, NotApplicable},
        {L"Format", {L"Float"}, Editable},
        {L"Format", {L"Text"}, NotApplicable},
        {L"Format", {L"Float", L"Unbound"}, NotApplicable},
        {L"Format", {L"Float", L"Whole"}, NotApplicable},
        {L"DisplayField", {L"Max"}, Editable},
        {L"RankNo", {L"Max"}, NotApplicable},
        {L"GroupIndex", {L"Page"}, NotApplicable},
    };
    for (const auto& [path, names, state] : cases)
    {
        ObjectList selection;
        for (const wchar_t* name : names)
            selection.push_back(&Box(name));
        EXPECT_EQ(StateOf(path, selection), state) << ToUtf8(path) << " of " << ToUtf8(names.back());
    }
}

TEST_F(ControlContent, APlainCellKeepsItsFormatInItsBox)
{
    LoadControls("", kGrid);
    // The cell is looked up again on each call, so no reference is kept across edits and undo.
    const auto cell = [&](const wchar_t* column) -> CDSCellBase& { return *Find<CDSColumn>(column).ContentCell; };
    const std::string before = Saved();
    SetProperty(cell(L"A"), L"CanGrow", L"true");
    SetProperty(cell(L"A"), L"PaddingLeft", L"9");
    // The assignment that follows records nothing itself, so the memento has to be pushed first,
    // while the cell still holds its old alignment.
    History().Push<CObjectTextAlignMemento>(cell(L"A"));
    cell(L"A").TextBox().TextFormat.TextAlign = QVTextAlign::TopRight;
    // The value must reach both the cell and the text box inside it, since the two are read
    // separately.
    EXPECT_TRUE(cell(L"A").CanGrow && cell(L"A").TextBox().CanGrow);
    EXPECT_EQ(cell(L"A").TextBox().PaddingLeft, 9);
    EXPECT_EQ(StateOf(L"ShrinkFontToFit", {&cell(L"A")}), NotApplicable);

    // Turning the cell into a free one removes its inner box, and with it the object that the text
    // rows edit. B is still plain and stands first in the selection, yet one free cell is enough
    // to make those rows not applicable.
    SetProperty(cell(L"A"), L"FreeCell", L"true");
    EXPECT_TRUE(cell(L"A").Controls.IsEmpty());
    for (const wchar_t* path : {L"WordWrap", L"ShowMoneyLine", L"PaddingTop", L"ForeColor", L"GetDisplayTextScript"})
        EXPECT_EQ(StateOf(path, {&cell(L"B"), &cell(L"A")}), NotApplicable);

    // The loop also undoes FreeCell, so the inner box must come back with its padding and
    // alignment before the older steps can be undone on it.
    while (History().CanUndo())
        Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(ControlContent, UndoOfAMoveKeepsAnInheritedFontAndThePictureObject)
{
    LoadControls(R"({"ControlType": 1, "Name": "Text"}, {"ControlType": 7, "Name": "Picture"})");
    const EnginePicture picture = Designer().HostReport().SystemPicture(-1);
    SetPictureBoxPicture(Find<CDSPictureBox>(L"Picture"), picture);
    const std::string before = Saved();
    for (const wchar_t* name : {L"Text", L"Picture"})
    {
        // The bounds are recorded before they change, so that a single undo returns to the old
        // ones.
        Box(name).RecordBounds();
        Box(name).SetPixelBounds(50, 50, 20, 20);
        Undo();
        EXPECT_EQ(Saved(), before);
    }
    // Undo must not write the inherited font into the box as its own, or the box would stop
    // following the font above it. The picture is compared as an object: undo must hand back the
    // same one and not a copy decoded from bytes.
    EXPECT_EQ(Box(L"Text").GetOwnFont(), nullptr);
    EXPECT_EQ(Find<CDSPictureBox>(L"Picture").Picture, picture);

    const std::vector<std::byte> other = Designer().HostReport().SystemPicture(-2).Bytes();
    // The optional lets the test remove the file halfway through, by reset, while the path stays
    // set in the box.
    std::optional<TemplateFile> file(std::in_place,
                                     std::string(reinterpret_cast<const char*>(other.data()), other.size()));
    SetProperty(L"Picture", L"ImageFile", file->Path());
    // While a file is named, the box's own picture stays out of the saved text. A memento built
    // from that text alone would therefore lose it, which the undo of the Tag change below would
    // show.
    EXPECT_EQ(Saved().find(R"("Picture":)"), std::string::npos);
    // The file has gone, so the box shows its own picture, and undo of another change keeps that.
    file.reset();
    SetProperty(L"Picture", L"Tag", L"changed");
    Undo();
    const EnginePicture shown = Find<CDSPictureBox>(L"Picture").GetShownPicture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown.Bytes(), picture.Bytes());
    Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(ControlContent, APictureBoxPrefersItsIndexAndThenItsFile)
{
    LoadControls(R"({"ControlType": 7, "Name": "Box"})");
    auto& box = Find<CDSPictureBox>(L"Box");
    box.Picture = Designer().HostReport().SystemPicture(-1);
    const std::vector<std::byte> bytes = Designer().HostReport().SystemPicture(-2).Bytes();
    // The length is passed along with the pointer because picture bytes may contain zeros, which
    // would end a plain C string early.
    const TemplateFile file({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    const TemplateFile noPicture("text");

    // A file that gives no picture is refused, with the picture dialog's reasons.
    const std::pair<std::wstring, UINT> refusals[] = {{noPicture.Path(), IDS_FILE_NOT_A_PICTURE},
                                                      {noPicture.Path() + L".missing", IDS_PICTURE_FILE_UNREADABLE}};
    for (const auto& [path, reason] : refusals)
    {
        EXPECT_EQ(RefusalOf(box, L"ImageFile", path), FormatResString(reason, path));
        EXPECT_EQ(box.GetShownPicture(), box.Picture);
        EXPECT_EQ(box.ImageFile, L"");
    }
    SetProperty(box, L"ImageFile", file.Path());
    EXPECT_EQ(box.GetShownPicture().Bytes(), bytes);
    // The index counts from 1 and wins even when the list has no such image: with an empty list
    // the box shows nothing and does not fall back to its file. Once one image is added, index 1
    // finds it.
    SetProperty(box, L"ImageIndex", L"1");
    EXPECT_FALSE(box.GetShownPicture());
    Report().ImageList.Images.push_back(box.Picture);
    EXPECT_EQ(box.GetShownPicture(), box.Picture);
}

TEST_F(ControlContent, ABoxMeasuresItsText)
{
    // A width of 0.5 is 48 pixels here, so the next step keeps the width and shows that height
    // alone lets the text fit.
    LoadControls(R"({"ControlType": 1, "Name": "Box", "Width": 0.5, "Text": "A text that is much too long"})");
    auto& box = Find<CDSTextBox>(L"Box");
    EXPECT_TRUE(box.IsTextClipped());
    box.SetPixelBounds(0, 0, 48, 201);
    EXPECT_FALSE(box.IsTextClipped());

    // A locked box ignores AutoSize, so the width is still 48 when the lock is taken off.
    box.Locked = true;
    box.AutoSize();
    EXPECT_EQ(box.Width.Pixels, 48);
    box.Locked = false;
    box.TextFormat.WordWrap = true;
    // The wrapped height at 48 pixels is the yardstick: without wrapping, AutoSize has to widen
    // the box and end at less than half that height.
    const int wrappedHeight = box.MeasureDisplayText(48).cy;
    box.TextFormat.WordWrap = false;
    box.AutoSize();
    EXPECT_GT(box.Width.Pixels, 100);
    EXPECT_LT(box.Height.Pixels * 2, wrappedHeight);
    EXPECT_FALSE(box.IsTextClipped());
}

TEST_F(ControlContent, AVerticalTextWrapsAtTheHeightOfItsBox)
{
    LoadControls(R"({"ControlType": 1, "Name": "Box", "Text": "一二三四五"})");
    auto& box = Find<CDSTextBox>(L"Box");
    box.TextFormat.WordWrap = true;
    box.TextFormat.TextOrientation = QVTextOrientation::U2DL2R0;
    // For upright text the lines run down the box, so the height of 150 sets where they wrap and
    // AutoSize may change just the width.
    box.SetPixelBounds(0, 0, 40, 150);
    EXPECT_FALSE(box.IsTextClipped());
    box.AutoSize();
    EXPECT_LT(box.Width.Pixels, 40);
    EXPECT_EQ(box.Height.Pixels, 150);
}

TEST_F(ControlContent, DroppedItemsBindOrCreateABox)
{
    // Static covers x from 0 to 96 and Memo from 96 to 192, so a drop at x 10 meets the first and
    // one at x 110 the second.
    LoadControls(R"({"ControlType": 1, "Name": "Static", "Width": 1},
                    {"ControlType": 8, "Name": "Memo", "Left": 1, "Width": 1})",
                 kGrid);
    const std::string before = Saved();
    // With true as its last argument DropItem only answers whether the drop would be taken, and
    // must leave no undo step. A control is not an item that can be dropped.
    EXPECT_TRUE(BandCell().DropItem(Find<CDSField>(L"Price"), {10, 10}, true));
    EXPECT_FALSE(BandCell().DropItem(Box(L"Memo"), {10, 10}, false));
    EXPECT_FALSE(History().CanUndo());

    // A parameter dropped on a static box binds it and also aligns its text to the right, as suits
    // a number.
    BandCell().DropItem(Find<CDSParameter>(L"Rate"), {10, 10}, false);
    EXPECT_EQ(Box(L"Static").GetDisplayText(), L"#Rate#");
    EXPECT_EQ(Find<CDSTextBox>(L"Static").TextFormat.TextAlign, QVTextAlign::MiddleRight);
    BandCell().DropItem(Find<CDSField>(L"Item"), {110, 10}, false);
    EXPECT_EQ(Box(L"Memo").GetDisplayText(), L"[#Item#]");

    // A static box cannot show a field.
    BandCell().DropItem(Find<CDSField>(L"Price"), {10, 10}, false);
    ASSERT_EQ(BandCell().Controls.Count(), 3);
    EXPECT_EQ(BandCell().Controls[2].GetDisplayText(), L"#Price#");
    EXPECT_EQ(Selection().Objects(), ObjectList{&BandCell().Controls[2]});

    const std::string after = Saved();
    // There were three drops, so three undos must be enough: text and alignment of the first drop
    // count as one step, and so do the new box and its binding.
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(Saved(), before);
    while (History().CanRedo())
        Redo();
    EXPECT_EQ(Saved(), after);
}

TEST_F(ControlContent, ADoubleClickEditsTheTextOfAStaticBox)
{
    LoadControls(R"({"ControlType": 1, "Name": "Box", "Text": "one\ntwo"})");
    ExpectDialog([](OpenDialog dialog) { dialog.Click(IDCANCEL); });
    Box(L"Box").EditContentOnDoubleClick();
    EXPECT_FALSE(History().CanUndo());

    // Nothing is typed, yet OK still changes the text, because the edit control hands line breaks
    // back as CR LF. That is why an undo step appears.
    ExpectDialog([](OpenDialog dialog) { dialog.Click(IDOK); });
    Box(L"Box").EditContentOnDoubleClick();
    EXPECT_EQ(Find<CDSStaticBox>(L"Box").Text, L"one\r\ntwo");
    EXPECT_TRUE(History().CanUndo());

    // A host's timer may load another report while the dialog is open.
    ExpectDialog([&](OpenDialog dialog) {
        // Loading replaces the box that the dialog was opened for. The typed text must then be
        // dropped, and not written to a removed box or to the new one of the same name.
        LoadControls(R"({"ControlType": 1, "Name": "Box"})");
        dialog.Type(IDC_PLAIN_TEXT, L"late");
        dialog.Click(IDOK);
    });
    Box(L"Box").EditContentOnDoubleClick();
    EXPECT_EQ(Find<CDSStaticBox>(L"Box").Text, L"");

    // With quick editing off no dialog is announced to the fixture, so the double click has to
    // return without opening one.
    ThrowIfFailed(Control().put_EnableQuickEdit(VARIANT_FALSE));
    Box(L"Box").EditContentOnDoubleClick();
}

TEST_F(ControlContent, ADoubleClickOpensTheEditorOfEachKind)
{
    LoadControls(R"({"ControlType": 8, "Name": "Memo"}, {"ControlType": 6, "Name": "Rich"},
                    {"ControlType": 7, "Name": "Picture"}, {"ControlType": 2}, {"ControlType": 3}, {"ControlType": 4},
                    {"ControlType": 5}, {"ControlType": 10})");
    for (CDSControl* control : BandCell().Controls)
    {
        // The boxes without a name in the template are told apart by address, and just three kinds
        // announce a dialog, which must happen before the call because the dialog runs inside it.
        if (control == &Box(L"Memo") || control == &Box(L"Rich") || control == &Box(L"Picture"))
            ExpectDialog([](OpenDialog dialog) { dialog.Click(IDCANCEL); });
        control->EditContentOnDoubleClick();
    }
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(ControlContent, ADoubleClickEntersASubReportAfterTheMessage)
{
    LoadControls(R"({"ControlType": 9, "Name": "Sub"})");
    // The second round expects the title set in the first, which shows that edits made inside the
    // sub-report are kept on leaving it.
    for (const std::wstring_view title : {L"", L"Inner"})
    {
        Box(L"Sub").EditContentOnDoubleClick();
        // The switch waits for a posted message, so the box is not replaced while its own double
        // click is still being handled.
        EXPECT_FALSE(Designer().IsDesigningSubReport());
        PumpMessages();
        // Without this stop the lines below would read and rename the outer report.
        ASSERT_TRUE(Designer().IsDesigningSubReport());
        EXPECT_EQ(Report().Title, title);
        SetProperty(Report(), L"Title", L"Inner");
        Designer().LeaveSubReportDesign();
    }
}
}
}
