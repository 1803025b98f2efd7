// How controls look on the layout.
#include "ControlsFixture.h"
#include "kit/Leaks.h"

namespace QVTest
{
namespace
{
using ControlPainting = ControlsTest;

// A control with no BackStyle of its own shows the designer's frame and none of its BackColor.
// Once it has a style and all four borders, the frame goes and the fill appears.
TEST_F(ControlPainting, TheDesignFrameGivesWayToAFullBorder)
{
    LoadControls(R"({"ControlType": 1, "Name": "Box", "Left": 1, "Top": 0.5, "Width": 1, "BackColor": "#00FF00"})");
    // At 96 pixels to the inch, Left 1 and Top 0.5 give 96 and 48, and Width 1 ends at 192. No
    // height is given, so the bottom at 96 rests on the default one.
    EXPECT_EDGES(Edges(Screenshot(Box(L"Box")).BoundsOf(Designer().Settings().EdgeColor())), 96, 48, 192, 96);
    EXPECT_EQ(Screenshot(Box(L"Box")).Count(RGB(0, 255, 0)), 0);

    SetProperty(L"Box", L"BackStyle", L"Normal");
    SetProperty(L"Box", L"Border.Styles", L"[DrawLeft,DrawTop,DrawRight,DrawBottom]");
    SetProperty(L"Box", L"Border.Shadow", L"true");
    const Image image = Screenshot(Box(L"Box"));
    EXPECT_EQ(image.Count(Designer().Settings().EdgeColor()), 0);
    // The fill starts one pixel inside the left and top edges and stops five short of the others
    // (192 - 5 = 187, 96 - 5 = 91), where border and shadow take the room.
    EXPECT_EDGES(Edges(image.BoundsOf(RGB(0, 255, 0))), 97, 49, 187, 91);
}

TEST_F(ControlPainting, HandlesTellThePrimaryControlAndALockHidesThem)
{
    LoadControls(R"({"ControlType": 1, "Name": "First", "Left": 0.5, "Top": 0.5, "Width": 1},
                    {"ControlType": 1, "Name": "Locked", "Left": 2, "Top": 0.5, "Width": 1, "Locked": true},
                    {"ControlType": 1, "Name": "Last", "Left": 3.5, "Top": 0.5, "Width": 1})");
    // Taken before anything is selected, as the picture that the last line must get back.
    const Image unselected = Screenshot(Box(L"First"));
    Select({L"First", L"Locked", L"Last"});
    const Image image = Screenshot(Box(L"First"));
    const auto handleColor = [&](const wchar_t* name, int inset) {
        // The right and bottom of a RECT lie outside it, so inset 0 is the handle's own corner
        // pixel and inset 2 lies within its outline.
        const RECT handle = Box(name).GetHandleRect(kHandleBottomRight);
        return image.At(handle.right - 1 - inset, handle.bottom - 1 - inset);
    };
    EXPECT_EQ(handleColor(L"First", 0), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(handleColor(L"First", 2), GetSysColor(COLOR_HIGHLIGHTTEXT));
    EXPECT_EQ(handleColor(L"Last", 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(handleColor(L"Locked", 0), kWhite);
    // Locked begins at 192, 48, so this square touches its top left corner from outside: a locked
    // control still shows some mark there.
    EXPECT_GT(image.CountInk(RectAt(185, 41, 7, 7)), 0);

    Selection().SelectReport();
    EXPECT_TRUE(Screenshot(Box(L"First")) == unselected);
}

TEST_F(ControlPainting, RichTextIsBoldOnlyWhereItSaysSo)
{
    // Both texts have the same words and size and differ only in \b, so more ink can come only
    // from bolder strokes.
    LoadControls(R"({"ControlType": 6, "Name": "Plain", "Width": 2, "RTF": "{\\rtf1\\fs24 Weight}"},
                    {"ControlType": 6, "Name": "Bold", "Top": 1, "Width": 2, "RTF": "{\\rtf1\\fs24\\b Weight}"})");
    const Image image = Screenshot(Box(L"Plain"));
    EXPECT_LT(image.CountInk(Box(L"Plain").GetContentRect()), image.CountInk(Box(L"Bold").GetContentRect()));
}

TEST_F(ControlPainting, EveryControlOfTheSampleDrawsItself)
{
    LoadFile(QV_SOURCE_DIR "/samples/templates/controls.qvf");
    // Grid dots would count as ink and let an empty control pass.
    SetProperty(Report(), L"ShowGrid", L"false");
    for (const wchar_t* name : {L"Texts", L"Graphics", L"Totals"})
    {
        CDSSectionBase& band = Find<CDSSectionBase>(name);
        const Image image = Screenshot(band);
        image.Keep(name);
        for (CDSControl* control : band.Cell().Controls)
        {
            // Graphic controls are searched one pixel beyond their rectangle, the others two
            // pixels inside it, which keeps ink along their edges from counting as content.
            const int inset = control->IsGraphicControl() ? -1 : 2;
            const bool drawn = image.CountInk(Inflated(control->GetBandRect(), -inset, -inset)) > 0;
            EXPECT_EQ(drawn, control->Name != L"TermsContinued") << ToUtf8(control->Name);
            // The checks read the image taken before the loop, so selecting here changes only the
            // second screenshot, which shows the whole band selected.
            control->Select(true);
        }
        Screenshot(band).Keep(name + std::wstring(L"Selected"));
        ExpectNoLeaks([&] { Screenshot(band); });
    }
}
}
}
