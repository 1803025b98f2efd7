// What the tests of the mouse, the keys, the actions and the menus share.
#pragma once

#include <ostream>

#include "designer/bands/BandWindowView.h"
#include "designer/layout/BandContainerWnd.h"
#include "kit/Designer.h"
#include "kit/Modal.h"
#include "model/bands/DSSectionBase.h"
#include "model/controls/DSTextBox.h"

// Lets a failed comparison print the rectangle's numbers. It stands outside the namespace because
// RECT is a global type: the lookup by argument type that the test library relies on would not
// find it in QVTest.
inline std::ostream& operator<<(std::ostream& stream, const RECT& rect)
{
    return stream << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

namespace QVTest
{
using Names = std::vector<std::wstring>;

// The reports here are in inches, with a line of the design grid every 8 pixels.
inline std::string Inches(int pixels)
{
    // Works in whole billionths of an inch, so the text has nine decimals and no rounding of
    // floating point. The added 1000000000 keeps leading zeros, and substr drops its 1 again: 8
    // pixels give 83333333, then 1083333333, then "0.083333333". The LL avoids an overflow of int.
    // Pixels must not be negative.
    return std::to_string(pixels / 96) + "." + std::to_string(1000000000 + pixels % 96 * 1000000000LL / 96).substr(1);
}

// `more` is further members, each with a comma in front.
inline std::string Box(const std::string& name, const RECT& rect, QVControlType type = QVControlType::StaticBox,
                       const std::string& more = "")
{
    // The name goes in as it is, so it must not hold a quote or a backslash. The rectangle is
    // relative to whatever holds the control, a band or a free cell.
    return R"({"ControlType": )" + std::to_string(static_cast<int>(type)) + R"(, "Name": ")" + name + R"(", "Left": )" +
           Inches(rect.left) + R"(, "Top": )" + Inches(rect.top) + R"(, "Width": )" + Inches(RectWidth(rect)) +
           R"(, "Height": )" + Inches(RectHeight(rect)) + more + "}";
}

// A report whose first header, "Band", is 192 pixels high and holds the controls.
inline std::string ReportWith(const std::vector<std::string>& controls, const std::string& more = "")
{
    std::string list;
    for (const std::string& control : controls)
        list += (list.empty() ? "" : ",") + control;
    // Twelve grid lines to the inch of 96 pixels make the 8 pixels between lines. `more` follows
    // the array of headers, so it adds members to the report and not to the band.
    return R"({"FormatVersion": 1, "Unit": 2, "GridColsPerUnit": 12, "GridRowsPerUnit": 12,
        "Printer": {"PaperWidth": 8, "PaperLength": 11, "LeftMargin": 1, "RightMargin": 1, "TopMargin": 1,
                    "BottomMargin": 1},
        "ReportHeaders": [{"Name": "Band", "Height": 2, "Controls": [)" +
           list + "]}]" + more + "}";
}

// For ReportWith: two bound columns of 96 pixels, and one group.
inline const std::string kDetailGrid = R"(, "DetailGrid": {
    "Recordset": {"Fields": [{"Name": "Product"}, {"Name": "Amount", "Type": 4}]},
    "Columns": [
        {"Name": "First", "Width": 1,
         "TitleCell": {"Controls": [{"ControlType": 8, "Dock": 5, "Text": "One"}]},
         "ContentCell": {"Controls": [{"ControlType": 4, "Dock": 5, "DataField": "Product"}]}},
        {"Name": "Second", "Width": 1,
         "TitleCell": {"Controls": [{"ControlType": 8, "Dock": 5, "Text": "Two"}]},
         "ContentCell": {"Controls": [{"ControlType": 4, "Dock": 5, "DataField": "Amount"}]}}],
    "ColumnTitle": {"Height": 0.5}, "ColumnContent": {"Height": 0.5},
    "Groups": [{"Name": "Group", "Header": {"Height": 0.25}, "Footer": {"Height": 0.25}}]})";

// Loads nothing by itself: a test or a derived fixture calls Load first. OnBand and BandOnScreen
// need an object named "Band", which ReportWith provides.
class EditingTest : public DesignerTest
{
public:
    // The edges of the three boxes are multiples of 8, so they lie on grid lines. The boxes do not
    // overlap, and they differ in width and height: 64 by 32, 48 by 40 and 40 by 24.
    static constexpr RECT kA{16, 16, 80, 48};
    static constexpr RECT kB{104, 24, 152, 64};
    static constexpr RECT kC{200, 80, 240, 104};

    using DesignerTest::DesignerTest;

    void LoadThreeBoxes(const std::string& more = "")
    {
        Load(ReportWith({Box("A", kA), Box("B", kB), Box("C", kC)}, more));
        FocusLayout();
    }

    void FocusLayout() const { Designer().BandContainer().Focus(); }
    BandMouse OnBand() const { return MouseOn(Find(L"Band")); }
    // What the window of "Band" shows now, without painting it again.
    Image BandOnScreen() const
    {
        // Copies the pixels from the window's own device context. An area that was not repainted
        // after a change therefore shows up stale, which a fresh painting would hide.
        const WindowRef band = BandWindowOf(BandOf(Find(L"Band")));
        const SIZE size = RectSize(band.ClientRect());
        const Canvas canvas(size.cx, size.cy);
        BitBlt(canvas.Dc(), 0, 0, size.cx, size.cy, ClientDC(band), 0, 0, SRCCOPY);
        return canvas.Snapshot();
    }
    RECT RectOf(std::wstring_view name) const { return Find<CDSControl>(name).GetPixelRect(); }
    bool IsEnabled(QVDesignerAction action) const { return Controller().IsActionEnabled(action); }

    void SetOption(QVDesignerOption option, bool on) const
    {
        // put_Options replaces the whole set, so the one bit is changed in the current value and
        // the other options stay as they are.
        ThrowIfFailed(Control().put_Options(WithBits(Designer().Settings().Options, option, on)));
    }

    template <typename Objects>
    static Names NamesOf(const Objects& objects)
    {
        // The names are copies in the order of the objects, so they can still be compared after
        // the objects are gone.
        Names names;
        for (const CDSObject* object : objects)
            names.push_back(object->GetName());
        return names;
    }

    Names Selected() const { return NamesOf(Selection().Objects()); }

    // The change is one step, which undo takes back and redo makes again, byte for byte.
    void ExpectOneStep(const std::function<void()>& change)
    {
        const std::string before = Saved();
        // Empties the record of events, so that the count below covers the change alone.
        Events().Take();
        change();
        // Stops here if the change was not one step, because Undo would then take back something
        // else. ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(Events().Count(EventId::DataChange), 1);
        const std::string after = Saved();
        EXPECT_NE(after, before);
        Undo();
        EXPECT_EQ(Saved(), before);
        // The design is left with the change made, so what follows in a test sees its result.
        // Checks of the state right after the change, before undo and redo, belong inside the
        // callback.
        Redo();
        EXPECT_EQ(Saved(), after);
    }

    void ExpectOneStep(QVDesignerAction action)
    {
        ExpectOneStep([&] { DoAction(action); });
    }

    void ExpectNoStep(const std::function<void()>& attempt)
    {
        const std::string before = Saved();
        Events().Take();
        attempt();
        // Both checks are needed: an event without a change would pass the comparison of texts,
        // and a silent change would pass the count.
        EXPECT_EQ(Events().Count(EventId::DataChange), 0);
        EXPECT_EQ(Saved(), before);
    }
};
}
