// Page setup with the real printers of scripts/with-print-server.
#include "kit/Designer.h"
#include "kit/Modal.h"
#include "resources/dialogs/Editing.h"

using namespace QVTest;

namespace
{
class Printers : public DesignerTest
{
public:
    void SetUpPage(std::function<void(OpenDialog)> script) const
    {
        // The script has to be waiting before the action opens the dialog, which is closed again
        // when DoAction returns.
        ExpectDialog(std::move(script));
        DoAction(qvdaReportPaperSetting);
    }
};
}

TEST_F(Printers, APrinterAddsItsOwnPapersAndTakesThemAway)
{
    SetUpPage([](OpenDialog dialog) {
        // The default entry and three printers. An assertion, because the choices below need the
        // printers to be there.
        ASSERT_EQ(dialog.ItemTexts(IDC_PAPER_PRINTER).size(), 4u) << "run this through scripts/with-print-server";
        dialog.Choose(IDC_PAPER_PRINTER, L"Labels");
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_LIST), L"A4");
        // Wine numbers a printer's own papers from the code of the custom size.
        dialog.Choose(IDC_PAPER_LIST, L"Tag");
        EXPECT_NEAR(std::stod(dialog.ItemText(IDC_PAPER_WIDTH)), 7.62, 0.011);
        dialog.Choose(IDC_PAPER_LIST, L"Ticket");
        // The sizes come from the printer and are rounded on the way, hence the tolerance: 5.08 by
        // 12.7 cm is 2 by 5 inches.
        EXPECT_NEAR(std::stod(dialog.ItemText(IDC_PAPER_WIDTH)), 5.08, 0.011);
        EXPECT_NEAR(std::stod(dialog.ItemText(IDC_PAPER_HEIGHT)), 12.7, 0.011);
        dialog.Type(IDC_PAPER_LEFT, L"0.5");
        dialog.Type(IDC_PAPER_RIGHT, L"0.5");
        Image::OfWindow(dialog).Keep(L"page-setup-printer");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(Report().Page.PrinterName, L"Labels");
    EXPECT_EQ(Report().Page.PaperName, L"Ticket");

    SetUpPage([](OpenDialog dialog) {
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_LIST), L"Ticket");
        const std::wstring width = dialog.ItemText(IDC_PAPER_WIDTH);
        dialog.Choose(IDC_PAPER_PRINTER, L"Office");
        // Office has no Ticket, so the paper turns into a custom one, but the sheet keeps its
        // size.
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_LIST), L"(自定义纸张)");
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_WIDTH), width);
    });
}

TEST_F(Printers, TheCurrentPaperFollowsThePrinter)
{
    SetUpPage([](OpenDialog dialog) {
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_PRINTER), L"(默认打印机)");
        dialog.Choose(IDC_PAPER_LIST, L"(打印机默认纸张)");
        EXPECT_NEAR(std::stod(dialog.ItemText(IDC_PAPER_WIDTH)), 21, 0.02);
        dialog.Choose(IDC_PAPER_PRINTER, L"Labels");
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_LIST), L"(打印机默认纸张)");
        dialog.Click(IDOK);
    });
    // The code 255 with an empty name stands for the paper of the printer. The width is no longer
    // the 21 of the default printer but the 14.8 that Labels gives.
    EXPECT_EQ(Report().Page.PaperSize, 255);
    EXPECT_EQ(Report().Page.PaperName, L"");
    EXPECT_NEAR(Report().Page.PaperWidth.Units, 14.8, 0.02);
}

TEST_F(Printers, AStoredNameIsFoundWholeBeforeItIsFoundAsABeginning)
{
    // The name lab begins both Lab and Labels, and the whole match wins, whatever the case. With
    // labe only the beginning of Labels fits, and a name that fits nothing shows the default
    // printer.
    for (const auto& [stored, shown] : {std::pair{L"lab", L"Lab"}, {L"labe", L"Labels"}, {L"Gone", L"(默认打印机)"}})
    {
        Report().Page.PrinterName = stored;
        SetUpPage([&](OpenDialog dialog) { EXPECT_EQ(dialog.ItemText(IDC_PAPER_PRINTER), shown); });
    }
}

TEST_F(Printers, ACustomSizeStaysAsTypedWhenThePrinterChanges)
{
    SetUpPage([](OpenDialog dialog) {
        // The custom paper comes first, because the size fields cannot be typed into for a named
        // one.
        dialog.Choose(IDC_PAPER_LIST, L"(自定义纸张)");
        dialog.Type(IDC_PAPER_WIDTH, L"19.5");
        dialog.Type(IDC_PAPER_HEIGHT, L"25.5");
        dialog.Choose(IDC_PAPER_PRINTER, L"Labels");
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_LIST), L"(自定义纸张)");
        // Still 19.5 and not 19.5000: the field is not even written again.
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_WIDTH), L"19.5");
        EXPECT_EQ(dialog.ItemText(IDC_PAPER_HEIGHT), L"25.5");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(Report().Page.PrinterName, L"Labels");
    EXPECT_DOUBLE_EQ(Report().Page.PaperWidth.Units, 19.5);
    EXPECT_DOUBLE_EQ(Report().Page.PaperLength.Units, 25.5);
}
