// The string table and the switch to another language module.
#include <gtest/gtest.h>

#include "resources/strings/Common.h"
#include "support/util/ResourceStrings.h"

using namespace ZERudov;

// Switches the module that string lookups read from, and ends on the default again because later
// tests share that setting.
TEST(ResourceStrings, FollowTheCurrentModule)
{
    EXPECT_EQ(LoadResString(IDS_MESSAGE_CAPTION), L"消息");
    // The result tells whether the module changed.
    EXPECT_FALSE(SetResourceModule(nullptr));

    EXPECT_TRUE(SetResourceModule(GetModuleHandleW(L"ole32.dll")));
    // A failed lookup must also clear the old text.
    std::wstring text = L"old";
    EXPECT_FALSE(LoadResStringTo(IDS_MESSAGE_CAPTION, text));
    EXPECT_EQ(text, L"");

    EXPECT_TRUE(SetResourceModule(nullptr));
    EXPECT_EQ(LoadResString(IDS_MESSAGE_CAPTION), L"消息");
}
