// The main toolbars: the states and commands of their buttons, Open and Save, and the pictures.
#include <fstream>
#include <sstream>

#include "LayoutFixture.h"
#include "Toolbar.h"
#include "designer/quickedit/QuickEditor.h"
#include "designer/toolbar/DesignerToolbarWnd.h"
#include "inspector/InspectorFixture.h"
#include "kit/Modal.h"
#include "resources/strings/Toolbars.h"
#include "support/draw/ResourceImages.h"

namespace QVTest
{
namespace
{
// Presses the designer's toolbar buttons and checks the outcome in the button states, in the
// report that the designer holds and in the files on disk. The fixture finds the toolbar row that
// has a command, reads or presses its button there, and keeps a test's files in a temporary folder
// that lives as long as the fixture. A file dialog or message box is announced before the press
// that opens it, because the press returns only after the dialog is closed. Several tests save
// once through the dialog, so that later saves have a known file and ask for none, and then load
// the file back.
class Toolbars : public LayoutTest
{
protected:
    explicit Toolbars(DWORD options = kLayoutOnly | qvdoShowToolbar) : LayoutTest(options)
    {
        // The member is initialized before this body runs, so the path is ready; a folder that
        // already exists is no error.
        std::filesystem::create_directories(m_folder);
    }
    // The next test in this process uses the same folder name, so the files must go for it to
    // start with an empty folder.
    ~Toolbars() override { std::filesystem::remove_all(m_folder); }

    std::wstring PathOf(const wchar_t* name) const { return m_folder / name; }

    // The buttons are spread over more than one toolbar window, so each query looks for the row
    // with the command anew. The designer's toolbar must exist, since its pointer is dereferenced;
    // the result is empty when no row has the command.
    WindowRef RowOf(int command) const { return FindToolbarWith(*Designer().Toolbar(), command); }
    bool IsEnabled(int command) const { return RowOf(command).Send(TB_ISBUTTONENABLED, command); }
    bool IsChecked(int command) const { return RowOf(command).Send(TB_ISBUTTONCHECKED, command); }
    void Press(int command) const { PressToolbarButton(*Designer().Toolbar(), command); }

    void SaveAs(const std::wstring& path) const
    {
        // Works only while the report has no file, since Save shows no dialog for a known one.
        ExpectFileDialog(path);
        Press(IDS_TIP_SAVE);
    }

private:
    // The process id keeps two runs at the same time out of each other's folder.
    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / (L"toolbar" + std::to_wstring(GetCurrentProcessId()));
};

// Shows the inspector too, for text that is being typed in its grid and not in the layout.
class ToolbarsBesideTheInspector : public Toolbars
{
protected:
    ToolbarsBesideTheInspector() : Toolbars(kLayoutOnly | qvdoShowToolbar | qvdoShowInspector) {}
};

TEST_F(Toolbars, ButtonsFollowTheSelectionAndRunTheirActions)
{
    Screenshot().Keep(L"toolbars-report");
    EXPECT_TRUE(IsEnabled(IDS_TIP_SAVE) && IsEnabled(IDS_TIP_BARCODE));
    EXPECT_FALSE(IsEnabled(IDS_TIP_UNDO) || IsEnabled(IDS_TIP_ALIGN_TO_GRID) || IsEnabled(IDS_TIP_TEXT_ALIGN_TOP));

    Select({L"Caption"});
    Press(IDS_TIP_BOLD);
    Press(IDS_TIP_TEXT_ALIGN_RIGHT);
    Screenshot().Keep(L"toolbars-control");
    EXPECT_TRUE(IsChecked(IDS_TIP_BOLD) && IsChecked(IDS_TIP_TEXT_ALIGN_RIGHT) && IsEnabled(IDS_TIP_DELETE));
    EXPECT_FALSE(IsChecked(IDS_TIP_ITALIC) || IsChecked(IDS_TIP_TEXT_ALIGN_LEFT) || IsEnabled(IDS_TIP_ALIGN_RIGHT));
    // One undo takes back one press, here the last one, the right alignment.
    Press(IDS_TIP_UNDO);
    EXPECT_FALSE(IsChecked(IDS_TIP_TEXT_ALIGN_RIGHT));

    // The button only picks the tool; the drag over the band creates the line and leaves it
    // selected.
    Press(IDS_TIP_LINE);
    MouseOn(Foot()).Drag({20, 10}, {120, 30});
    ASSERT_EQ(Foot().Cell().Controls.Count(), 1);
    EXPECT_TRUE(Selection().First()->IsKindOf(ClassId::Line));
}

TEST_F(Toolbars, ACopyEnablesThePasteButton)
{
    // What another program left on the clipboard could enable Paste from the start. The clipboard
    // must be closed again, or the designer could not open it for the copy.
    ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard() && CloseClipboard());
    Select({L"Caption"});
    EXPECT_FALSE(IsEnabled(IDS_TIP_PASTE));
    Press(IDS_TIP_COPY);
    EXPECT_TRUE(IsEnabled(IDS_TIP_PASTE));
}

TEST_F(Toolbars, SaveThenOpenRestoresTheDesign)
{
    SetProperty(L"Head", L"Height", L"2");
    SaveAs(PathOf(L"orders"));
    SetProperty(L"Foot", L"Height", L"1");
    // No dialog is expected: the first save made orders.qvf the report's file, so this press
    // writes the second change there.
    Press(IDS_TIP_SAVE);
    const std::string saved = Saved();

    // A blank report makes sure that the design compared below comes from the file and is not left
    // over from before.
    Load(R"({"FormatVersion": 1})");
    ExpectFileDialog(PathOf(L"orders.qvf"));
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Saved(), saved);
    Press(IDS_TIP_SAVE);

