// What a decoder cannot tell of a barcode (see tests/barcodes): its modes, limits, caption and place in the box.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "kit/Image.h"
#include "kit/Iterations.h"
#include "support/barcode/BarcodeBaseImpl.h"
#include "support/barcode/BarcodeRenderer.h"
#include "support/barcode/Code128.h"
#include "support/barcode/LinearEncoder.h"
#include "support/barcode/Pdf417Compaction.h"
#include "support/barcode/Pdf417Encoder.h"
#include "support/barcode/QrBitStream.h"
#include "support/barcode/QrEncoder.h"
#include "support/draw/DCDevice.h"

using namespace ZERudov;
using namespace QVTest;
using enum QVBarcodeType;

namespace
{
// Bars get a colour that neither the paper nor the caption's ground has, and the paper is not
// kWhite. So a test can count bar pixels, ink of another colour, and white painted where the paper
// should still show.
constexpr COLORREF kBarColor = RGB(0, 0, 128);
constexpr COLORREF kPaper = RGB(255, 255, 224);

CBarcodeBaseImpl Barcode(QVBarcodeType type, bool checkSum = false)
{
    CBarcodeBaseImpl barcode;
    barcode.BarcodeType = type;
    barcode.CheckSum = checkSum;
    return barcode;
}

// moduleWidth 0 lets the renderer fit the bars to the box; another value fixes their width, and
// then 6 comes to one pixel a module on these canvases.
void Paint(const Canvas& canvas, const CBarcodeBaseImpl& barcode, const RECT& box, std::wstring_view text,
           int moduleWidth = 0, UINT codePage = CP_UTF8)
{
    const ComPtr<IFont> font = CreateOleFont(FontDescription{L"宋体", 9.0});
    // With an opaque background GDI would fill a rectangle behind each piece of text, and that
    // would count as ink.
    SetBkMode(canvas.Dc(), TRANSPARENT);
    CDCDevice device(canvas.Dc());
    RenderBarcode(barcode, box, device, text, moduleWidth, font.Get(), kWhite, kBarColor, codePage);
}

Image Painted(const CBarcodeBaseImpl& barcode, SIZE size, std::wstring_view text, int moduleWidth = 0)
{
    const Canvas canvas(size.cx, size.cy, kPaper);
    Paint(canvas, barcode, {0, 0, size.cx, size.cy}, text, moduleWidth);
    return canvas.Snapshot();
}
}

TEST(LinearBarcode, CaptionShowsTheFittedText)
{
    // Texts are cut, padded or completed to what the symbol can carry. EAN-13 pads "12" with zeros
    // on the left; in the fifteen-digit row the digits 690123456789 weigh 26 + 3 * 34 = 128, so
    // the check digit is 2. Interleaved 2 of 5 needs pairs, hence the leading zero. The
    // supplements add a digit too: 07 leaves 3 when divided by 4, and 52495 gives 3 * 14 + 9 * 11
    // = 141, so 1.
    const std::tuple<QVBarcodeType, bool, const char*, const char*> cases[] = {
        {CodeEAN13, false, "12", "0000000000012"},
        {CodeEAN13, true, "6901234567890", "6901234567890"},
        {CodeEAN13, true, "969012345678999", "6901234567892"},
        {CodeEAN8, false, "ABC", "00000000"},
        {Code25_Interleaved, false, "12345", "012345"},
        {Code39, true, "abc", "abc"},
        {Code39Extended, false, "abc", "+A+B+C"},
        {Code93Extended, false, "abc", "abc"},
        {CodeUPC_Supp2, true, "7", "073"},
        {CodeUPC_Supp5, true, "5249512", "524951"},
    };
    for (const auto& [type, checkSum, text, caption] : cases)
        EXPECT_EQ(EncodeBarcodePattern(Barcode(type, checkSum), text).Text, caption);
}

TEST(LinearBarcode, Code128SwitchesSetsOnlyForLongDigitRuns)
{
    // Start, changes of set and data; each has six elements, as has the check value, and the stop has seven.
    const std::pair<const char*, std::size_t> cases[] = {
        {"AB1234CD", 9}, {"AB123CD", 8}, {"12345", 5}, {"A12345", 6}, {"12345A", 6}};
    // The 13 elements are the check value's 6 and the stop's 7. "AB1234CD" takes start, A, B,
    // change, 12, 34, change, C, D, which is 9 values; "AB123CD" stays in one set with start and 7
    // characters. In "A12345" the odd digit goes before the change: start, A, 1, change, 23, 45.
    for (const auto& [text, values] : cases)
        EXPECT_EQ(EncodeCode128Auto(text).Pattern.size(), 6 * values + 13) << text;
}

