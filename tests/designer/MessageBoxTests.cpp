// The boxes through which a design object tells or asks the user: their caption, text, icon and buttons, and what the
// design takes from each button.
#include <set>

#include "designer/Editing.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/free/DSFreeGrid.h"
#include "kit/Desktop.h"
#include "model/data/QueryLiterals.h"
#include "model/undo/ObjectEdits.h"
#include "resources/strings/Common.h"
#include "resources/strings/Data.h"
#include "support/util/ResourceStrings.h"

namespace QVTest
{
namespace
{
class DesignMessageBox : public EditingTest
{
public:
    void LoadGridAndDetailGrid()
    {
        const std::string tracks = R"(, "ColumnCount": 1, "RowCount": 1,
            "Columns": [{"Column": 1, "Width": 1}], "Rows": [{"Row": 1, "Height": 0.25}])";
        Load(ReportWith({Box("Grid", {16, 16, 113, 41}, QVControlType::FreeGrid, tracks)}, kDetailGrid));
    }
};

std::set<int> VisibleButtons(const OpenDialog& box)
{
    std::set<int> shown;
    for (const int id : {IDOK, IDCANCEL, IDYES, IDNO})
    {
        if (box.Item(id) && IsWindowVisible(box.Item(id)))
            shown.insert(id);
    }
    return shown;
}

std::wstring ShownText(const OpenDialog& box)
{
    std::wstring text;
    for (const WindowRef label : FindChildren(box, L"Static"))
        text += label.Text();
    return text;
}

HICON ShownIcon(const OpenDialog& box)
{
    for (const WindowRef label : FindChildren(box, L"Static"))
    {
        if ((GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            return reinterpret_cast<HICON>(SendMessageW(label, STM_GETICON, 0, 0));
    }
    return nullptr;
}

TEST_F(DesignMessageBox, EachKindShowsItsButtonsAndHonoursTheAnswer)
{
    const struct
    {
        const char* What;
        // Opens the box and answers what the design made of it.
        std::function<bool(DesignMessageBox&)> Open;
        std::wstring TextPart;
        const wchar_t* Icon;
        // Each button, and what the design takes from it.
        std::vector<std::pair<int, bool>> Answers;
    } cases[] = {
        {"an object that cannot be deleted",
         [](DesignMessageBox& test) {
             DeleteObject(test.Report());
             return true;
         },
         L"不能直接删除",
         IDI_INFORMATION,
         {{IDOK, true}}},
        {"a query that names a missing parameter",
         [](DesignMessageBox& test) {
             const auto lookup =
                 MakeQueryParameterLookup(test.Report(), L"", [](const std::wstring&) { return false; });
             return !lookup({.Name = L"Missing"}).has_value();
         },
         FormatResString(IDS_QUERY_PARAMETER_UNDEFINED, std::wstring(L"Missing")),
         IDI_INFORMATION,
         {{IDOK, true}}},
        {"merging over content",
         [](DesignMessageBox& test) { return test.Find<CDSFreeGrid>(L"Grid").ConfirmLosingCovered(); },
         L"保存时丢失",
         IDI_QUESTION,
         {{IDOK, true}, {IDCANCEL, false}}},
        {"a plain cell that is to hold a control",
         [](DesignMessageBox& test) {
             CDSColumnCell& cell = *test.Find<CDSColumn>(L"Second").ContentCell;
             return cell.ConvertToFreeCell() && cell.FreeCell;
         },
         L"自由格",
         IDI_QUESTION,
         {{IDYES, true}, {IDNO, false}}},
    };
    for (const auto& [what, open, textPart, icon, answers] : cases)
    {
        std::set<int> buttons;
        for (const auto& answer : answers)
            buttons.insert(answer.first);
        for (const auto& [button, taken] : answers)
        {
            SCOPED_TRACE(std::string(what) + ", button " + std::to_string(button));
            LoadGridAndDetailGrid();
            ExpectDialog([&](OpenDialog box) {
                EXPECT_EQ(box.Text(), LoadResString(IDS_MESSAGE_CAPTION));
                EXPECT_NE(ShownText(box).find(textPart), std::wstring::npos) << ToUtf8(ShownText(box));
                EXPECT_EQ(VisibleButtons(box), buttons);
                EXPECT_EQ(ShownIcon(box), LoadIconW(nullptr, icon));
                box.Click(button);
            });
            EXPECT_EQ(open(*this), taken);
        }
    }
}
}
}
