// Fills the font combo boxes and hands their values to the owner.
#include "support/ui/FontComboBoxes.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <span>

#include "platform/Boundary.h"
#include "platform/Handles.h"
#include "resources/strings/Messages.h"
#include "support/draw/UiGlobals.h"
#include "support/format/DecimalDigits.h"
#include "support/util/MessageBoxes.h"
#include "support/util/Strings.h"

namespace ZERudov
{
namespace
{
struct FontSize
{
    const wchar_t* Text;
    double Points;
};

constexpr UINT kSimplifiedChineseCodePage = 936;

constexpr FontSize kChineseSizes[] = {
    {L"初号", 42},   {L"小初", 36},    {L"一号", 26.25}, {L"小一", 24},    {L"二号", 21.75},
    {L"小二", 18},   {L"三号", 15.75}, {L"小三", 15},    {L"四号", 14.25}, {L"小四", 12},
    {L"五号", 10.5}, {L"小五", 9},     {L"六号", 7.5},   {L"小六", 6.75},  {L"七号", 5.25},
};

// Each is the nearest size that is a whole number of pixels at 96 pixels per inch.
constexpr FontSize kNumericSizes[] = {
    {L"8", 8.25},   {L"9", 9},   {L"10", 9.75},  {L"11", 11.25}, {L"12", 12}, {L"14", 14.25},
    {L"16", 15.75}, {L"18", 18}, {L"20", 20.25}, {L"22", 21.75}, {L"24", 24}, {L"26", 26.25},
    {L"28", 27.75}, {L"36", 36}, {L"48", 48},    {L"72", 72},
};

// An item's data is its size in ten-thousandths of a point, as an OLE font keeps it.
constexpr double kDataPerPoint = 10000;
constexpr double kSameSizeTolerance = 100;
constexpr double kMinPoints = 1;
constexpr double kMaxPoints = std::numeric_limits<int>::max() / kDataPerPoint;
constexpr size_t kMaxSizeTextLength = 7;
constexpr int kSizeDecimals = 2;

bool IsUsableSize(double points)
{
    return points > kMinPoints && points <= kMaxPoints;
}

// Zero when the text does not begin with a number.
double ParseSize(std::wstring_view text)
{
    const std::string number = ToUtf8(TrimWhiteSpace(text));
    double points = 0;
    std::from_chars(number.data(), number.data() + number.size(), points);
    return points;
}

std::wstring SizeToText(double points)
{
    DecimalDigits digits = RoundToDecimals(points, kSizeDecimals);
    digits.TrimFraction(0);
    return digits.Fraction.empty() ? digits.Integer : digits.Integer + L'.' + digits.Fraction;
}

// The type of each font family by its name; the system may report a family once for each character set.
using FontFamilies = std::map<std::wstring, DWORD>;

int CALLBACK AddFontFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM families)
{
    UiBoundary([&] { reinterpret_cast<FontFamilies*>(families)->try_emplace(font->lfFaceName, type); });
    return TRUE;
}
}

void CqvFontNameComboBox::Create(CqvFontUIHelper& owner, HWND parent)
{
    m_owner = &owner;
    CQVComboBox::Create(parent, kComboSorted | kComboClientEdge);
    SetFont(GetInterfaceFont());

    FontFamilies families;
    EnumFontFamiliesW(ClientDC(nullptr), nullptr, AddFontFamily, reinterpret_cast<LPARAM>(&families));
    for (const auto& [name, type] : families)
        AddString(name, type);
}

void CqvFontNameComboBox::OnSelChanged()
{
    m_owner->SetFontName(Text());
}

void CqvFontNameComboBox::OnReturnKey()
{
    const EditRef edit = Edit();
    if (!edit.IsModified())
        return;

    const std::wstring name = Text();
    if (FindStringExact(name) == kNone)
    {
        ShowMessage(FormatResString(IDS_FONT_NOT_FOUND, name), MB_ICONINFORMATION);
        edit.Focus();
        return;
    }
    m_owner->SetFontName(name);
    edit.Send(EM_SETMODIFY, FALSE);
}

void CqvFontSizeComboBox::Create(CqvFontUIHelper& owner, HWND parent)
{
    m_owner = &owner;
    CQVComboBox::Create(parent, kComboClientEdge);
    SetFont(GetInterfaceFont());

    const auto add = [this](std::span<const FontSize> sizes) {
        for (const auto& [text, points] : sizes)
            AddString(text, std::lround(points * kDataPerPoint));
    };
    if (kInterfaceLanguage.CodePage == kSimplifiedChineseCodePage)
        add(kChineseSizes);
    add(kNumericSizes);
}

void CqvFontSizeComboBox::SelectSize(double points)
{
    const ListBoxRef list = List();
    for (int index = 0; index < list.Count(); ++index)
    {
        if (std::abs(static_cast<double>(list.ItemData(index)) - std::round(points * kDataPerPoint)) <
            kSameSizeTolerance)
            return SelectText(list.ItemText(index));
    }
    SetCurSel(kNone);
    SetText(IsUsableSize(points) ? SizeToText(points) : L"");
}

void CqvFontSizeComboBox::OnSelChanged()
{
    ApplyText();
}

void CqvFontSizeComboBox::OnReturnKey()
{
    const EditRef edit = Edit();
    if (!edit.IsModified())
        return;
    ApplyText();
    edit.Send(EM_SETMODIFY, FALSE);
}

void CqvFontSizeComboBox::ApplyText()
{
    const std::wstring text = Text().substr(0, kMaxSizeTextLength);
    const int index = FindStringExact(text);
    const double points =
        index != kNone ? static_cast<double>(List().ItemData(index)) / kDataPerPoint : ParseSize(text);
    if (IsUsableSize(points))
        m_owner->SetFontSize(points);
}
}