TEST(Pdf417, ChoosesItsCompaction)
{
    using Codewords = std::vector<int>;
    // Text is the mode a symbol starts in, so no latch comes first. Letters pair up in base 30: P
    // and D give 15 * 30 + 3 = 453. F is followed by the switch to digits, 5 * 30 + 28 = 178, and
    // the lone 7 is filled up with 29.
    EXPECT_EQ(CompactPdf417("PDF417"), (Codewords{453, 178, 121, 239}));
    EXPECT_EQ(CompactPdf417("000213298174000"), (Codewords{902, 1, 624, 434, 632, 282, 200}));
    EXPECT_EQ(CompactPdf417("\xE7\x65\x0B\x61\xCD\x82").front(), 924);
    // 924 is the byte latch for a length that divides by six, as here; other lengths take 901. A
    // single byte between letters costs only the shift 913, after which text goes on: C and D give
    // 2 * 30 + 3 = 63. The literals are split because the hex escape would otherwise take C and D
    // as its digits.
    EXPECT_EQ(CompactPdf417("AB\x80"
                            "CD"),
              (Codewords{1, 913, 128, 63}));
    // Two letters between bytes are not worth leaving byte mode for, so A and B appear as 65 and
    // 66.
    EXPECT_EQ(CompactPdf417("\x80\x81"
                            "AB\x82"),
              (Codewords{901, 128, 129, 65, 66, 130}));
    // Seven digits cost four codewords either way: as text, a switch and seven values in pairs; as
    // a number, the latch and three codewords. The tie stays with text. An eighth digit makes text
    // cost five, and the number still four.
    EXPECT_LT(CompactPdf417("1234567").front(), 900);
    EXPECT_EQ(CompactPdf417("12345678").front(), 902);
}

TEST(Pdf417, SpareCellsRaiseTheLevelAndTwoAreAlwaysLeft)
{
    // Ten rows of four give 40 cells. The length and one codeword for "AB" take 2, and level 4
    // adds 32, which fits; level 5 would need 64. The requested level 2 is therefore only a lower
    // bound.
    const auto roomy = EncodePdf417("AB", {.CodeRows = 10, .CodeColumns = 4, .ErrorLevel = 2});
    EXPECT_EQ(roomy->ErrorLevel, 4);
    EXPECT_EQ(roomy->Modules.Columns(), 17 * 4 + 69);
    EXPECT_EQ(EncodePdf417("AB", {.CodeColumns = 4, .Truncated = true})->Modules.Columns(), 17 * 4 + 35);
    // 1850 letters make 925 codewords. With the length and the two correction codewords of level 0
    // that is 928, the most a symbol holds; one more letter needs a further codeword.
    EXPECT_EQ(EncodePdf417(std::string(1850, 'A'), {})->ErrorLevel, 0);
    EXPECT_FALSE(EncodePdf417(std::string(1851, 'A'), {}));
}

TEST(QrCode, TakesTheCheapestModes)
{
    // Each sum is mode header plus data: 14 for digits, 13 for capitals and digits, 12 for bytes
    // and for kanji. In "a1B2c" the runs are too short to pay for another header, whereas ten
    // digits after "a" take 14 + 34 bits instead of 80. The same four bytes are two kanji of 13
    // bits only when read as Shift-JIS.
    const std::tuple<const char*, bool, std::size_t> cases[] = {
        {"012345678901", false, 14 + 40},    {"A1B2", false, 13 + 22},
        {"a1B2c", false, 12 + 40},           {"a0123456789", false, 12 + 8 + 14 + 34},
        {"\xE7\xF7\x93\x5F", true, 12 + 26}, {"\xE7\xF7\x93\x5F", false, 12 + 32},
    };
    for (const auto& [text, shiftJis, bits] : cases)
        EXPECT_EQ(BuildQrBitStream(text, 0, shiftJis).size(), bits) << text;
    EXPECT_EQ(EncodeQrCode("012345678901", {.ErrorLevel = 2})->Rows(), 21);
}

