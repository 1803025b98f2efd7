// The entry point of every test program: one OLE apartment, as a host would have.
#include <gtest/gtest.h>

#include "platform/Win32.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    OleInitialize(nullptr);
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
