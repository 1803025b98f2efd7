// The entry point of every test program: one OLE apartment, as a host would have, and the checks after each test.
#include <gtest/gtest.h>

#include "kit/Engine.h"
#include "kit/Input.h"
#include "kit/Modal.h"
#include "platform/CheckedHeap.h"
#include "support/ui/UiGlobals.h"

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
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AfterEachTest);
    OleInitialize(nullptr);
    ZERudov::InitUiGlobals();
    QVTest::WatchModalWindows();
    int result = 0;
    {
        const QVTest::EngineServer engine;
        result = RUN_ALL_TESTS();
    }
    ZERudov::FreeUiGlobals();
    OleUninitialize();
    return result;
}