    // Another report must not overwrite the file unasked, not even through the extension that is added.
    Load(R"({"FormatVersion": 1})");
    ExpectFileDialog(PathOf(L"orders"));
    ExpectMessageBox(L"orders.qvf", IDNO);
    Press(IDS_TIP_SAVE);
    LoadFile(PathOf(L"orders.qvf"));
    EXPECT_EQ(Saved(), saved);
}

TEST_F(Toolbars, DraggedMarginsAndHeightsReachTheFile)
{
    ShowPage();
    Mouse(Container()).Drag({96, 300}, {48, 300});
    SaveAs(PathOf(L"margin.qvf"));
    LoadFile(PathOf(L"margin.qvf"));
    EXPECT_EQ(Report().Page.LeftMargin.Pixels, 48);

    const RECT head = BoundsOf(Head());
    // The bottom edge is exclusive, so bottom - 1 is the last row of pixels of the band. Dropping
    // it at top + 96 gives a height of 96 pixels.
    Mouse(Container()).Drag({400, head.bottom - 1}, {400, head.top + 96});
    Press(IDS_TIP_SAVE);
    LoadFile(PathOf(L"margin.qvf"));
    EXPECT_EQ(Head().Height.Pixels, 96);
}

// Save writes the file of the report that the host holds now, which the host may have loaded by itself since the
// toolbar's Open; a report without a file asks where to.
TEST_F(Toolbars, SaveWritesTheFileOfTheReportThatTheHostHolds)
{
    // The stream is a temporary, so the file is written and closed when the statement ends, before
    // the designer opens it.
    const auto write = [this](const wchar_t* name, const char* json) {
        std::ofstream(std::filesystem::path(PathOf(name))) << json;
    };
    // Binary mode keeps the line ends as they stand, so two reads compare the exact bytes.
    const auto read = [this](const wchar_t* name) {
        std::ostringstream text;
        text << std::ifstream(std::filesystem::path(PathOf(name)), std::ios::binary).rdbuf();
        return text.str();
    };
    write(L"a.qvf", R"({"FormatVersion": 1, "Title": "A"})");
    write(L"b.qvf", R"({"FormatVersion": 1, "Title": "B"})");
    const std::string a = read(L"a.qvf");

    ExpectFileDialog(PathOf(L"a.qvf"));
    Press(IDS_TIP_OPEN);
    ASSERT_EQ(Report().Title, L"A");
    // The host loads b.qvf past the toolbar, whose last Open was a.qvf; Reload then brings that
    // report into the designer.
    ASSERT_TRUE(Designer().HostReport().LoadFromFile(PathOf(L"b.qvf")));
    Control().Reload();
    // The added footer is the mark that shows which of the two files the save has written.
    DoAction(qvdaInsertReportFooter);
    Press(IDS_TIP_SAVE);
    EXPECT_EQ(read(L"a.qvf"), a);
    EXPECT_NE(read(L"b.qvf").find("ReportFooters"), std::string::npos);
    LoadFile(PathOf(L"b.qvf"));
    EXPECT_EQ(Report().Title, L"B");

    Load(R"({"FormatVersion": 1, "Title": "C"})");
    SaveAs(PathOf(L"c.qvf"));
    EXPECT_NE(read(L"c.qvf").find("\"C\""), std::string::npos);
    EXPECT_EQ(read(L"a.qvf"), a);
}

