// The format and text dialogs, driven as a user would.
#include <gtest/gtest.h>

#include "designer/dialogs/FormatDialogs.h"
#include "kit/Designer.h"
#include "kit/Image.h"
#include "kit/Modal.h"
#include "resources/dialogs/Formats.h"

using namespace QVDesign;
using namespace QVTest;

namespace
{
// The dialog that the design opens for a format of a field of the type.
std::optional<std::wstring> EditFormatForDataType(const std::wstring& format, QVFieldType type)
{
    // The designer lives only for this call. The answer is returned by value, so it outlasts the
    // designer and its dialogs.
    const TestDesigner designer;
    return designer.Designer().Dialogs().EditFormatForDataType(format, type);
}
}

// The actions on the dialog are handed to ExpectDialog first and run while the call at the end has
// the dialog open. That call returns only once the dialog is closed, so the last action has to be
// a click that closes it.
TEST(NumberFormatDialog, TextCheckBoxesAndSamplesFollowOneAnother)
{
    ExpectDialog([](OpenDialog dialog) {
        EXPECT_EQ(dialog.ItemText(IDC_FORMAT_TEXT), L"");
        EXPECT_EQ(dialog.ItemText(IDC_NUMBER_DECIMALS), L"9");

        // From an empty format, two padded decimals give "0.00". Raising the count to four keeps
        // the two zeros and adds two optional digits, "0.00##". As not every decimal is padded
        // now, the check box has to clear itself.
        dialog.Type(IDC_NUMBER_DECIMALS, L"2");
        dialog.Click(IDC_NUMBER_PADDED);
        EXPECT_EQ(dialog.ItemText(IDC_FORMAT_TEXT), L"0.00");
        dialog.Type(IDC_NUMBER_DECIMALS, L"4");
        EXPECT_EQ(dialog.ItemText(IDC_FORMAT_TEXT), L"0.00##");
        EXPECT_FALSE(dialog.IsChecked(IDC_NUMBER_PADDED));

        // The other direction: "#,###.0" has one place after the point and a comma, so the count
        // becomes 1 and grouping is ticked. The controls that change in answer must not write
        // their own version of the format back over the typed text.
        dialog.Type(IDC_FORMAT_TEXT, L"#,###.0");
        EXPECT_EQ(dialog.ItemText(IDC_FORMAT_TEXT), L"#,###.0") << "what the user types is left alone";
        EXPECT_EQ(dialog.ItemText(IDC_NUMBER_DECIMALS), L"1");
        EXPECT_TRUE(dialog.IsChecked(IDC_NUMBER_GROUPED));

        dialog.Choose(IDC_FORMAT_KINDS, L"金额");
        // An amount in Chinese numerals takes no count of decimals, so that box is disabled while
        // the preset is in force.
        dialog.Choose(IDC_FORMAT_PRESETS, L"$$");
        EXPECT_TRUE(dialog.IsChecked(IDC_NUMBER_CHINESE_AMOUNT));
        EXPECT_FALSE(dialog.Item(IDC_NUMBER_DECIMALS).IsEnabled());

        dialog.Choose(IDC_FORMAT_KINDS, L"数字");
        dialog.Choose(IDC_FORMAT_PRESETS, L"#,##0.00");
        dialog.Click(IDC_NUMBER_RED);
        dialog.Click(IDC_NUMBER_HIDE_ZERO);
        // The negative section of the format has no minus sign, so red alone marks the number as
        // negative. The zero section is a lone "#", which shows no digit for zero.
        EXPECT_EQ(dialog.ItemText(IDC_NUMBER_NEGATIVE_SAMPLE), L"1,234.88");
        EXPECT_EQ(dialog.ItemText(IDC_NUMBER_ZERO_SAMPLE), L"");
        const Image image = Image::OfWindow(dialog);
        image.Keep(L"number-format");
        // The text of the sample does not tell its colour, so the test looks for pixels of pure
        // red in the picture of the dialog.
        EXPECT_GT(image.Count(RGB(255, 0, 0)), 0);
        dialog.Click(IDOK);
    });
    // The three sections are for positive, negative and zero values, in that order. The red check
    // box adds the second and the hide-zero check box the third.
    EXPECT_EQ(EditNumericFormat(L""), L"#,##0.00;rgb(255,0,0)#,##0.00;#");
}

