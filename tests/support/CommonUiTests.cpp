// The window base, message boxes, and the file and font dialogs.
#include <gtest/gtest.h>

#include <dlgs.h>

#include "kit/Desktop.h"
#include "kit/Image.h"
#include "kit/Input.h"
#include "kit/Modal.h"
#include "support/ui/CenterFileDialog.h"
#include "support/ui/CenterFontDialog.h"
#include "support/ui/QVWindowBase.h"
#include "support/util/MessageBoxes.h"

using namespace QVTest;
using namespace ZERudov;
using namespace std::string_literals;

namespace
{
class LoggingWindow final : public CQVWindowBase
{
public:
    // Returns the log and empties it, so each check sees just the events since the last one.
    std::wstring Take() { return std::exchange(m_log, {}); }

private:
    void OnMouseDown(UINT flags, int, int) override
    {
        // The capture keeps the mouse with this window until the button is released, even outside
        // its area.
        SetCapture(Handle());
        m_log += FormatText(L"down%u ", flags);
    }
    void OnMouseUp(UINT flags, int x, int y) override
    {
        ReleaseCapture();
        m_log += FormatText(L"up%u(%d,%d) ", flags, x, y);
    }
    void OnMouseDblClk(UINT flags, int, int) override { m_log += FormatText(L"double%u ", flags); }
    void OnKeyDown(UINT flags, UINT key) override { m_log += FormatText(L"key%u:%u ", flags, key); }

    std::wstring m_log;
};
}

TEST(WindowBase, DecodesMouseAndKeys)
{
    const TestWindow parent;
    LoggingWindow window;
    window.Create(parent, {50, 50, 150, 150});
    const Mouse mouse(window);

    mouse.DoubleClick({3, 4});
    // The second press arrives as a double click in place of a down, with 64 added to the flags.
    // The released button is still named in the flags of the up.
    EXPECT_EQ(window.Take(), L"down8 up8(3,4) double72 up8(3,4) ");
    {
        // The keys are held for this block only, so the key press below is logged with Shift
        // alone. The negative coordinates must keep their sign.
        const HoldKeys held{VK_CONTROL, VK_MENU};
        mouse.Down({1, 1}, VK_MBUTTON);
        mouse.Up({-10, -20}, VK_MBUTTON);
    }
    EXPECT_EQ(window.Take(), L"down38 up38(-10,-20) ");
    window.Focus();
    PressKey(VK_LEFT, {VK_SHIFT});
    EXPECT_EQ(window.Take(), L"key1:37 ");
}

TEST(MessageBoxes, HaveTheLibrarysCaption)
{
    ExpectMessageBox(L"消息:  保存吗", IDNO);
    EXPECT_EQ(AskYesNoCancel(L"保存吗"), IDNO);
}

TEST(FileDialog, OffersAFilterAndACleanName)
{
    // The suffix s keeps the embedded nulls, at the first of which a plain literal would end. The
    // last \0 and the terminator of the string together close the list.
    EXPECT_EQ(BuildFileFilter(L"位图", L"bmp"), L"位图(*.bmp)\0*.bmp\0全部文件(*.*)\0*.*\0"s);
    EXPECT_EQ(MakeInitialFileName(LR"( C:\dir\ a?b.qvf )"), LR"(C:\dir\ab.qvf)");
    EXPECT_EQ(MakeInitialFileName(LR"(C:\dir\)"), LR"(C:\dir)");
    EXPECT_EQ(MakeInitialFileName(L"name.qvf"), L"name.qvf");
}

TEST(FileDialog, AnswersTheNameAsTyped)
{
    const TestWindow owner(1200, 900);
    ExpectFileDialog(LR"(C:\新报表)");
    // The name comes back without an added extension.
    EXPECT_EQ(ShowSaveFileDialog(L"模板", L"qvf"), LR"(C:\新报表)");

    ExpectDialog([&](OpenDialog dialog) {
        // Compares left plus right, twice the centre, so nothing is halved; the tolerance of 1
        // allows for odd widths.
        EXPECT_NEAR(dialog.ScreenRect().left + dialog.ScreenRect().right,
                    owner.ScreenRect().left + owner.ScreenRect().right, 1);
        Image::OfWindow(dialog).Keep(L"open-file");
    });
    EXPECT_EQ(ShowOpenFileDialog(L"模板", L"qvf", LR"(C:\a.qvf)"), L"");
}

TEST(FontDialog, ChangesTheFontOnlyOnOk)
{
    for (const int button : {IDCANCEL, IDOK})
    {
        LOGFONTW font{.lfHeight = -12, .lfFaceName = L"Tahoma"};
        // Underline starts off and is switched on both times, so the font may differ afterwards
        // only if OK wrote it back.
        ExpectDialog([&](OpenDialog dialog) {
            EXPECT_FALSE(dialog.Item(cmb4).IsShown());
            dialog.Click(chx2);
            dialog.Click(button);
        });
        EXPECT_EQ(CCenterFontDialog(font).DoModal(), button);
        EXPECT_EQ(font.lfUnderline != 0, button == IDOK);
    }
}
