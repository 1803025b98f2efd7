// Conversions between stored values and COM's.
#include "engine/com/Values.h"

#include <cwchar>

#include "engine/Refusal.h"
#include "support/draw/OleFont.h"

namespace QVEngine
{
using ZERudov::kBoldThreshold;
using ZERudov::QVDataType;

namespace
{
// Carries values between a node's stored scalars and COM's VARIANTs, and between a font node and
// IFont. GetScalar and PutScalar choose the route for a member: a fixed kind converts by that kind
// alone, while kind Any also consults the node's DataType. Dates are the uneven case, since they
// are stored as text and turn back into VT_DATE only under DataType DateTime. The two font
// functions share WeightOf, so that a weight written by one is understood by the other.
QVDataType DataTypeOf(const Node& parameter)
{
    return static_cast<QVDataType>(parameter.Get<int>(L"DataType"));
}

// A date is stored as ISO 8601 text, which means the same in every locale.
std::wstring DateToText(DATE date)
{
    // A DATE counts days from 1899-12-30, so 1.5 becomes 1899-12-31T12:00:00. Fractions of a
    // second are not kept.
    SYSTEMTIME time{};
    if (!VariantTimeToSystemTime(date, &time))
        throw HResultError(DISP_E_OVERFLOW);
    // The zero padding matters beyond looks: DateFromText compares its input with this exact form.
    return FormatText(L"%04d-%02d-%02dT%02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                      time.wSecond);
}

// The text itself when it is no such date.
Variant DateFromText(const std::wstring& text)
{
    // Fields that the text does not reach stay 0, so a date without a time means midnight.
    SYSTEMTIME time{};
    Variant date;
    std::swscanf(text.c_str(), L"%4hu-%2hu-%2huT%2hu:%2hu:%2hu", &time.wYear, &time.wMonth, &time.wDay, &time.wHour,
                 &time.wMinute, &time.wSecond);
    // The count of scanned fields is not looked at; formatting the result again is the test.
    // "2024-03-05" comes back as "2024-03-05T00:00:00", which starts with the text, so it is a
    // date. "2024-3-5" scans to the same day but is no prefix of that, so it stays text.
    if (!SystemTimeToVariantTime(&time, &date.date) || !DateToText(date.date).starts_with(text))
        return text;
    date.vt = VT_DATE;
    return date;
}

Scalar ToParameterValue(const Variant& value, QVDataType type)
{
    // The VARIANT's own type decides what is stored; the parameter's type matters only for
    // integers.
    switch (value.vt)
    {
    case VT_EMPTY:
    case VT_NULL: return {};
    case VT_BOOL: return value.AsBool();
    case VT_UI1:
    case VT_I2:
    // Both branches are wrapped in Scalar because a plain bool and int would meet as int, and the
    // Boolean would be lost.
    case VT_I4: return type == QVDataType::Boolean ? Scalar(value.AsBool()) : Scalar(value.AsInt());
    case VT_DATE: return DateToText(value.date);
    case VT_BSTR: return value.AsText();
    default: return value.AsDouble();
    }
}

// FW_BOLD is 700 and FW_NORMAL 400.
int WeightOf(bool bold)
{
    return bold ? FW_BOLD : FW_NORMAL;
}
}

Variant ToVariant(const Scalar& value)
{
    const auto convert = []<typename T>(const T& content) {
        // An unset scalar becomes an empty VARIANT, which ToParameterValue turns back into an
        // unset one.
        if constexpr (std::is_same_v<T, std::monostate>)
            return Variant();
        else
            return Variant(content);
    };
    return std::visit(convert, value);
}

Scalar ToScalar(const Variant& value, MemberKind kind, const Member& member)
{
    try
    {
        // Kinds without a case of their own are stored as text. PutScalar keeps Any away from
        // here.
        switch (kind)
        {
        case MemberKind::Boolean: return value.AsBool();
        case MemberKind::Integer:
        case MemberKind::Color: return value.AsInt();
        case MemberKind::Number: return value.AsDouble();
        default: return value.AsText();
        }
    }
    catch (const HResultError&)
    {
        // Whatever the conversion threw is replaced by one message that names the member.
        Refuse(IDS_ENGINE_WRONG_TYPE, member.Name);
    }
}

Variant GetScalar(const Node& node, const Member& member)
{
    const Scalar& value = node.Get(member);
    const auto* text = std::get_if<std::wstring>(&value);
    // Empty text must not reach DateFromText, because every string starts with it and the prefix
    // test would prove nothing.
    if (member.Kind == MemberKind::Any && text && !text->empty() && DataTypeOf(node) == QVDataType::DateTime)
        return DateFromText(*text);
    return ToVariant(value);
}

void PutScalar(Node& node, const Member& member, const Variant& value)
{
    // DataType is read at this moment, so it has to be set before an integer Value: under Boolean
    // the integer is stored as a bool, otherwise as an int.
    node.Set(member, member.Kind == MemberKind::Any ? ToParameterValue(value, DataTypeOf(node))
                                                    : ToScalar(value, member.Kind, member));
}

bool IsNothing(const Variant& value)
{
    const bool isObject = value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH;
    // Both object types can be tested through punkVal, as the pointers share one place in the
    // VARIANT's union. Empty text is not Nothing.
    return isObject ? !value.punkVal : value.vt == VT_EMPTY || value.vt == VT_NULL;
}

ComPtr<IFont> ToOleFont(const Node& font)
{
    constexpr double kLargestSize = 32767;
    const bool bold = font.Get<bool>(L"Bold");
    // Bold wins over a Weight that contradicts it. A Weight is used only when it is positive and
    // on the same side of the threshold as Bold; Weight 0 with Bold set gives 700.
    const int weight = font.Get<int>(L"Weight");
    return ZERudov::CreateOleFont(ZERudov::FontDescription{
        .Name = font.Get<std::wstring>(L"Name"),
        .Points = std::clamp(font.Get<double>(L"Size"), 0.0, kLargestSize),
        .Weight = weight > 0 && (weight > kBoldThreshold) == bold ? weight : WeightOf(bold),
        .Italic = font.Get<bool>(L"Italic"),
        .Underline = font.Get<bool>(L"Underline"),
        .Strikethrough = font.Get<bool>(L"Strikethrough"),
        .Charset = font.Get<int>(L"Charset"),
    });
}

void SetFromOleFont(Node& font, IFont& source)
{
    const ZERudov::FontDescription description = ZERudov::DescribeFont(source);
    const bool bold = description.Weight > kBoldThreshold;
    // A weight that Bold already implies is stored as 0, which ToOleFont reads as "follow Bold". A
    // 700 that counts as bold becomes 0, while 900 stays 900.
    const std::pair<const wchar_t*, Scalar> values[] = {
        {L"Name", description.Name},
        {L"Size", description.Points},
        {L"Bold", bold},
        {L"Italic", description.Italic},
        {L"Underline", description.Underline},
        {L"Strikethrough", description.Strikethrough},
        {L"Weight", description.Weight == WeightOf(bold) ? 0 : description.Weight},
        {L"Charset", description.Charset},
    };
    for (const auto& [name, value] : values)
        font.Set(font.Class()[name], value);
}
}
