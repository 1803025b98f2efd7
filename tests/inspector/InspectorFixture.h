// Works a property grid as a user would, and a small design to do it on.
#pragma once

#include "designer/inspector/editors/ActiveTextEditor.h"
#include "designer/inspector/panes/PropertyInspector.h"
#include "designer/inspector/property/PropertyGrid.h"
#include "kit/Designer.h"
#include "kit/Modal.h"
#include "model/properties/PropertyRegistry.h"
#include "resources/dialogs/Inspector.h"

namespace QVTest
{
using Texts = std::vector<std::wstring>;

// The tests count on these names, their order and their number, so an added control or parameter
// changes what they expect. A and B differ in their border styles, 1 and 4, and only B has CanGrow
// and a colour.
inline constexpr std::string_view kInspectedDesign = R"({
    "FormatVersion": 1,
    "ConnectionString": "Password=secret",
    "Parameters": [{"Name": "P1"}, {"Name": "P2"}, {"Name": "P3"}],
    "ReportHeaders": [{"Name": "Head", "Height": 4, "Controls": [
        {"ControlType": 1, "Name": "A", "Left": 1, "Top": 0.2, "Width": 3, "Height": 0.8, "Text": "first",
         "Border": {"Styles": 1}},
        {"ControlType": 1, "Name": "B", "Left": 5, "Top": 0.2, "Width": 3, "Height": 0.8, "Text": "second",
         "CanGrow": true, "ForeColor": "#FF0000", "Border": {"Styles": 4}},
        {"ControlType": 10, "Name": "Rule", "Left": 1, "Top": 1.4, "Width": 7, "Height": 0}]}]
})";

// Rows are named by their English names; a row inside a group as in "Border.Styles.DrawTop".
class GridUser
{
public:
    // Keeps a reference only, so the grid has to outlive this object.
    explicit GridUser(CPropertyGrid& grid) : m_grid(grid) {}
    // The grid of the inspector in a dialog.
    explicit GridUser(OpenDialog dialog)
        : m_grid(*static_cast<CPropertyGrid*>(
              reinterpret_cast<Window*>(GetWindowLongPtrW(FindChild(dialog, L"QVPropertyGrid"), GWLP_USERDATA))))
    {
    }

    CPropertyGrid* operator->() const { return &m_grid; }

    // Lists the rows from top to bottom as the grid has them now; the rows of a collapsed group
    // are not among them.
    Texts Names(bool nativeUI = false) const
    {
        PumpMessages();
        Texts names;
        for (int row = 0; row < m_grid.Rows().Count(); ++row)
            names.push_back(m_grid.Rows()[row].GetName(nativeUI));
        return names;
    }

    // Doesn't expand anything and takes no path, so a row inside a collapsed group counts as not
    // listed.
    bool Lists(std::wstring_view name) const { return std::ranges::count(Names(), name) > 0; }

    // Expands the groups on the way, and scrolls the row into view.
    int Reveal(std::wstring_view path, int start = 0) const
    {
        // Works down the path one name at a time. For "Border.Styles.DrawTop" it finds Border,
        // expands it, then looks for Styles from the next row on, and so forth. Starting behind
        // the group keeps an earlier row of the same name from being taken.
        const size_t dot = path.find(L'.');
        const Texts names = Names();
        const auto row =
            static_cast<int>(std::find(names.begin() + start, names.end(), path.substr(0, dot)) - names.begin());
        if (row == m_grid.Rows().Count())
            throw std::runtime_error("The grid has no row " + ToUtf8(path));
        // Scrolling goes by rows, so the distance is divided by the height: a row whose top is at
        // 60 with a height of 20 needs 3. A row above the view has a negative top and scrolls
        // back.
        m_grid.ScrollBy(m_grid.RowRect(row).top / RectHeight(m_grid.RowRect(row)));
        if (dot == path.npos)
            return row;
        // A click on the box of an expanded group would collapse it again.
        if (!m_grid.Rows()[row].Expanded)
            Mouse(m_grid).Click(RectCenter(m_grid.ExpandBoxRect(row)));
        return Reveal(path.substr(dot + 1), row + 1);
    }

