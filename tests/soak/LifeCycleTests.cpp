// The control as a host creates it, many times over: nothing may stay behind, and the library may be unloaded.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>

#include "kit/Desktop.h"
#include "kit/Engine.h"
#include "kit/EveryObject.h"
#include "kit/Iterations.h"
#include "kit/Leaks.h"
#include "platform/com/HResult.h"
#include "resources/qvdes6.h"
#include "soak/Soak.h"

namespace QVTest
{
namespace
{
constexpr const wchar_t* kDesignerLibrary = L"qvdes6.dll";

struct Counts
{
    int GdiObjects;
    int Windows;
    HeapBlocks Blocks;
};

Counts Count()
{
    return {CountGdiObjects(), CountWindows(), CountHeapBlocks()};
}

bool IsStaticControl(HWND window)
{
    std::array<wchar_t, 16> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return lstrcmpiW(name.data(), WC_STATICW) == 0;
}

// The static control of the common controls (version 6, which this process and the designer use) keeps its font in
// a small block of the process heap that its window's extra bytes point to, allocated at the first WM_SETFONT. Wine's
// gives that block back on destruction only when the control shows an icon (SS_ICON), so every other static control
// that was given a font leaves exactly that block behind. The blocks that each such control leaves in this process,
// measured on a few of them created and destroyed here.
size_t BlocksLeftByStaticControl(DWORD style, bool giveFont)
{
    constexpr int kControls = 20;
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const auto createAndDestroy = [&] {
        const HWND control = CreateWindowExW(0, WC_STATICW, L"label", WS_POPUP | style, 0, 0, 100, 20, nullptr, nullptr,
                                             nullptr, nullptr);
        if (!control)
            throw std::runtime_error("CreateWindowExW failed");
        if (giveFont)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        DestroyWindow(control);
    };
    createAndDestroy();
    const size_t before = CountHeapBlocks().Others;
    for (int control = 0; control < kControls; ++control)
        createAndDestroy();
    const size_t after = CountHeapBlocks().Others;
    return after > before ? (after - before + kControls / 2) / kControls : 0;
}

// Counts the static controls, other than icons, destroyed after they had been given a font.
class StaticControlsWithFont
{
public:
    StaticControlsWithFont() : m_hook(SetWindowsHookExW(WH_CALLWNDPROC, OnMessage, nullptr, GetCurrentThreadId())) {}
    StaticControlsWithFont(const StaticControlsWithFont&) = delete;
    StaticControlsWithFont& operator=(const StaticControlsWithFont&) = delete;
    ~StaticControlsWithFont() { UnhookWindowsHookEx(m_hook); }

    static int Destroyed() { return s_destroyed; }

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message.message == WM_SETFONT && IsStaticControl(message.hwnd))
            s_withFont.insert(message.hwnd);
        else if (code == HC_ACTION && message.message == WM_NCDESTROY && s_withFont.erase(message.hwnd))
            s_destroyed += (GetWindowLongW(message.hwnd, GWL_STYLE) & SS_TYPEMASK) != SS_ICON;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::set<HWND> s_withFont;
    static inline int s_destroyed = 0;
    HHOOK m_hook;
};

// Create, load, look at both previews, and destroy.
void Cycle()
{
    TestHost host;
    host.AttachControl(CreateFromLibrary(kDesignerLibrary, CLSID_QVDesigner).Get());
    const ComPtr<IQVDesigner> designer = host.Control<IQVDesigner>();
    ThrowIfFailed(designer->put_Report(ReportFromText(kEveryObject).Dispatch().Get()));
    PumpMessages();
    for (const QVDesignerViewMode mode : {qvvmInPrint, qvvmInDisplay, qvvmInNormalDesign})
    {
        ThrowIfFailed(designer->put_ViewMode(mode));
        PumpMessages();
    }
    host.CloseControl();
    PumpMessages();
}

TEST(LifeCycle, CreateLoadPreviewAndDestroyLeaveNothingBehind)
{
    constexpr int kWarmUp = 5;
    const int cycles = Iterations(50, 1000);
    StepLog log("life cycles", 0);
    for (int cycle = 0; cycle < kWarmUp; ++cycle)
    {
        log.Begin(cycle, "warming up");
        Cycle();
    }
    const size_t leftByEachFont = BlocksLeftByStaticControl(SS_NOPREFIX, true);
    const Counts before = Count();
    const StaticControlsWithFont statics;
    for (int cycle = 0; cycle < cycles; ++cycle)
    {
        log.Begin(kWarmUp + cycle, "cycle");
        Cycle();
        if (cycle % 100 == 99)
        {
            const Counts now = Count();
            std::cout << cycle + 1 << " cycles: " << now.GdiObjects << " GDI objects, " << now.Windows << " windows, "
                      << now.Blocks.OfNew << " heap blocks of new, " << now.Blocks.Others << " others" << std::endl;
        }
    }
    const Counts after = Count();
    std::cout << "after " << cycles << " cycles: GDI objects " << before.GdiObjects << " -> " << after.GdiObjects
              << ", windows " << before.Windows << " -> " << after.Windows << ", heap blocks of new "
              << before.Blocks.OfNew << " -> " << after.Blocks.OfNew << ", other heap blocks " << before.Blocks.Others
              << " -> " << after.Blocks.Others << " with " << StaticControlsWithFont::Destroyed()
              << " static controls given a font, " << leftByEachFont << " blocks left by each" << std::endl;
    EXPECT_LE(after.GdiObjects, before.GdiObjects);
    EXPECT_LE(after.Windows, before.Windows);
    EXPECT_LE(after.Blocks.OfNew, before.Blocks.OfNew);
    EXPECT_LE(after.Blocks.Others, before.Blocks.Others + StaticControlsWithFont::Destroyed() * leftByEachFont);
    EXPECT_EQ(CallLibrary(kDesignerLibrary, "DllCanUnloadNow"), S_OK);
}

// What the allowance above rests on: a static control leaves a block only once it has been given a font, unless
// it shows an icon, and no more than one.
TEST(LifeCycle, StaticControlLeavesABlockOnlyWhenGivenAFont)
{
    EXPECT_EQ(BlocksLeftByStaticControl(SS_NOPREFIX, false), 0u);
    EXPECT_EQ(BlocksLeftByStaticControl(SS_ICON, true), 0u);
    const size_t withFont = BlocksLeftByStaticControl(SS_NOPREFIX, true);
    std::cout << "a static control given a font leaves " << withFont << " heap blocks" << std::endl;
    EXPECT_LE(withFont, 1u);
}
}
}
