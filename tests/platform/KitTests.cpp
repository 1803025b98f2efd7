// The test kit must notice what it is there to notice.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>

#include "kit/Desktop.h"
#include "kit/Leaks.h"
#include "kit/Modal.h"
#include "platform/CheckedHeap.h"
#include "platform/Handles.h"

using namespace QVTest;

TEST(Kit, NoticesLeaks)
{
    std::array<UniqueBrush, 2> brushes;
    std::array<std::unique_ptr<int>, 2> blocks;
    int run = 0;
    EXPECT_NONFATAL_FAILURE(ExpectNoLeaks([&] { brushes.at(run++ % 2).reset(CreateSolidBrush(1)); }), "GDI");
#ifdef QV_CHECKED
    EXPECT_NONFATAL_FAILURE(ExpectNoLeaks([&] { blocks.at(run++ % 2) = std::make_unique<int>(); }), "Heap");
#endif
}

TEST(Kit, FailsOnUnexpectedAndMissingModalWindows)
{
    EXPECT_NONFATAL_FAILURE(MessageBoxW(nullptr, L"Surprise", L"", MB_YESNO), "Surprise");
    ExpectMessageBox(L"Never shown");
    EXPECT_NONFATAL_FAILURE(VerifyModalExpectations(), "never came");
}

TEST(Kit, ChoosesInNestedMenus)
{
    const TestWindow owner;
    const UniqueMenu menu(CreatePopupMenu());
    const HMENU submenu = CreatePopupMenu();
    AppendMenuW(menu.get(), MF_GRAYED, 1, L"One");
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), L"More");
    AppendMenuW(menu.get(), 0, 4, L"Four");
    AppendMenuW(submenu, 0, 2, L"Two");
    AppendMenuW(submenu, 0, 3, L"Three");
    const auto track = [&] { return TrackPopupMenu(menu.get(), TPM_RETURNCMD, 50, 50, 0, owner, nullptr); };

    for (const int command : {3, 4, 2})
    {
        ExpectMenuChoice(command);
        EXPECT_EQ(track(), command);
    }
    ExpectMenu([](OpenMenu open) { EXPECT_FALSE(open.CanChoose(1)); });
    EXPECT_EQ(track(), 0);
    EXPECT_NONFATAL_FAILURE(track(), "Unexpected menu");
}

#ifdef QV_CHECKED
namespace
{
// Keeps the compiler from seeing, and refusing, the faults below.
char* volatile g_block;

void NewAndDelete()
{
    g_block = new char[8];
    delete[] g_block;
}
}

TEST(CheckedHeapDeathTest, StopsOnMisuse)
{
    EXPECT_DEATH((NewAndDelete(), g_block[3] = 1, VerifyFreedBlocks()), "after it was deleted");
    EXPECT_DEATH((NewAndDelete(), delete[] g_block), "twice");
    EXPECT_DEATH((g_block = new char[8], g_block[8] = 1, delete[] g_block), "past its end");
}
#endif
