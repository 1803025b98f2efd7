// The entry point of every test program: one OLE apartment, as a host would have.
#include <gtest/gtest.h>

#include "kit/Engine.h"
#include "support/ui/UiGlobals.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    OleInitialize(nullptr);
    ZERudov::InitUiGlobals();
    int result = 0;
    {
        const QVTest::EngineServer engine;
        result = RUN_ALL_TESTS();
    }
    ZERudov::FreeUiGlobals();
    OleUninitialize();
    return result;
}
