// The tags of markup and what each does to the style.
#include "support/text/MarkupParser.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

#include "platform/Text.h"
#include "support/format/NumericFormatSection.h"
#include "support/vocabulary/Enums.h"

namespace ZERudov
{
namespace
{
// Both angle brackets count. A "<" with no ">" among its first 48 characters is text, so a stray
// one costs a short search and not a scan of the whole rest.
constexpr size_t kLongestTag = 48;
constexpr std::wstring_view kIconEnd = L"</icon>";
constexpr std::wstring_view kPictureEnd = L"</img>";
// Beyond these a glyph or a picture could not be drawn in reasonable time and memory.
constexpr double kLargestPoints = 1638.0;
constexpr int kLargestNumber = 32767;

struct Tag
{
    std::wstring_view Name;
    bool Closes;
    size_t Length;
};

// For "</b>" the ">" is at 3, so the name is "b", `Closes` is set and the length is 4. The name is
// a view into the text, not a copy.
std::optional<Tag> ReadTag(std::wstring_view text)
{
    const size_t end = text.starts_with(L'<') ? text.substr(0, kLongestTag).find(L'>') : std::wstring_view::npos;
    if (end == std::wstring_view::npos)
        return std::nullopt;
    std::wstring_view name = text.substr(1, end - 1);
    const bool closes = name.starts_with(L'/');
    if (closes)
        name.remove_prefix(1);
    // The slash of "<br/>" goes without setting `Closes`, so the tag acts as "<br>".
    if (name.ends_with(L'/'))
        name.remove_suffix(1);
    return Tag{name, closes, end + 1};
}

std::optional<int> TakeNumber(std::wstring_view& text)
{
    std::optional<int> number;
    // The limit is applied after each digit, so a long run cannot overflow: "40000" gives 4000 and
    // then 32767, and a further digit reaches 327679 at most before it is cut back.
    for (; !text.empty() && text.front() >= L'0' && text.front() <= L'9'; text.remove_prefix(1))
        number = std::min(number.value_or(0) * 10 + (text.front() - L'0'), kLargestNumber);
    return number;
}

bool Skip(std::wstring_view& text, size_t count)
{
    if (text.size() < count)
        return false;
    text.remove_prefix(count);
    return true;
}

std::wstring_view Unquoted(std::wstring_view value)
{
    if (value.starts_with(L'"'))
        value.remove_prefix(1);
    if (value.ends_with(L'"'))
        value.remove_suffix(1);
    return value;
}

// Zero when the value does not start with a number.
double ReadPoints(std::wstring_view value)
{
    // `from_chars` does not pass over leading spaces. For a value of spaces alone the minimum
    // turns `npos` into the size, so the string is empty and the result stays zero.
    const std::string digits = ToUtf8(value.substr(std::min(value.find_first_not_of(L' '), value.size())));
    double points = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), points, std::chars_format::fixed);
    return points;
}

// "#RRGGBB" in upper case, or "rgb(r,g,b)". Anything else reads as black, which changes nothing.
COLORREF ReadColor(std::wstring_view value)
{
    constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
    constexpr std::wstring_view kForm = L"#RRGGBB";
    if (const auto decimal = ParseRgbColor(value))
        return decimal->Color;
    if (value.size() != kForm.size() || value[0] != L'#' || value.find_first_not_of(kDigits, 1) != value.npos)
        return 0;
    const auto channel = [&](wchar_t letter) {
        // The form also tells where each channel stands: R at 1, G at 3, B at 5. "#FF8000" gives
        // 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0.
        const size_t at = kForm.find(letter);
        return kDigits.find(value[at]) * kDigits.size() + kDigits.find(value[at + 1]);
    };
    return RGB(channel(L'R'), channel(L'G'), channel(L'B'));
}

// Reads the text once from front to back. Tags change `m_style`, and an item that is added refers
// to the style in force at that moment.
class MarkupParser
{
public:
    MarkupParser(std::wstring_view text, size_t start, const MarkupStyle& baseStyle)
        : m_text(text), m_rest(text), m_start(start), m_style(baseStyle)
    {
    }