// A post puts the design into the host's report, but into no file; Open still asks before it replaces that.
TEST_F(Toolbars, OpenAsksAboutChangesThatAPostPutIntoNoFile)
{
    std::ofstream(std::filesystem::path(PathOf(L"other.qvf"))) << R"({"FormatVersion": 1, "Title": "other"})";
    Load(R"({"FormatVersion": 1})");
    // With this on, leaving the design view posts the design. The report was loaded from text and
    // has no file, so the changes are in the host's report alone and the designer no longer counts
    // as dirty.
    Control().put_AutoSaveOnView(VARIANT_TRUE);
    DoAction(qvdaInsertReportHeader);
    Control().put_ViewMode(qvvmInPrint);
    Control().put_ViewMode(qvvmInNormalDesign);
    ASSERT_FALSE(Designer().IsDirty());
    const std::string changed = Saved();

    // Cancel ends Open at the question, so no file dialog is expected after it.
    ExpectMessageBox(L"要保存修改吗", IDCANCEL);
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Saved(), changed);
    EXPECT_FALSE(Designer().IsDirty());

    ExpectMessageBox(L"要保存修改吗", IDNO);
    ExpectFileDialog(PathOf(L"other.qvf"));
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Report().Title, L"other");
}

TEST_F(Toolbars, SaveTakesTheTextThatIsStillBeingTyped)
{
    // A file dialog would take the focus, and with it the text; a known file asks for none.
    SaveAs(PathOf(L"orders.qvf"));
    MouseOn(Head()).Click({60, 24});
    MouseOn(Head()).Click({60, 24});
    // Without the open editor the text would go elsewhere and the test would prove nothing about
    // unfinished typing.
    ASSERT_TRUE(IsQuickEditorOpen());
    TypeText(L"typed");
    Press(IDS_TIP_SAVE);
    // Loading the file back shows that the text reached the disk and not only the design.
    LoadFile(PathOf(L"orders.qvf"));
    EXPECT_NE(Saved().find("typed"), std::string::npos);
}

TEST_F(ToolbarsBesideTheInspector, SaveTakesTheValueThatIsStillBeingTypedInTheInspector)
{
    // A file dialog would take the focus, and with it the value; a known file asks for none.
    SaveAs(PathOf(L"orders.qvf"));
    Select({L"Caption"});
    GridUser(Designer().Inspector()->Grid()).Type(L"Text", L"typed");
    ASSERT_TRUE(GetActiveTextEditor());
    Press(IDS_TIP_SAVE);
    LoadFile(PathOf(L"orders.qvf"));
    EXPECT_NE(Saved().find("typed"), std::string::npos);
}

// The system's dialog overruns a buffer of its own with a name longer than MAX_PATH; the field stops short of that,
// and the name that it keeps names no file.
TEST_F(Toolbars, APathTooLongForTheDialogIsCutShortAndOpensNothing)
{
    const std::string before = Saved();
    const std::wstring path = L"C:\\" + std::wstring(270, L'a') + L".qvf";
    ASSERT_EQ(path.size(), 277U);
    ExpectFileDialog(path);
    // The path has 3 + 270 + 4 = 277 characters. The name in the message has 3 + 256 = 259, one
    // less than MAX_PATH, so the last 14 letters and the extension are gone.
    ExpectMessageBox(L"无法打开报表模板 'C:\\" + std::wstring(MAX_PATH - 4, L'a') + L"'");
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Saved(), before);
}

