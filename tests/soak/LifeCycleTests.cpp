// The control as a host creates it, many times over: nothing may stay behind, and the library may be unloaded.
#include <gtest/gtest.h>

#include <array>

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

// Wine's static control keeps a small block for each one that was given a font, after it has been destroyed.
class StaticControlCount
{
public:
    StaticControlCount() : m_hook(SetWindowsHookExW(WH_CBT, OnEvent, nullptr, GetCurrentThreadId())) {}
    StaticControlCount(const StaticControlCount&) = delete;
    StaticControlCount& operator=(const StaticControlCount&) = delete;
    ~StaticControlCount() { UnhookWindowsHookEx(m_hook); }

    static int Created() { return s_created; }

private:
    static LRESULT CALLBACK OnEvent(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND)
        {
            std::array<wchar_t, 16> name{};
            GetClassNameW(reinterpret_cast<HWND>(wParam), name.data(), static_cast<int>(name.size()));
            s_created += lstrcmpiW(name.data(), WC_STATICW) == 0;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline int s_created = 0;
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
    const Counts before = Count();
    const StaticControlCount statics;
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
              << " -> " << after.Blocks.Others << " with " << StaticControlCount::Created() << " static controls made"
              << std::endl;
    EXPECT_LE(after.GdiObjects, before.GdiObjects);
    EXPECT_LE(after.Windows, before.Windows);
    EXPECT_LE(after.Blocks.OfNew, before.Blocks.OfNew);
    EXPECT_LE(after.Blocks.Others, before.Blocks.Others + StaticControlCount::Created());
    EXPECT_EQ(CallLibrary(kDesignerLibrary, "DllCanUnloadNow"), S_OK);
}
}
}
