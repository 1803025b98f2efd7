// The entry point of every test program: one OLE apartment, as a host would have, and the checks after each test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/Engine.h"
#include "kit/Input.h"
#include "kit/Modal.h"
#include "platform/CheckedHeap.h"
#include "support/draw/UiGlobals.h"

namespace
{
class AfterEachTest final : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override
    {
        QVTest::VerifyModalExpectations();
        QVTest::ResetInput();
        QVPlatform::VerifyFreedBlocks();
    }
};

// The scripts name the screen that the tests are meant for. A prefix or display that gives another would let the
// tests of a denser screen pass on the usual one.
bool IsTheScreenAskedFor()
{
    bool asked = true;
    if (const char* const dpi = std::getenv("QV_DPI"); dpi && std::atoi(dpi) != ZERudov::GetScreenDpiY())
    {
        std::fprintf(stderr, "The screen has %d pixels per inch, not %s.\n", ZERudov::GetScreenDpiY(), dpi);
        asked = false;
    }
    const std::string size =
        std::to_string(GetSystemMetrics(SM_CXSCREEN)) + 'x' + std::to_string(GetSystemMetrics(SM_CYSCREEN));
    if (const char* const wanted = std::getenv("QV_SCREEN"); wanted && size != wanted)
    {
        std::fprintf(stderr, "The screen is %s, not %s.\n", size.c_str(), wanted);
        asked = false;
    }
    return asked;
}
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AfterEachTest);
    OleInitialize(nullptr);
    ZERudov::InitUiGlobals();
    QVTest::WatchModalWindows();
    int result = 1;
    if (IsTheScreenAskedFor())
    {
        const QVTest::EngineServer engine;
        result = RUN_ALL_TESTS();
    }
    ZERudov::FreeUiGlobals();
    OleUninitialize();
    return result;
}