    // The editor, which has no handle when none has opened.
    EditRef Open(std::wstring_view path) const
    {
        const RECT cell = m_grid.ValueRect(Reveal(path));
        Mouse(m_grid).Click({cell.left + 8, RectCenter(cell).y});
        return GetActiveTextEditor();
    }

    // Leaves the text uncommitted in the editor, for tests of what happens when the user goes
    // elsewhere. Enter() commits it.
    void Type(std::wstring_view path, std::wstring_view text) const
    {
        Open(path).SelectAll();
        TypeText(text);
    }

    void Enter(std::wstring_view path, std::wstring_view text) const
    {
        Type(path, text);
        PressKey(VK_RETURN);
    }

    void PressButton(std::wstring_view path) const
    {
        const EditRef editor = Open(path);
        // The button lies inside the editor at its right edge, so the click goes 8 pixels in from
        // there.
        Mouse(editor).Click({editor.ClientRect().right - 8, 5});
    }

    // Drops the list down and clicks an item.
    void Choose(std::wstring_view path, std::wstring_view item) const
    {
        PressButton(path);
        // The dropped list has the focus, which is how it is found.
        const ListBoxRef list = GetFocus();
        const int index = list.Find(item);
        if (index == ListBoxRef::kNone)
            throw std::runtime_error("The list has no item " + ToUtf8(item));
        // Brings the item into view first, since its rectangle depends on the scroll position and
        // would otherwise lie outside the list.
        list.Send(LB_SETTOPINDEX, index);
        RECT area{};
        list.Send(LB_GETITEMRECT, index, &area);
        Mouse(list).Click(RectCenter(area));
    }

    void DoubleClick(std::wstring_view path) const
    {
        const int row = Reveal(path);
        Mouse(m_grid).DoubleClick(RectCenter(m_grid.NameRect(row)));
    }

    // The pixels that the row's value is painted with.
    int ValueInk(std::wstring_view path) const
    {
        const int row = Reveal(path);
        // Lets the grid repaint after the scrolling and expanding done by Reveal() before its
        // pixels are counted.
        PumpMessages();
        return Image::OfWindow(m_grid).CountInk(m_grid.ValueRect(row));
    }

private:
    CPropertyGrid& m_grid;
};

class InspectorTest : public DesignerTest
{
public:
    InspectorTest() : DesignerTest(kAllBits & ~qvdoShowToolbar) { Load(kInspectedDesign); }

    // The descriptors outlive a test.
    ~InspectorTest() override
    {
        // Expanded groups and excluded classes are kept in the shared descriptors, so without this
        // a group opened by one test would start open in the next.
        for (const auto& property : GetPropertyRegistry())
        {
            property->Expanded = false;
            property->ExcludedClasses.clear();
        }
    }

    GridUser Grid() const { return GridUser(Designer().Inspector()->Grid()); }
    std::wstring ValueOf(std::wstring_view name, std::wstring_view path) const { return GetProperty(Find(name), path); }

    // Changes the names in the inspector and the explorer. The kinds in the reference picker stay
    // Chinese, as the tests of the dialogs expect.
    void UseEnglish() const
    {
        ThrowIfFailed(Control().put_AsNativeUI(VARIANT_FALSE));
        Designer().UpdateUI();
    }

    // Has to be called before the step that commits the value. The default text part is empty and
    // is found in any message, so it checks only that the refusal appears. The answer is the
    // button to press.
    static void ExpectRefusal(int answer, std::wstring textPart = {})
    {
        ExpectDialog([=](OpenDialog dialog) {
            EXPECT_EQ(dialog.Text(), L"提交属性值");
            EXPECT_NE(dialog.ItemText(IDC_REFUSAL_MESSAGE).find(textPart), std::wstring::npos);
            Image::OfWindow(dialog).Keep(L"refusal");
            dialog.Click(answer);
        });
    }
};
}