    ParsedMarkup Parse() &&
    {
        while (!m_rest.empty())
        {
            // Decided where a tag or character begins, before it is taken. With a start of 2, a
            // "<br>" at 0 gives no item although it ends at 4.
            m_visible = Position() >= m_start;
            if (!TakeTag())
                TakeCharacter();
        }
        return std::move(m_result);
    }

private:
    // The size, colour or face from before a "font" tag; nothing for a tag that changed nothing.
    using FontChange = std::variant<std::monostate, double, COLORREF, std::wstring>;

    size_t Position() const { return m_text.size() - m_rest.size(); }

    // The text of the item must already be taken from `m_rest`, because the end is read from the
    // position.
    void Add(MarkupItem item)
    {
        if (!m_visible)
            return;
        // Only the last style is compared, so neighbours share an entry, but a style that returns
        // after another is stored again.
        if (m_result.Styles.empty() || m_result.Styles.back() != m_style)
            m_result.Styles.push_back(m_style);
        item.Style = m_result.Styles.size() - 1;
        item.End = Position();
        m_result.Items.push_back(item);
    }

    void TakeCharacter()
    {
        const wchar_t character = m_rest.front();
        m_rest.remove_prefix(m_rest.starts_with(L"\r\n") ? 2 : 1);
        if (character == L'\r' || character == L'\n')
            Add({.Type = MarkupItem::Kind::ParagraphEnd});
        else
            Add({.Type = MarkupItem::Kind::Character, .Character = character});
    }

    bool TakeTag()
    {
        const std::optional<Tag> tag = ReadTag(m_rest);
        if (!tag)
            return false;
        // `ApplyTag` may have taken part of the contents of an icon or picture before it fails.
        // Going back makes the "<" a plain character, and what follows it is read afresh.
        const std::wstring_view atTag = m_rest;
        m_rest.remove_prefix(tag->Length);
        if (ApplyTag(tag->Name, !tag->Closes))
            return true;
        m_rest = atTag;
        return false;
    }

    // Answers whether the tag is known. Case matters, so "<B>" stays text. A "</font>" without a
    // partner is known and does nothing.
    bool ApplyTag(std::wstring_view name, bool opens)
    {
        constexpr std::wstring_view kFontOpening = L"font ";
        if (name == L"b")
            m_style.Weight = opens ? FW_BOLD : FW_NORMAL;
        else if (name == L"i")
            SwitchItalic(opens);
        else if (name == L"u" || name == L"U" || name == L"strike")
            SwitchRule({.StrikeOut = name == L"strike", .Opens = opens, .ToRightEdge = name == L"U"});
        else if (name == L"sup" || name == L"sub")
            SwitchScript(name == L"sup" ? MarkupScript::Superscript : MarkupScript::Subscript, opens);
        else if (name == L"br" || name == L"p" || name == L"P")
        {
            if (opens || name == L"br")
                Add({.Type = MarkupItem::Kind::ParagraphEnd});
        }
        else if (!opens && name == L"font")
            CloseFont();
        else if (opens && name.starts_with(kFontOpening))
            return OpenFont(name.substr(kFontOpening.size()));
        else
            return opens && ((name == L"icon" && TakeIcon()) || (name == L"img" && TakePicture()));
        return true;
    }

    void SwitchItalic(bool on)
    {
        if (!on && m_style.Italic && !m_result.Items.empty())
        {
            // The last item may stand before the italic part, as in "a<i></i>", and then it ends
            // nothing; hence the look at its own style.
            MarkupItem& last = m_result.Items.back();
            last.EndsItalic = m_result.Styles[last.Style].Italic;
        }
        m_style.Italic = on;
    }

    void SwitchRule(MarkupRuleTag tag)
    {
        // A rule that is over before the start leaves no trace.
        if (!m_visible)
            std::erase_if(m_result.RuleTags,
                          [&](const MarkupRuleTag& open) { return open.StrikeOut == tag.StrikeOut; });
        // The index of the item that comes next: in "ab<u>c</u>" the tags get 2 and 3. The list is
        // thus in ascending order, which `MarkupPainter` relies on.
        tag.Item = m_result.Items.size();
        if (m_visible || tag.Opens)
            m_result.RuleTags.push_back(tag);
    }