TEST(NumberFormatDialog, EditsTheTextsOfWholeNumbers)
{
    // Two dialogs are nested here. The inner expectation is set up inside the outer one, before
    // the click on the button that opens the second dialog, and the click on OK of the number
    // dialog comes after the texts have been accepted.
    ExpectDialog([](OpenDialog number) {
        ExpectDialog([](OpenDialog texts) {
            // The first entry is already selected when the dialog opens, so the typed text and the
            // Modify button act on the value 1 without a choice being made.
            EXPECT_EQ(texts.ItemText(IDC_ENUM_TEXT), L"男");
            texts.Type(IDC_ENUM_TEXT, L"先生");
            texts.Click(IDC_ENUM_MODIFY);
            // The index counts from zero, so 2 is the entry 3=未知. Once it is removed the selection
            // falls back to the entry before it, and the value box shows 2.
            texts.Choose(IDC_ENUM_ENTRIES, 2);
            texts.Click(IDC_ENUM_REMOVE);
            EXPECT_EQ(texts.ItemText(IDC_ENUM_VALUE), L"2");
            texts.Type(IDC_ENUM_TEXT, L"女士");
            // The value 2 is still in the list. Adding it again replaces its text, 女 by 女士, and
            // makes no second entry for the same value.
            texts.Click(IDC_ENUM_ADD);
            Image::OfWindow(texts).Keep(L"value-texts");
            texts.Click(IDOK);
        });
        number.Click(IDC_NUMBER_VALUE_TEXTS);
        number.Click(IDOK);
    });
    EXPECT_EQ(EditNumericFormat(L"{1=男,2=女,3=未知}"), L"{1=先生,2=女士}");
}

