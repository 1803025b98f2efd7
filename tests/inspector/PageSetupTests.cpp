// The page setup dialog on a machine without printers.
#include "inspector/InspectorFixture.h"
#include "resources/dialogs/Editing.h"

using namespace QVTest;

namespace
{
class PageSetup : public DesignerTest
{
public:
    // Both arguments are bare JSON members spliced into the text. The printer text goes inside the
    // braces of Printer; the report text goes in front of it and so has to end with a comma, as
    // "Unit": 2, does.
    void LoadPage(const std::string& printer, const std::string& report = {})
    {
        Load(R"({"ReportHeaders": [{}], )" + report + R"("Printer": {)" + printer + "}}");
    }

    void SetUpPage(std::function<void(OpenDialog)> script) const
    {
        // The script is handed over before the action, because the dialog opens and closes inside
        // DoAction; the caller can check the report as soon as this returns.
        ExpectDialog(std::move(script));
        DoAction(qvdaReportPaperSetting);
    }

    // The width and the height, and the top, bottom, left and right margins.
    static std::vector<double> Lengths(OpenDialog dialog)
    {
        std::vector<double> lengths;
        // The order of these ids is the order of the numbers in the expected vectors, so the two
        // have to change together.
        for (const int id :
             {IDC_PAPER_WIDTH, IDC_PAPER_HEIGHT, IDC_PAPER_TOP, IDC_PAPER_BOTTOM, IDC_PAPER_LEFT, IDC_PAPER_RIGHT})
            lengths.push_back(std::stod(dialog.ItemText(id)));
        return lengths;
    }
};
}

TEST_F(PageSetup, TurningThePageChangesTheDesignWidthInOneStep)
{
    // Four different margins, so that each can be followed when the page is turned.
    LoadPage(R"("TopMargin": 1, "BottomMargin": 2, "LeftMargin": 3, "RightMargin": 4)");
    const std::string before = Saved();
    const int width = Report().DesignWidth();
    SetUpPage([](OpenDialog dialog) { dialog.Click(IDOK); });
    EXPECT_FALSE(History().CanUndo());

    SetUpPage([](OpenDialog dialog) {
        EXPECT_EQ(dialog.ItemTexts(IDC_PAPER_PRINTER), Texts{L"(默认打印机)"});
        EXPECT_EQ(ComboBoxRef(dialog.Item(IDC_PAPER_LIST)).Find(L"(打印机默认纸张)"), ComboBoxRef::kNone);
        const auto sheetShape = [&] {
            PumpMessages();
            const Image preview = Image::OfWindow(dialog.Item(IDC_PAPER_PREVIEW));
            // The search leaves out 16 pixels at either side and 20 at the top and bottom. The
            // result is negative for an upright sheet and positive for a turned one.
            const RECT sheet = preview.InkBounds(Inflated(preview.Bounds(), -16, -20), GetSysColor(COLOR_3DFACE));
            EXPECT_GT(preview.Count(RGB(192, 192, 192), sheet), 40) << "the marks of the margins";
            return RectWidth(sheet) - RectHeight(sheet);
        };
        EXPECT_LT(sheetShape(), 0);
        Image::OfWindow(dialog).Keep(L"page-setup");

        dialog.Click(IDC_PAPER_LANDSCAPE);
        // The margins turn with the sheet: the old left 3 becomes the top, the right 4 the bottom,
        // the bottom 2 the left and the top 1 the right.
        EXPECT_EQ(Lengths(dialog), (std::vector{29.7, 21., 3., 4., 2., 1.}));
        EXPECT_GT(sheetShape(), 0);
        dialog.Click(IDC_PAPER_PORTRAIT);
        EXPECT_EQ(Lengths(dialog), (std::vector{21., 29.7, 1., 2., 3., 4.}));

        dialog.Click(IDC_PAPER_LANDSCAPE);
        dialog.Choose(IDC_PAPER_LIST, L"A3");
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_WIDTH), L"42.0000");
        dialog.Type(IDC_PAPER_OFFSET_Y, L"-0.5");
        dialog.Click(IDC_PAPER_SAVE_LOCALLY);
        dialog.Click(IDOK);
    });
    const PageSettings page = Report().Page;
    EXPECT_EQ(page.PaperSize, DMPAPER_A3);
    EXPECT_EQ(page.PaperName, L"A3");
    // The dialog showed 42 as the width, but the page stores the sheet upright, so its width stays
    // the short side.
    EXPECT_EQ(page.PaperWidth.Units, 29.7);
    EXPECT_EQ(page.PrintOffsetY.Units, -0.5);
    EXPECT_TRUE(page.PrintOffsetSaveToLocal);
    // The turned A3 sheet is 42 wide; less the margins 2 and 1 that leaves 39 cm, about 1474
    // pixels at 96 to the inch.
    EXPECT_NEAR(Report().DesignWidth(), 39 * 96 / 2.54, 2);

    Undo();
    EXPECT_FALSE(History().CanUndo());
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Report().DesignWidth(), width);
    Redo();
    EXPECT_EQ(Report().Page, page);
}