    void SwitchScript(MarkupScript script, bool on)
    {
        if (on)
        {
            // The size is halved only on leaving the normal script. From 12 points, "<sup>" gives
            // 6, a "<sub>" inside it stays at 6, and "</sub>" goes back to 12; a "</sup>" after
            // that no longer matches.
            if (m_style.Script == MarkupScript::Normal)
                m_style.Points /= 2;
            m_style.Script = script;
        }
        else if (m_style.Script == script)
        {
            m_style.Points = std::min(m_style.Points * 2, kLargestPoints);
            m_style.Script = MarkupScript::Normal;
        }
    }

    bool OpenFont(std::wstring_view attribute)
    {
        const size_t equals = attribute.find(L'=');
        if (equals == std::wstring_view::npos)
            return false;
        const std::wstring_view name = attribute.substr(0, equals);
        const std::wstring_view value = Unquoted(attribute.substr(equals + 1));

        FontChange change;
        if (name == L"face")
            change = std::exchange(m_style.Face, value);
        else if (name == L"size")
        {
            if (const double points = ReadPoints(value); points > 0)
                change = std::exchange(m_style.Points, std::min(points, kLargestPoints));
        }
        else if (name == L"color")
        {
            if (const COLORREF color = ReadColor(value); color != 0)
                change = std::exchange(m_style.Color, color);
        }
        else
            return false;
        // Kept even when nothing changed: after a size that could not be read, the next "</font>"
        // must not undo the tag outside it.
        m_fontChanges.push_back(std::move(change));
        return true;
    }

    void CloseFont()
    {
        if (m_fontChanges.empty())
            return;
        const FontChange& change = m_fontChanges.back();
        if (const auto* points = std::get_if<double>(&change))
            m_style.Points = *points;
        else if (const auto* color = std::get_if<COLORREF>(&change))
            m_style.Color = *color;
        else if (const auto* face = std::get_if<std::wstring>(&change))
            m_style.Face = *face;
        m_fontChanges.pop_back();
    }

    bool TakeIcon()
    {
        const std::optional<int> marker = TakeNumber(m_rest);
        // The upper bound matters to `PaintItem`, which casts the number to a marker style without
        // a check. Digits taken before a failure are given back by `TakeTag`.
        if (!marker || *marker > static_cast<int>(QVMarkerStyle::CircleCross) || !m_rest.starts_with(kIconEnd))
            return false;
        m_rest.remove_prefix(kIconEnd.size());
        Add({.Type = MarkupItem::Kind::Icon, .Number = *marker});
        return true;
    }

    // Any one character separates the numbers, and the closing tag is passed over unread.
    bool TakePicture()
    {
        // "<img>5,40,30</img>" is picture 5, 40 wide and 30 high. If a number is lacking, the
        // whole tag is text.
        const std::optional<int> number = TakeNumber(m_rest);
        const std::optional<int> width = Skip(m_rest, 1) ? TakeNumber(m_rest) : std::nullopt;
        const std::optional<int> height = Skip(m_rest, 1) ? TakeNumber(m_rest) : std::nullopt;
        if (!number || !width || !height || !Skip(m_rest, kPictureEnd.size()))
            return false;
        Add({.Type = MarkupItem::Kind::Picture, .Number = *number, .PictureSize = {*width, *height}});
        return true;
    }

    std::wstring_view m_text;
    std::wstring_view m_rest;
    size_t m_start;
    bool m_visible = false;
    MarkupStyle m_style;
    std::vector<FontChange> m_fontChanges;
    ParsedMarkup m_result;
};
}

// The result holds copies and positions but no views, so it may outlive the text.
ParsedMarkup ParseMarkup(std::wstring_view text, size_t start, const MarkupStyle& baseStyle)
{
    return MarkupParser(text, start, baseStyle).Parse();
}
}