TEST_F(Toolbars, AFailedOpenOrSaveSaysWhyAndChangesNothing)
{
    const std::string before = Saved();
    // An unclosed brace is no valid JSON, so loading fails after the file was found.
    std::ofstream(std::filesystem::path(PathOf(L"broken.qvf"))) << "{";
    ExpectFileDialog(PathOf(L"broken.qvf"));
    ExpectMessageBox(L"broken.qvf");
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Saved(), before);

    // A folder with the final name makes the write fail: the extension is added to the typed name,
    // the question about replacing is answered with Yes, and a folder cannot be written as a file.
    std::filesystem::create_directory(PathOf(L"folder.qvf"));
    ExpectFileDialog(PathOf(L"folder"));
    ExpectMessageBox(L"folder.qvf", IDYES);
    ExpectMessageBox(L"无法保存");
    Press(IDS_TIP_SAVE);
    SaveAs(L"");
}

// The host's report has the design, but the file has not: a host that asks before closing must still ask.
TEST_F(Toolbars, AFailedSaveLeavesTheDesignMarkedAsChanged)
{
    SetProperty(Report(), L"Title", L"unsaved");
    std::filesystem::create_directory(PathOf(L"folder.qvf"));
    // Drops the events that the property change raised, so that the count below covers only the
    // failed save.
    Events().Take();
    ExpectFileDialog(PathOf(L"folder"));
    ExpectMessageBox(L"folder.qvf", IDYES);
    ExpectMessageBox(L"无法保存");
    Press(IDS_TIP_SAVE);
    VARIANT_BOOL dirty = VARIANT_FALSE;
    ASSERT_EQ(Control().get_Dirty(&dirty), S_OK);
    EXPECT_EQ(dirty, VARIANT_TRUE);
    EXPECT_EQ(Events().Count(EventId::DataChange), 1) << "The host was not told that the design is unsaved.";

    // The next Save asks again, and once the file is written the design is saved.
    SaveAs(PathOf(L"report.qvf"));
    ASSERT_EQ(Control().get_Dirty(&dirty), S_OK);
    EXPECT_EQ(dirty, VARIANT_FALSE);
    std::ostringstream written;
    written << std::ifstream(std::filesystem::path(PathOf(L"report.qvf")), std::ios::binary).rdbuf();
    EXPECT_NE(written.str().find("unsaved"), std::string::npos);
}

// Open over changes that no save has taken asks first. Cancel keeps the design, No drops the changes, and Yes saves
// them as Save does and opens only when the file was written.
TEST_F(Toolbars, OpenAsksBeforeReplacingChangesThatNoSaveHasTaken)
{
    constexpr wchar_t kQuestion[] = L"要保存修改吗";
    SaveAs(PathOf(L"first.qvf"));
    std::ofstream(std::filesystem::path(PathOf(L"other.qvf"))) << R"({"FormatVersion": 1, "Title": "other"})";
    SetProperty(L"Head", L"Height", L"2");
    const std::string changed = Saved();

    ExpectMessageBox(kQuestion, IDCANCEL);
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Saved(), changed);
    EXPECT_TRUE(Designer().IsDirty());

    // The file cannot be written, so the design stays.
    SetFileAttributesW(PathOf(L"first.qvf").c_str(), FILE_ATTRIBUTE_READONLY);
    ExpectMessageBox(kQuestion, IDYES);
    // The failed write ends Open before its file dialog, so none is expected here.
    ExpectMessageBox(L"无法保存");
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Saved(), changed);
    EXPECT_TRUE(Designer().IsDirty());
    SetFileAttributesW(PathOf(L"first.qvf").c_str(), FILE_ATTRIBUTE_NORMAL);

    SetProperty(L"Foot", L"Height", L"1");
    // The text that Yes has to write to first.qvf, with both height changes; it is compared when
    // that file is opened again below.
    const std::string saved = Saved();
    ExpectMessageBox(kQuestion, IDYES);
    ExpectFileDialog(PathOf(L"other.qvf"));
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Report().Title, L"other");

    SetProperty(Report(), L"Title", L"dropped");
    ExpectMessageBox(kQuestion, IDNO);
    ExpectFileDialog(PathOf(L"first.qvf"));
    Press(IDS_TIP_OPEN);
    EXPECT_EQ(Saved(), saved);
    // The title in other.qvf is unchanged, so No wrote nothing.
    LoadFile(PathOf(L"other.qvf"));
    EXPECT_EQ(Report().Title, L"other");
}