TEST(QrCode, RefusesWhatItCannotHold)
{
    EXPECT_FALSE(EncodeQrCode("", {}));
    // Version 1 has room for 17 bytes at its lowest correction level, and the largest version for
    // 2953, so the next text is one byte too long.
    EXPECT_FALSE(EncodeQrCode(std::string(40, 'a'), {.ErrorLevel = 4, .Version = 1}));
    EXPECT_FALSE(EncodeQrCode(std::string(2954, 'a'), {}));
    // Each entry puts one value out of range, and "1" is short enough that size cannot be the
    // reason for the refusal.
    for (const QrParams params : {QrParams{0, 0, 0}, {5, 0, 0}, {1, -1, 0}, {1, 41, 0}, {1, 0, -1}, {1, 0, 9}})
        EXPECT_FALSE(EncodeQrCode("1", params));
}

TEST(BarcodeRenderer, PlacesTheBarsInTheBox)
{
    CBarcodeBaseImpl barcode = Barcode(Code39);
    barcode.CaptionPosition = QVCaptionPosition::None;
    // "A" between its start and stop characters is three characters of 12 modules and two gaps, 38
    // in all: 114 pixels give 3 to a module. At one pixel each, centring leaves (100 - 38) / 2 =
    // 31 on either side.
    EXPECT_EQ(Painted(barcode, {114, 20}, L"A").BoundsOf(kBarColor), (RECT{0, 0, 114, 20}));
    EXPECT_EQ(Painted(barcode, {114, 20}, L"A").Count(kWhite), 0);
    EXPECT_EQ(Painted(barcode, {100, 20}, L"A", 6).BoundsOf(kBarColor), (RECT{31, 0, 69, 20}));
    barcode.Alignment = QVStringAlignment::Far;
    EXPECT_EQ(Painted(barcode, {100, 20}, L"A", 6).BoundsOf(kBarColor), (RECT{62, 0, 100, 20}));
    barcode.Direction = QVBarcodeDirection::BottomToTop;
    // Read from bottom to top, the far end is the top of the box, so the 38 pixels begin at 0.
    EXPECT_EQ(Painted(barcode, {20, 100}, L"A", 6).BoundsOf(kBarColor), (RECT{0, 0, 20, 38}));
}

TEST(BarcodeRenderer, SaysWhenTheSymbolIsTooLong)
{
    // Ten pixels a module would need 380 of the 200 there are. The long text below fails for lack
    // of pixels at the smallest width, and must give the very same message.
    const Image message = Painted(Barcode(Code39), {200, 40}, L"A", 60);
    EXPECT_EQ(message.Count(kBarColor), 0);
    EXPECT_GT(message.CountInk(kPaper), 0);
    EXPECT_TRUE(Painted(Barcode(Code39), {200, 40}, std::wstring(200, L'A')) == message);
}

TEST(BarcodeRenderer, DrawsNoSymbolWithoutDataOrRoom)
{
    EXPECT_EQ(Painted(Barcode(Code39), {200, 40}, L"").CountInk(kPaper), 0);
    EXPECT_EQ(Painted(Barcode(Code25_Interleaved), {200, 40}, L"ABC").CountInk(kPaper), 0);
    // Here only bars are ruled out, since a message may be drawn; the two cases above must leave
    // the paper untouched.
    EXPECT_EQ(Painted(Barcode(QVBarcodeType{99}), {200, 40}, L"123").Count(kBarColor), 0);
    EXPECT_EQ(Painted(Barcode(PDF417), {200, 8}, L"123").Count(kBarColor), 0);
}

