// An invoice designed from an empty report as a user does it, by mouse and keys alone, then saved and opened again.
#include <fstream>

#include "designer/Toolbar.h"
#include "designer/actions/MenuCommands.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/layout/LayoutFrameWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/groups/DSGroup.h"
#include "grids/groups/DSGroupSection.h"
#include "inspector/InspectorFixture.h"
#include "model/bands/ReportBands.h"
#include "model/controls/DSControl.h"
#include "model/data/DSRecordset.h"
#include "resources/dialogs/DataSource.h"
#include "resources/dialogs/DetailGrid.h"
#include "resources/strings/Toolbars.h"

namespace QVTest
{
namespace
{
constexpr char kInvoiceData[] = R"({"Items": [
    {"Category": "办公用品", "Product": "复印纸 A4", "Quantity": 10, "Price": 128.0, "Amount": 1280.0},
    {"Category": "办公用品", "Product": "签字笔", "Quantity": 25, "Price": 18.5, "Amount": 462.5},
    {"Category": "办公设备", "Product": "激光打印机", "Quantity": 2, "Price": 1499.0, "Amount": 2998.0}]})";

class Invoice : public DesignerTest
{
protected:
    Invoice() : DesignerTest(kAllBits)
    {
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "invoice.json", std::ios::binary) << kInvoiceData;
        Canvas logo(48, 24, RGB(0, 90, 160));
        logo.Snapshot().SavePng(PathOf(L"logo.png"));
        Load(R"({"FormatVersion": 1})");
    }
    ~Invoice() override { std::filesystem::remove_all(m_folder); }

    std::wstring PathOf(const wchar_t* name) const { return m_folder / name; }
    GridUser Inspector() const { return GridUser(Designer().Inspector()->Grid()); }
    // Enter would go on to the row's dialog where it has one, so the value is committed by leaving the row.
    void Write(std::wstring_view row, std::wstring_view text) const
    {
        Inspector().Type(row, text);
        Inspector().Open(L"Name");
    }
    CBandContainerWnd& Container() const { return Designer().LayoutFrame().Container(); }

    // A right click on the empty page, below every band, and a choice in the menu that it opens.
    void ChooseOnThePage(UINT command) const
    {
        ExpectMenuChoice(command);
        const RECT page = Container().ClientRect();
        Mouse(Container()).Click({RectCenter(page).x, page.bottom - 20}, VK_RBUTTON);
        PumpMessages();
    }

    static void ChooseOn(CDSObject& band, POINT point, UINT command)
    {
        ExpectMenuChoice(command);
        MouseOn(band).Click(point, VK_RBUTTON);
        PumpMessages();
    }

    // A control of the toolbar's kind, drawn by dragging over the band.
    CDSControl& Draw(int toolbarCommand, CDSSectionBase& band, RECT area) const
    {
        PressToolbarButton(Designer(), toolbarCommand);
        MouseOn(band).Drag({area.left, area.top}, {area.right, area.bottom});
        auto* const drawn = dynamic_cast<CDSControl*>(Selection().Single());
        if (!drawn)
            throw std::runtime_error("The drag drew no control");
        return *drawn;
    }

private:
    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / (L"invoice" + std::to_wstring(GetCurrentProcessId()));
};

