// The boxes through which a design object tells or asks the user: their caption, text, icon and buttons, and what the
// design takes from each button.
#include <set>
#include <stdexcept>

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

// A host's window that lets an exception out of its handler, as a container with a fault of its own does, inside
// whatever message loop dispatches the message: the control's boxes among them. Each failure posts the next.
class FailingHostWindow
{
public:
    static constexpr UINT kFail = WM_APP;

    explicit FailingHostWindow(int failures)
    {
        static const ATOM kClass = [] {
            WNDCLASSW type{};
            type.lpfnWndProc = Procedure;
            type.hInstance = GetModuleHandleW(nullptr);
            type.lpszClassName = L"QVTestFailingHost";
            return RegisterClassW(&type);
        }();
        m_window = CreateWindowW(MAKEINTATOM(kClass), L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, failures);
        PostMessageW(m_window, kFail, 0, 0);
    }
    FailingHostWindow(const FailingHostWindow&) = delete;
    FailingHostWindow& operator=(const FailingHostWindow&) = delete;
    // A failure still posted goes with the window.
    ~FailingHostWindow() { DestroyWindow(m_window); }

    int FailuresLeft() const { return static_cast<int>(GetWindowLongPtrW(m_window, GWLP_USERDATA)); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const LONG_PTR left = GetWindowLongPtrW(window, GWLP_USERDATA);
        if (message != kFail || left <= 0)
            return DefWindowProcW(window, message, wParam, lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, left - 1);
        PostMessageW(window, kFail, 0, 0);
        throw std::runtime_error("the host's own failure");
    }

    HWND m_window;
};

// The boxes whose loops the host's failures left, and the window that they had disabled, as a host would mend them.
void ClearAfterTheHost(HWND host)
{
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) {
            if (MAKEINTATOM(GetClassLongPtrW(window, GCW_ATOM)) == WC_DIALOG)
                DestroyWindow(window);
            return TRUE;
        },
        0);
    EnableWindow(host, TRUE);
}

TEST_F(DesignMessageBox, AFailureThatTheHostLetsOutOfItsHandlersWhileABoxIsShownFailsOnlyThatOperation)
{
    // The host fails in the loop of the control's question, and then in that of the box that tells of the failure.
    LoadGridAndDetailGrid();
    const std::string before = Saved();
    const auto click = [&] { MouseOn(*Find<CDSColumn>(L"Second").ContentCell).Click({110, 20}); };
    {
        const FailingHostWindow host(3);
        Controller().PrepareInsertControl(QVControlType::StaticBox);
        click();
        EXPECT_EQ(host.FailuresLeft(), 1);
    }
    ClearAfterTheHost(GetAncestor(Designer(), GA_ROOT));
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(History().CanUndo());

    // The control goes on working.
    Controller().PrepareInsertControl(QVControlType::StaticBox);
    ExpectMessageBox(L"自由格", IDYES);
    click();
    EXPECT_TRUE(Find<CDSColumn>(L"Second").ContentCell->FreeCell);
    Undo();
    EXPECT_EQ(Saved(), before);
}
}
}