TEST(BarcodeRenderer, PaintsEveryTypeInsideItsBox)
{
    constexpr SIZE kCell{250, 130};
    // 27 types and 9 variants fill the 36 cells exactly. A further call of paint would need
    // another row.
    const Canvas sheet(6 * kCell.cx, 6 * kCell.cy);
    std::vector<RECT> boxes;
    const auto paint = [&](const CBarcodeBaseImpl& barcode, std::wstring_view text) {
        const int cell = static_cast<int>(boxes.size());
        boxes.push_back(Inflated(RectAt(cell % 6 * kCell.cx, cell / 6 * kCell.cy, kCell.cx, kCell.cy), -12, -12));
        Paint(sheet, barcode, boxes.back(), text);
    };
    for (int type = 1; type <= 27; ++type)
        paint(Barcode(static_cast<QVBarcodeType>(type <= 24 ? type : type + 25), true), L"6901234");
    for (int variant = 0; variant < 9; ++variant)
    {
        CBarcodeBaseImpl barcode = Barcode(variant < 8 ? Code128Auto : QRCode);
        barcode.Direction = static_cast<QVBarcodeDirection>(variant < 8 ? variant / 2 + 1 : 3);
        barcode.CaptionPosition = variant % 2 ? QVCaptionPosition::Above : QVCaptionPosition::Below;
        barcode.CaptionAlignment = static_cast<QVStringAlignment>(variant % 3 + 1);
        paint(barcode, L"A1234");
    }

    const Image image = sheet.Snapshot();
    image.Keep(L"barcodes");
    int inkInBoxes = 0;
    for (const RECT& box : boxes)
    {
        EXPECT_GT(image.Count(kBarColor, box), 0);
        EXPECT_GT(image.CountInk(box), image.Count(kBarColor, box)) << "no caption";
        inkInBoxes += image.CountInk(Inflated(box, 1, 1));
    }
    // Boxes are inset by 12, so their inflated copies never overlap and no ink counts twice. Equal
    // sums mean that nothing was painted more than a pixel outside its box.
    EXPECT_EQ(inkInBoxes, image.CountInk());
}

TEST(BarcodeRenderer, SurvivesAnyTextSettingAndBox)
{
    // Nothing is expected beyond getting to the end. The fixed seed repeats the same numbers, and
    // a draw added anywhere changes all cases after it.
    std::mt19937 random(6);
    const auto number = [&](int usualLimit) {
        constexpr int kWild[] = {INT_MIN, -1, 0, 2710, INT_MAX};
        return random() % 12 == 0 ? kWild[random() % std::size(kWild)] : static_cast<int>(random() % usualLimit);
    };
    // The last alphabet states its length because it contains a null; it also has half of a
    // surrogate pair.
    const std::wstring_view alphabets[] = {L"0123456789", L"AB12 *>\r", L"aZ9[{~\t", {L"条码\0\xFF\xD800", 5}};
    const double ratios[] = {2, 2.6, 0, -3, 1e300, std::nan("")};
    const UINT codePages[] = {0, 37, 932, 936, 1200, 50220, 65000, 65001};

    const Canvas canvas(300, 200);
    for (int i = Iterations(1500, 100000); i > 0; --i)
    {
        CBarcodeBaseImpl barcode = Barcode(QVBarcodeType(i % 3 ? number(26) : 50 + random() % 3), random() % 2);
        barcode.BarRatio = ratios[random() % std::size(ratios)];
        barcode.Alignment = barcode.CaptionAlignment = QVStringAlignment(number(4));
        barcode.CaptionPosition = QVCaptionPosition(number(4));
        barcode.Direction = QVBarcodeDirection(number(5));
        barcode.PDF417Rows = number(95);
        barcode.PDF417Columns = number(35);
        barcode.PDF417ErrorLevel = barcode.QRCodeMask = number(10);
        barcode.QRCodeVersion = number(12);
        barcode.QRCodeErrorLevel = number(6);
        barcode.DtmxEncoding = QVDtmxEncoding(number(10));
        barcode.DtmxMatrixSize = QVDtmxMatrixSize(random() % 2 ? 2 : number(35));

        // One text in about 40 may run to thousands of characters, past what many symbols hold.
        std::wstring text(random() % (random() % 40 ? 30 : 6000), L' ');
        const std::wstring_view alphabet = alphabets[random() % std::size(alphabets)];
        for (wchar_t& character : text)
            character = alphabet[random() % alphabet.size()];
        // Halving keeps the wild values drawable: INT_MAX / 2 - INT_MIN / 2 is exactly INT_MAX, so
        // a box's width and height cannot overflow. Right may still lie left of left.
        Paint(canvas, barcode, {number(9) / 2, number(9) / 2, number(600) / 2, number(400) / 2}, text, number(20),
              codePages[random() % std::size(codePages)]);
    }
}