TEST_F(Toolbars, AHostCanTakeOverOpenAndSaveAndEvenRemoveTheToolbar)
{
    SetProperty(L"Head", L"Height", L"2");
    Events().Take();
    Events().Handler = [&](const Event& event) {
        // Switches off the built-in action, so neither the question about changes nor a file
        // dialog appears, although the design is dirty.
        Control().put_DefaultAction(VARIANT_FALSE);
        if (event.Id == EventId::SaveReport)
            Control().put_ShowToolbar(VARIANT_FALSE);
    };
    // Open has to come first: the handler removes the toolbar during Save, and Press needs one to
    // dereference.
    Press(IDS_TIP_OPEN);
    Press(IDS_TIP_SAVE);
    EXPECT_EQ(Events().Count(EventId::OpenReport) + Events().Count(EventId::SaveReport), 2);
    EXPECT_TRUE(Designer().IsDirty());
    EXPECT_EQ(Designer().Toolbar(), nullptr);
}

TEST_F(Toolbars, EveryButtonHasATipAndAPictureOfItsOwnAlsoWhenGreyed)
{
    std::vector<Image> pictures;
    for (const WindowRef row : {RowOf(IDS_TIP_OPEN), RowOf(IDS_TIP_BOLD)})
    {
        const auto greyed = reinterpret_cast<HIMAGELIST>(row.Send(TB_GETDISABLEDIMAGELIST));
        for (TBBUTTON button{}; const int index : std::views::iota(0, static_cast<int>(row.Send(TB_BUTTONCOUNT))))
        {
            row.Send(TB_GETBUTTON, index, &button);
            // Separators have neither a tip nor a picture.
            if (button.fsStyle & BTNS_SEP)
                continue;
            // Asks the row's parent for the text by the same notification that a tooltip control
            // sends.
            NMTTDISPINFOW tip{.hdr = {row, static_cast<UINT_PTR>(button.idCommand), TTN_GETDISPINFOW}};
            row.Parent().Send(WM_NOTIFY, 0, &tip);
            EXPECT_STRNE(tip.szText, L"");

            const Canvas canvas(16, 16);
            ImageList_Draw(greyed, button.iBitmap, canvas.Dc(), 0, 0, ILD_NORMAL);
            EXPECT_GT(canvas.Snapshot().CountInk(), 20) << button.idCommand;
            // The list runs over both rows, so a picture may not repeat in the other row either.
            // The ink count above rules out blank ones.
            EXPECT_EQ(std::ranges::count(pictures, canvas.Snapshot()), 0) << button.idCommand;
            pictures.push_back(canvas.Snapshot());
        }
    }
    // Counts the buttons of both rows without separators; adding or removing a button changes this
    // number.
    EXPECT_EQ(pictures.size(), 52u);
}

TEST(Cursors, PointWithTheirTips)
{
    for (const auto& [id, hotSpot] : {std::pair{IDC_SELECT_COLUMN, POINT{15, 18}}, {IDC_SELECT_ROW, {18, 15}}})
    {
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(LoadResourceCursor(id), &info));
        // GetIconInfo creates both bitmaps for the caller, who must delete them; the wrappers do
        // so on every way out.
        const UniqueBitmap mask(info.hbmMask);
        const UniqueBitmap colors(info.hbmColor);
        EXPECT_EQ((POINT{static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)}), hotSpot);
    }
}
}
}
