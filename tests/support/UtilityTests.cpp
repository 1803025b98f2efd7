// Names, paths, key=value lists, the UTF-8 test and checked dates.
#include <gtest/gtest.h>

#include "support/util/Dates.h"
#include "support/util/Names.h"
#include "support/util/Strings.h"

using namespace ZERudov;

TEST(Names, OnlyIdentifiersGoWithoutBrackets)
{
    for (const std::wstring name : {L"_a1", L"金额", L"Amount"})
        EXPECT_EQ(BracketNameIfNeeded(name), name);
    for (const std::wstring name : {L"1a", L"a-b", L"Unit Price", L"é", L""})
        EXPECT_EQ(BracketNameIfNeeded(name), L'[' + name + L']');
}

TEST(Names, PathsSplitAtTheLastBackslash)
{
    EXPECT_EQ(GetPathDirectory(LR"(C:\a\b.txt)"), LR"(C:\a)");
    EXPECT_EQ(GetPathDirectory(L"b.txt"), L"");
    EXPECT_EQ(GetPathFileName(L"b.txt"), L"b.txt");
    EXPECT_TRUE(HasFileExtension(LR"(C:\a\b.txt)"));
    EXPECT_FALSE(HasFileExtension(LR"(C:\a.d\b)"));
}

TEST(Strings, NameValuePairsFillOnlyTheirBoundFields)
{
    std::wstring server, password, port = L"3306", user = L"kept";
    const NameValueBindingMap bindings{{L"server", &server}, {L"pwd", &password}, {L"port", &port}, {L"user", &user}};
    ParseNameValuePairs(L"MYSQL;;\r\n server = db 1 ;pwd=a=b\nport=;USER=x;", bindings);
    EXPECT_EQ(JoinNameValuePairs(bindings), L"pwd=a=b;\r\nserver=db 1;\r\nuser=kept;\r\n");
    EXPECT_EQ(TrimSpaces("   "), "");
    EXPECT_EQ(TrimSpacesW(L" \ta "), L"\ta");
}

TEST(Strings, RecognisesUtf8)
{
    for (const char* bytes : {"", "abc", "\xE4\xB8\xAD", "\xE4\xB8", "\xF0\x9F\x98\x80", "\xF4\x8F"})
        EXPECT_TRUE(IsUtf8Text(bytes)) << bytes;
    for (const char* bytes : {"\xC3\x28", "\x80", "\xF5\x80\x80\x80", "\xF0\x9F\x98!", "\xD6\xD0\xCE\xC4"})
        EXPECT_FALSE(IsUtf8Text(bytes)) << bytes;
}

TEST(Dates, ImpossibleOnesAreRefused)
{
    EXPECT_EQ(SystemTimeToDateChecked({2024, 2, 0, 29, 12}), 45351.5);
    EXPECT_FALSE(SystemTimeToDateChecked({2023, 2, 0, 29}));
    EXPECT_EQ(ParseDateText(L"2024-02-29").Value, 45351);
    EXPECT_FALSE(ParseDateText(L"soon"));
    EXPECT_FALSE(ParseDateText({}));
}