TEST_F(Invoice, IsDesignedSavedAndOpenedAgainUnchanged)
{
    ChooseOnThePage(qvdaInsertReportHeader);
    ChooseOnThePage(qvdaInsertDetailGrid);
    ChooseOnThePage(qvdaInsertReportFooter);
    ASSERT_TRUE(Report().DetailGrid());
    ASSERT_EQ(Report().ReportHeaders.Count(), 1);
    ASSERT_EQ(Report().ReportFooters.Count(), 1);
    CDSSectionBase& head = Report().ReportHeaders[0];
    CDSSectionBase& foot = Report().ReportFooters[0];
    for (auto [band, height] : {std::pair{&head, L"3"}, std::pair{&foot, L"6"}})
    {
        MouseOn(*band).Click({700, 4});
        ASSERT_EQ(Selection().Single(), band);
        Inspector().Enter(L"Height", height);
    }

    // The data: a JSON file, its fields, and a column for each of them.
    ExpectDialog([&](OpenDialog dialog) {
        dialog.Type(IDC_CONNECTION_TEXT, L"XML");
        dialog.Type(IDC_QUERY_TEXT, PathOf(L"invoice.json"));
        dialog.Click(IDOK);
    });
    PressToolbarButton(Designer(), IDS_TIP_DATA_SOURCE);
    PressToolbarButton(Designer(), IDS_TIP_GENERATE_FIELDS);
    CDSDetailGrid& grid = *DetailGridOf(Report());
    ASSERT_EQ(grid.Recordset().Fields.Count(), 5);
    if (grid.Columns.Count() > 0)
    {
        ExpectDialog([](OpenDialog dialog) {
            dialog.Click(IDC_AUTO_GEN_REGENERATE);
            dialog.Click(IDOK);
        });
    }
    PressToolbarButton(Designer(), IDS_TIP_GENERATE_COLUMNS);
    ASSERT_EQ(grid.Columns.Count(), 5);

    // A group by category, whose footer sums the amount under its column.
    ChooseOn(*grid.Columns[0].ContentCell, {10, 5}, qvdaInsertGroup);
    ASSERT_EQ(grid.Groups.Count(), 1);
    CDSGroup& group = grid.Groups[0];
    ASSERT_EQ(Selection().Single(), &group);
    Inspector().Enter(L"ByFields", L"Category");
    const RECT amount = grid.Columns[4].ContentCell->CellRect();
    ChooseOn(group.Footer(), {RectCenter(amount).x, 5}, kMenuInsertAlignedSummaryBox);
    ASSERT_EQ(group.Footer().Cell().Controls.Count(), 1);
    CDSControl& sum = group.Footer().Cell().Controls[0];
    EXPECT_EQ(GetProperty(sum, L"DataField"), L"Amount");

    // The heading: a logo, a title and the invoice number as a barcode.
    CDSControl& logo = Draw(IDS_TIP_PICTURE_BOX, head, {8, 8, 104, 56});
    Write(L"ImageFile", PathOf(L"logo.png"));
    CDSControl& title = Draw(IDS_TIP_STATIC_BOX, head, {200, 16, 440, 48});
    Write(L"Text", L"销售发票");
    CDSControl& barcode = Draw(IDS_TIP_BARCODE, head, {480, 8, 620, 72});
    Write(L"Text", L"INV-2026-0001");

    // A chart of the amounts below the grid.
    CDSControl& chart = Draw(IDS_TIP_CHART, foot, {16, 8, 400, 200});
    EXPECT_TRUE(chart.IsKindOf(ClassId::Chart));
    Screenshot().Keep(L"invoice");

    EXPECT_EQ(GetProperty(logo, L"ImageFile"), PathOf(L"logo.png"));
    EXPECT_EQ(GetProperty(title, L"Text"), L"销售发票");
    EXPECT_EQ(GetProperty(barcode, L"Text"), L"INV-2026-0001");
    EXPECT_EQ(GetProperty(group, L"ByFields"), L"Category");

    ExpectFileDialog(PathOf(L"invoice"));
    PressToolbarButton(Designer(), IDS_TIP_SAVE);
    const std::string saved = Saved();
    std::ifstream file(std::filesystem::path(PathOf(L"invoice.qvf")), std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, saved);

    Load(R"({"FormatVersion": 1})");
    ExpectFileDialog(PathOf(L"invoice.qvf"));
    PressToolbarButton(Designer(), IDS_TIP_OPEN);
    EXPECT_EQ(Saved(), saved);
}
}
}