TEST_F(PageSetup, ThePaperIsFoundByItsSize)
{
    // The size decides over the code: 18 with 21.59 by 27.94 shows Letter. A difference of 0.005
    // still gives A4, one of 0.1 does not. The codes 256 and 255 show the custom paper here, even
    // at the width of A4.
    const struct
    {
        const char* Printer;
        const wchar_t* Paper;
        const wchar_t* Width;
        const char* Report = "";
    } cases[] = {
        {R"("PaperSize": 18, "PaperWidth": 21.59, "PaperLength": 27.94)", L"Letter", L"21.5900"},
        {R"("PaperWidth": 21.005, "PaperLength": 29.705)", L"A4", L"21.0000"},
        {R"("PaperWidth": 21.1)", L"(自定义纸张)", L"21.1000"},
        {R"("PaperSize": 256)", L"(自定义纸张)", L"21.0000"},
        {R"("PaperSize": 255, "PaperOrientation": 2)", L"(自定义纸张)", L"29.7000"},
        {R"("PaperWidth": 8.5, "PaperLength": 14)", L"Legal", L"8.5000", R"("Unit": 2, )"},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.Printer);
        LoadPage(expected.Printer, expected.Report);
        SetUpPage([&](OpenDialog dialog) {
            EXPECT_EQ(dialog.ItemText(IDC_PAPER_LIST), expected.Paper);
            EXPECT_EQ(dialog.ItemText(IDC_PAPER_WIDTH), expected.Width);
            // The size can be typed only for the custom paper, the one expected name here that
            // begins with a parenthesis.
            EXPECT_EQ(!(dialog.Item(IDC_PAPER_WIDTH).Style() & ES_READONLY), expected.Paper[0] == L'(');
        });
    }
}

TEST_F(PageSetup, ImpossiblePagesAreRefusedAndACustomOneIsStoredUpright)
{
    LoadPage(R"("PaperSize": 256, "PaperOrientation": 2)");
    SetUpPage([](OpenDialog dialog) {
        for (const auto& [id, text, message] : {std::tuple{IDC_PAPER_LEFT, L"-1", L"页边距不能小于0"},
                                                {IDC_PAPER_HEIGHT, L"0.4", L"尺寸太小"},
                                                {IDC_PAPER_TOP, L"99999999999", L"边距值太大"},
                                                {IDC_PAPER_OFFSET_X, L"-7.5", L"打印偏移值太大"}})
        {
            // The accepted text is put back after the refusal, so that the next message can come
            // only from its own field.
            const std::wstring good = dialog.ItemText(id);
            dialog.Type(id, text);
            ExpectMessageBox(message);
            dialog.Click(IDOK);
            ASSERT_FALSE(dialog.IsClosed());
            dialog.Type(id, good);
        }
        dialog.Type(IDC_PAPER_WIDTH, L"40");
        dialog.Click(IDOK);
    });
    // The page lies on its side, so the typed width of 40 is the long side and is stored as the
    // length.
    EXPECT_EQ(Report().Page.PaperWidth.Units, 21);
    EXPECT_EQ(Report().Page.PaperLength.Units, 40);
    EXPECT_EQ(Report().Page.PaperName, L"");
}

TEST_F(PageSetup, TheHostCanLockTheMargins)
{
    // Clearing the one bit leaves the other layout options on; the print offset therefore stays
    // editable while the margins do not.
    const TestDesigner locked(kLayoutOnly & ~qvdoCanChangeMargin);
    ExpectDialog([](OpenDialog dialog) {
        EXPECT_TRUE(dialog.Item(IDC_PAPER_TOP).Style() & ES_READONLY);
        EXPECT_FALSE(dialog.Item(IDC_PAPER_OFFSET_X).Style() & ES_READONLY);
    });
    locked.DoAction(qvdaReportPaperSetting);
}
