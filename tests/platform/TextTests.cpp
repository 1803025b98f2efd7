// Text conversions and formatting.
#include <gtest/gtest.h>

#include "platform/Text.h"

using namespace QVPlatform;

TEST(Text, FormatsWideTextsOfAnyLength)
{
    const std::wstring name(5000, L'名');
    EXPECT_EQ(FormatText(L"%s/%s:%03d %.1f", name, L"值", 7, 2.5), name + L"/值:007 2.5");
}

TEST(Text, ConvertsBetweenCodePages)
{
    EXPECT_EQ(ToBytes(L"中a", 936), "\xD6\xD0"
                                    "a");
    EXPECT_EQ(FromUtf8(ToUtf8(L"中\U0001F600")), L"中\U0001F600");
    EXPECT_EQ(FromUtf8({}), L"");
}
