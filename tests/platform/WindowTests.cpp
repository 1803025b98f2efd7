// Windows, subclasses, dialogs and the splitter, driven by mouse and keys.
#include <gtest/gtest.h>

#include <new>

#include "kit/Desktop.h"
#include "kit/Image.h"
#include "kit/Input.h"
#include "kit/Leaks.h"
#include "kit/Modal.h"
#include "platform/com/HResult.h"
#include "platform/window/Dialog.h"
#include "platform/window/Splitter.h"
#include "platform/window/Subclass.h"

using namespace QVTest;

namespace
{
class ScriptedWindow final : public Window
{
public:
    using Window::Window;
    Subclass::Handler Handler;

private:
    MessageResult OnMessage(const Message& message) override
    {
        const Subclass::Handler handler = Handler;
        return handler ? handler(message) : MessageResult();
    }
};

constexpr int kNumber = 100, kCombo = 101, kList = 102;

class NumberDialog final : public Dialog
{
public:
    NumberDialog() : Dialog(9000) {}

    bool FailsToOpen = false;
    int Number = 0;

private:
    void OnInitDialog() override
    {
        if (FailsToOpen)
            throw HResultError(E_FAIL, L"Cannot open.");
        Combo(kCombo).Add(L"one", 1);
        Combo(kCombo).Add(L"two", 2);
        OnCommand(kCombo, CBN_SELCHANGE, [this] { List(kList).Add(Combo(kCombo).SelectedText()); });
        AnchorItems({kList}, Anchors::Fill);
        AnchorItems({IDOK, IDCANCEL}, Anchors::BottomRight);
        FocusItem(kNumber);
    }

    void OnOk() override
    {
        if (!ItemInt(kNumber))
            throw HResultError(E_FAIL, L"Not a number.");
        Number = *ItemInt(kNumber);
        End(IDOK);
    }
};
}

TEST(Window, MayBeDeletedByItsOwnHandler)
{
    const TestWindow parent;
    auto window = std::make_unique<ScriptedWindow>(WindowClass{.Name = L"QVTestEdit", .BasedOn = L"EDIT"});
    const WindowRef handle = window->Create(parent, {0, 0, 100, 20});
    window->Handler = [&](const Message& message) {
        if (message.Id == WM_KEYDOWN && message.WParam == VK_ESCAPE)
            window.reset();
        return MessageResult();
    };
    handle.Focus();
    TypeText(L"报表");
    PressKey('A', {VK_SHIFT});
    EXPECT_EQ(handle.Text(), L"报表A");
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(handle.Exists());
}

TEST(Window, ShowsWhatAHandlerThrowsAndOutlivesItsParent)
{
    ScriptedWindow window;
    Subclass subclass;
    {
        const TestWindow parent;
        window.Create(parent, {0, 0, 50, 50});
        subclass.Attach(window,
                        [](const Message& message) { return message.Id == WM_USER ? MessageResult(7) : std::nullopt; });
        window.Handler = [](const Message& message) {
            if (message.Id == WM_USER || message.Id == WM_LBUTTONUP)
                throw HResultError(E_FAIL, L"It broke.");
            return MessageResult();
        };
        EXPECT_EQ(window.Send(WM_USER), 7);
        ExpectMessageBox(L"It broke.");
        Mouse(parent).Click({5, 5});
    }
    EXPECT_FALSE(window.Handle());
    EXPECT_FALSE(subclass.Handle());
}

// A paint that runs out of memory would otherwise put a box in front of whatever question is open, and come back at
// once; one that fails otherwise is shown.
TEST(Window, PaintsQuietlyWhenMemoryRunsOut)
{
    const TestWindow parent;
    ScriptedWindow window;
    window.Create(parent, {0, 0, 50, 50});
    int paints = 0;
    bool outOfMemory = true;
    window.Handler = [&](const Message& message) -> MessageResult {
        if (message.Id != WM_PAINT)
            return {};
        ++paints;
        if (outOfMemory)
            throw std::bad_alloc();
        throw HResultError(E_FAIL, L"It broke.");
    };
    for (const bool memoryRunsOut : {true, false})
    {
        outOfMemory = memoryRunsOut;
        paints = 0;
        if (!memoryRunsOut)
            ExpectMessageBox(L"It broke.");
        InvalidateRect(window.Handle(), nullptr, FALSE);
        UpdateWindow(window.Handle());
        EXPECT_EQ(paints, 1);
        EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE)) << "The failed paint would come back at once.";
    }
}

TEST(Dialog, RefusesBadInputAndStaysOpen)
{
    const TestWindow owner;
    NumberDialog dialog;
    ExpectNoLeaks([&] {
        ExpectDialog([&](OpenDialog open) {
            EXPECT_NEAR(open.ScreenRect().left + open.ScreenRect().right,
                        owner.ScreenRect().left + owner.ScreenRect().right, 1);
            EXPECT_EQ(GetFocus(), open.Item(kNumber));
            open.Choose(kCombo, L"two");
            EXPECT_EQ(open.ItemTexts(kList), std::vector<std::wstring>{L"two"});

            ExpectMessageBox(L"Not a number.");
            open.Click(IDOK);
            EXPECT_FALSE(open.IsClosed());
            open.Type(kNumber, L"-12");
            PressKey(VK_RETURN);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    });
    EXPECT_EQ(dialog.Number, -12);

    dialog.FailsToOpen = true;
    ExpectMessageBox(L"Cannot open.");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(Dialog, AnchoredItemsFollowItsSize)
{
    ExpectDialog([](OpenDialog open) {
        const RECT area = open.ClientRect(), list = open.Item(kList).Bounds(), button = open.Item(IDOK).Bounds();
        open.SetClientSize(area.right + 90, area.bottom + 40);
        EXPECT_EQ(open.Item(kList).Bounds().top, list.top);
        EXPECT_EQ(open.Item(kList).Bounds().right, list.right + 90);
        EXPECT_EQ(open.Item(IDOK).Bounds().top, button.top + 40);
        Image::OfWindow(open).Keep(L"resized-dialog");

        open.SetClientSize(10, 10);
        EXPECT_EQ(open.ClientRect().right, area.right);
    });
    EXPECT_EQ(NumberDialog().DoModal(), IDCANCEL);
}

TEST(Splitter, FollowsTheMouseAndKeepsItsProportion)
{
    const TestWindow parent;
    Splitter splitter(L"QVTestSplitter", SplitterKind::Vertical, 6);
    splitter.Create(parent, {0, 0, 406, 100});
    Window left, right;
    splitter.SetPanes(left.Create(splitter), right.Create(splitter));
    splitter.SetPosition(300);

    const Mouse mouse(splitter);
    mouse.Drag({303, 50}, {103, 50});
    EXPECT_EQ(left.Bounds().right, 100);
    EXPECT_EQ(right.Bounds().left, 106);
    EXPECT_FALSE(GetCapture());

    splitter.SetClientSize(0, 0);
    splitter.SetClientSize(806, 100);
    EXPECT_EQ(splitter.Position(), 200);
    mouse.Drag({200, 50}, {2000, 50});
    EXPECT_EQ(splitter.Position(), 800);
    mouse.DoubleClick({803, 50});
    EXPECT_EQ(splitter.Position(), 400);
}
