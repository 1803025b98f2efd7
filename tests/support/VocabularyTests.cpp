// The vocabulary tables and the colour names.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "support/vocabulary/ColorNames.h"
#include "support/vocabulary/EnumTables.h"

using namespace ZERudov;

TEST(Vocabulary, EveryEntryIsFoundAgainByItsNameAndItsText)
{
    const auto builders = {FillControlTypeTable,
                           FillSectionTypeTable,
                           FillUnitTable,
                           FillDocTypeTable,
                           FillStorageFormatTable,
                           FillTextEncodeTable,
                           FillSharePrintSetupOptionsTable,
                           FillNewPageTable,
                           FillNewPageColumnTable,
                           FillGroupKeepTogetherTable,
                           FillRepeatStyleTable,
                           FillPageColumnDirectionTable,
                           FillPrintAdaptMethodTable,
                           FillPrintTypeTable,
                           FillPeriodTypeTable,
                           FillVAlignTable,
                           FillDataTypeTable,
                           FillFieldTypeTable,
                           FillAlignColumnSideTable,
                           FillAnchorTable,
                           FillCenterTable,
                           FillDockTable,
                           FillShiftModeTable,
                           FillBackStyleTable,
                           FillBorderStylesTable,
                           FillPenStyleTable,
                           FillCursorTable,
                           FillTextAlignTable,
                           FillTextOrientationTable,
                           FillShapeTypeTable,
                           FillPictureAlignmentTable,
                           FillSizeModeTable,
                           FillRotateModeTable,
                           FillTransparentModeTable,
                           FillSummaryFunTable,
                           FillSystemVarTable,
                           FillBarcodeTypeTable,
                           FillBarcodeDirectionTable,
                           FillCaptionPositionTable,
                           FillStringAlignmentTable,
                           FillDtmxEncodingTable,
                           FillDtmxMatrixSizeTable,
                           FillChartTypeTable,
                           FillChartVarTable,
                           FillMarkerStyleTable};
    for (const auto fill : builders)
    {
        EnumTextTable table;
        fill(table);
        ASSERT_FALSE(table.empty());
        for (const EnumTextEntry& entry : table)
        {
            SCOPED_TRACE(ToUtf8(entry.Name));
            const std::wstring text = FindEnumTextByValue(entry.Value, table).value();
            EXPECT_NE(text, L"");
            EXPECT_EQ(FindEnumValueByText(text, table), entry.Value);
            EXPECT_EQ(FindEnumNameByValue(entry.Value, table), entry.Name);
            EXPECT_EQ(FindEnumValueByName(entry.Name, table), entry.Value);
        }
    }
}

TEST(Vocabulary, LookupsIgnoreOnlyTheLetterCase)
{
    const EnumTextTable& pens = GetEnumTable<FillPenStyleTable>();
    EXPECT_EQ(FindEnumValueByName(L"dashdot", pens), 3);
    EXPECT_EQ(FindEnumValueByText(L"实线", pens), 0);
    EXPECT_FALSE(FindEnumValueByName(L"DashDotDot ", pens));
    EXPECT_FALSE(FindEnumValueByText(L"Solid", pens));
    EXPECT_FALSE(FindEnumNameByValue(0, GetEnumTable<FillFieldTypeTable>()));
    EXPECT_EQ(FindEnumNameByValue(QVMarkerStyle::Diamond, GetEnumTable<FillMarkerStyleTable>()), L"Dimond");
}

TEST(ColorNames, ReadsNamesAndComponents)
{
    const std::pair<const wchar_t*, COLORREF> cases[] = {
        {L"RED", 0x0000FF},           {L"Gray", 0xA0A0A0},         {L"Red ", 0},     {L"", 0},
        {L"RGB(1,2,3)", 0x030201},    {L"rgb(1, 2, 3)", 0x030201}, {L"RGB(1,2)", 0}, {L"RGB(1,2,3,4)", 0},
        {L"RGB(300,0,-1)", 0xFF002C}, {L"RGB(010,0,0)", 10},       {L"RGB(", 0},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(TextToColor(text), color) << ToUtf8(text);
}

TEST(ColorNames, WritesNamesAndComponents)
{
    EXPECT_EQ(ColorToText(0x808080), L"DkGray");
    EXPECT_EQ(ColorToText(0x123456), L"RGB(086,052,018)");
    EXPECT_EQ(ResolveSystemColor(0x80000000 | COLOR_WINDOW), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ResolveSystemColor(COLOR_WINDOW), COLORREF{COLOR_WINDOW});

    int count = 0;
    EnumColorNames([&](COLORREF color, const wchar_t* name) {
        EXPECT_EQ(ColorToText(color), name);
        ++count;
    });
    EXPECT_EQ(count, 18);
}
