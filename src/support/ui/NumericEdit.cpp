// Formatting, reading and filtering the text of a numeric field.
#include "support/ui/NumericEdit.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/Text.h"

namespace ZERudov
{
namespace
{
constexpr size_t kMaxLength = 31;
constexpr std::wstring_view kAllowedCharacters = L"0123456789+-.\b\t\r";
}

double CNumericEdit::GetValue() const
{
    const std::string text = ToUtf8(Text().substr(0, kMaxLength));
    const size_t start = std::min(text.find_first_not_of(" \t+"), text.size());
    double value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

void CNumericEdit::SetValue(double value) const
{
    std::array<char, kMaxLength> buffer{};
    auto written = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, Decimals);
    const bool fits = written.ec == std::errc();
    if (!fits)
        written = std::to_chars(buffer.begin(), buffer.end(), value);

    std::string_view text(buffer.data(), written.ptr);
    if (fits && !KeepTrailingZeros && Decimals > 0)
    {
        text = text.substr(0, text.find_last_not_of('0') + 1);
        text.remove_suffix(text.ends_with('.') ? 1 : 0);
    }
    SetText(FromUtf8(text));
}

MessageResult CNumericEdit::OnMessage(const Message& message)
{
    const bool refused = message.Id == WM_CHAR && GetKeyState(VK_CONTROL) >= 0 &&
                         kAllowedCharacters.find(static_cast<wchar_t>(message.WParam)) == std::wstring_view::npos;
    return refused ? MessageResult(0) : Subclass::OnMessage(message);
}
}
