// How the designer's adaptor types the fields that it meets, and which table it takes.
#include <gtest/gtest.h>

#include "data/extract/DesignerDataSourceAdaptor.h"
#include "data/extract/FieldTypeInference.h"
#include "support/util/Dates.h"

namespace QVDesign
{
namespace
{
using enum QVFieldType;

// A field gets one type from all the values it was given. Integer and Float together make Float,
// while any other mixture of types here ends in String, even true beside 1.
TEST(FieldTypes, FollowAllValuesOfAField)
{
    // The lengths sit on the limits: 63 digits make an Integer and 64 a String, and 256 of these
    // letters are Binary where 255 are not. Padding may add two equals signs, but not three.
    const std::wstring base64(256, L'A');
    const std::pair<std::vector<std::wstring>, QVFieldType> cases[] = {
        {{L"12", L"-3", L"+7", std::wstring(63, L'1')}, Integer},
        {{L"1", L".5", L"5.", L"1"}, Float},
        {{L"1", L"1.2.3"}, String},
        {{L"1", L"1e5"}, String},
        {{L"1", L" 12"}, String},
        {{L"1", L"-"}, String},
        {{L"1", L"+-1"}, String},
        {{L"1", L"", L"2"}, String},
        {{L"TRUE", L"f", L"False", L"T"}, Boolean},
        {{L"true", L"1"}, String},
        {{L"2024-03-01", L"2024/3/1 8:30", L"08:30:00"}, DateTime},
        {{L"2024-03-01", L"true"}, String},
        {{std::wstring(64, L'1')}, String},
        {{base64.substr(1)}, String},
        {{base64, base64 + L"=="}, Binary},
        {{base64 + L"==="}, String},
        {{L"1", base64}, String},
    };
    for (const auto& [values, type] : cases)
    {
        // Types build up inside the adaptor, so each case needs a fresh one.
        CqvDesignerDataSourceAdaptor adaptor(true);
        for (const std::wstring& value : values)
            adaptor.SetField(L"a", value);
        // The field was set as a and is found as A: Fields is keyed by the upper-case name.
        EXPECT_EQ(adaptor.Fields().at(L"A").Type, type) << ToUtf8(values.back());
    }
}

TEST(FieldTypes, DatesAreWhatTheSystemTakesForDates)
{
    for (const std::wstring day : {L"2024-02-29", L"2023-02-29", L"1000/1/31", L"9999-12-31", L"2024-13-13",
                                   L"2024-00-10", L"2024-04-31", L"2024-01-001"})
    {
        // Eight days times seven endings give 56 texts. The expected answer comes from
        // ParseDateText, not from a list, so the inference has to agree with it both ways.
        for (const wchar_t* time : {L"", L" 0:00", L" 23:59:59", L" 24:01", L" 8:60", L" 8:30:60", L" 8:30x"})
            EXPECT_EQ(InferFieldType(day + time) == DateTime, !ParseDateText(day + time).Failed) << ToUtf8(day + time);
    }
}

TEST(DesignerAdaptor, TakesTheFirstLaterTableThatQualifiesOrElseTheFirst)
{
    // The number in each sample decides. When records are wanted, B with 1 is passed over and C
    // with 3 wins, though D has 9. When they are not, B with 2 is passed over for C with 1.
    const struct
    {
        bool WantsRecords;
        TableSampleMap Samples;
        const wchar_t* Chosen;
    } cases[] = {
        {true, {{L"A", {5}}, {L"B", {1}}, {L"C", {3}}, {L"D", {9}}}, L"C"},
        {true, {{L"A", {0}}, {L"B", {1}}}, L"A"},
        {false, {{L"A", {1}}, {L"B", {2}}, {L"C", {1}}}, L"C"},
    };
    for (const auto& test : cases)
    {
        CqvDesignerDataSourceAdaptor adaptor(test.WantsRecords);
        adaptor.ChooseTable(test.Samples);
        for (const auto& [name, sample] : test.Samples)
            EXPECT_EQ(adaptor.BeginTable(name), name == test.Chosen) << ToUtf8(name);
    }
}

TEST(DesignerAdaptor, KeepsTheLastRecordAsParametersWhenItWantsNoRecords)
{
    CqvDesignerDataSourceAdaptor adaptor(false);
    adaptor.SetField(L"first", L"x");
    // BeginRecord drops what was set before it, so first is gone and only last remains.
    adaptor.BeginRecord();
    adaptor.SetField(L"last", L"1");

    ASSERT_EQ(adaptor.Parameters().size(), 1u);
    EXPECT_EQ(adaptor.Parameters()[0].Name, L"last");
    EXPECT_EQ(adaptor.Parameters()[0].Type, Integer);
    EXPECT_TRUE(adaptor.Fields().empty());
}
}
}