// The value column of the list holds the widest whole number, on every screen.
TEST(ScreenScale, TheTextsOfWholeNumbersShowTheirValuesWhole)
{
    ExpectDialog([](OpenDialog texts) {
        const WindowRef list = texts.Item(IDC_ENUM_ENTRIES);
        const Image image = Image::OfWindow(list);
        image.Keep(L"value-texts-widest");
        const ClientDC screen(nullptr);
        // The text is measured on a screen device context with the list's own font. With the
        // default font of the context the extent would not match what the list has drawn.
        const SelectScope font(screen, reinterpret_cast<HFONT>(list.Send(WM_GETFONT)));
        // The image holds the list's border too.
        const POINT client = list.ToScreen({0, 0});
        const RECT frame = list.ScreenRect();
        // Row 0 holds the smallest 32-bit integer, at eleven characters the longest there is. It
        // is also the selected row, which is why its ink and background are the highlight colours.
        for (const auto& [index, value] : {std::pair{0, L"-2147483648"}, {1, L"1234567"}})
        {
            RECT row{};
            list.Send(LB_GETITEMRECT, index, &row);
            // Item rectangles count from the client area, the image from the outer corner of the
            // window. With a border of 2 pixels, a row at the top of the client area starts at 2
            // in the image.
            OffsetRect(&row, client.x - frame.left, client.y - frame.top);
            const COLORREF ink = GetSysColor(index == 0 ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
            const COLORREF background = GetSysColor(index == 0 ? COLOR_HIGHLIGHT : COLOR_WINDOW);
            // The line after the value column is the first column of the row that is ink from top to bottom.
            int divider = row.left;
            // Each step examines a strip one pixel wide. The strokes of a digit do not span the
            // full height of the row, so they do not end the search. Without a dividing line it
            // stops at the right edge of the row.
            while (divider < row.right &&
                   RectHeight(image.BoundsOf(ink, {divider, row.top, divider + 1, row.bottom})) < RectHeight(row))
                ++divider;
            SIZE extent{};
            GetTextExtentPoint32W(screen, value, static_cast<int>(wcslen(value)), &extent);
            const RECT drawn = image.InkBounds({row.left, row.top, divider, row.bottom}, background);
            // Ink in the first column would mean that the number starts at the very edge, where
            // its beginning may be cut off.
            EXPECT_GT(drawn.left, row.left) << index;
            // The measured extent includes the blank space beside the digits, which leaves no ink,
            // so nine tenths of it is enough: for an extent of 80 pixels, at least 72 must be
            // drawn.
            EXPECT_GE(RectWidth(drawn), extent.cx * 9 / 10) << index;
        }
        texts.Click(IDOK);
    });
    EXPECT_EQ(EditIntEnumTexts(L"{-2147483648=最小,1234567=大}"), L"{-2147483648=最小,1234567=大}");
}

TEST(DateTimeFormatDialog, ShowsThePresentInTheChosenPreset)
{
    ExpectDialog([](OpenDialog dialog) {
        dialog.Choose(IDC_FORMAT_PRESETS, L"yyyy年MM月dd日");
        // The sample shows the current date, which differs from run to run, so only its fixed
        // ending is compared.
        EXPECT_TRUE(dialog.ItemText(IDC_DATE_TIME_SAMPLE).ends_with(L"日"));
        Image::OfWindow(dialog).Keep(L"date-format");
        dialog.Choose(IDC_FORMAT_KINDS, L"Time");
        dialog.Choose(IDC_FORMAT_PRESETS, L"HH:mm");
        // Hours and minutes are both padded to two digits, so the length is 5 at any time of day,
        // as in 09:05.
        EXPECT_EQ(dialog.ItemText(IDC_DATE_TIME_SAMPLE).size(), 5u);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(EditFormatForDataType(L"M/d", QVFieldType::DateTime), L"HH:mm");
}

TEST(BooleanFormatDialog, KeepsTheTwoTextsAndTheFormatInStep)
{
    ExpectDialog([](OpenDialog dialog) {
        // The colon parts the text for true from the text for false. Typing a new true text
        // replaces the left half only, so 真:假 ends as 有:假.
        dialog.Choose(IDC_FORMAT_PRESETS, L"真:假");
        EXPECT_EQ(dialog.ItemText(IDC_BOOLEAN_FALSE_TEXT), L"假");
        dialog.Type(IDC_BOOLEAN_TRUE_TEXT, L"有");
        EXPECT_EQ(dialog.ItemText(IDC_BOOLEAN_TRUE_SAMPLE), L"有");
        Image::OfWindow(dialog).Keep(L"boolean-format");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(EditFormatForDataType(L"", QVFieldType::Boolean), L"有:假");
}

TEST(FormatDialogs, CancelAnswersNothing)
{
    for (const QVFieldType type : {QVFieldType::Float, QVFieldType::DateTime, QVFieldType::Boolean})
    {
        ExpectDialog([](OpenDialog dialog) {
            // A preset is chosen first, so that there is a change for Cancel to throw away. The
            // answer must be nullopt, which differs from an empty format.
            dialog.Choose(IDC_FORMAT_PRESETS, 1);
            dialog.Click(IDCANCEL);
        });
        EXPECT_EQ(EditFormatForDataType(L"", type), std::nullopt);
    }
}

TEST(TextDialog, AnswersOnlyAChangeAndAsksBeforeLosingOne)
{
    // The text contains a line break. Its way into the dialog and back must not count as a change,
    // or OK on an untouched text would answer with one.
    ExpectDialog([](OpenDialog dialog) { dialog.Click(IDOK); });
    EXPECT_EQ(EditTextInDialog(L"一\n二"), std::nullopt);

    ExpectDialog([](OpenDialog dialog) {
        dialog.Type(IDC_PLAIN_TEXT, L"新的文字");
        Image::OfWindow(dialog).Keep(L"plain-text");
        // Cancel in the question goes back to the dialog with the typed text still in it. The
        // second time the answer is yes, and the new text is returned although the dialog was left
        // through its Cancel button.
        ExpectMessageBox(L"是否保存", IDCANCEL);
        dialog.Click(IDCANCEL);
        EXPECT_FALSE(dialog.IsClosed());
        ExpectMessageBox(L"是否保存", IDYES);
        dialog.Click(IDCANCEL);
    });
    EXPECT_EQ(EditTextInDialog(L"旧"), L"新的文字");
}
