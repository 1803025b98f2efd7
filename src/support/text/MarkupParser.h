// Reads markup into the things that stand on its lines, each with the style that the tags around it give.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Win32.h"

namespace ZERudov
{
enum class MarkupScript
{
    Normal,
    Superscript,
    Subscript,
};

struct MarkupStyle
{
    std::wstring Face;
    double Points = 0.0;
    int Weight = FW_NORMAL;
    bool Italic = false;
    COLORREF Color = 0; // Black stands for the colour of the box.
    MarkupScript Script = MarkupScript::Normal;

    bool operator==(const MarkupStyle&) const = default;
};

struct MarkupItem
{
    enum class Kind
    {
        Character,
        Icon,
        Picture,
        ParagraphEnd,
    };

    Kind Type;
    size_t End; // The position in the text just after the item.
    size_t Style = 0;
    wchar_t Character = 0;
    int Number = 0; // Of the marker style or the picture.
    SIZE PictureSize{};
    bool EndsItalic = false;
};

// A tag that starts or ends a rule under or through the text.
struct MarkupRuleTag
{
    size_t Item; // The item before which it stands.
    bool StrikeOut;
    bool Opens;
    bool ToRightEdge;
};

struct ParsedMarkup
{
    std::vector<MarkupItem> Items;
    std::vector<MarkupStyle> Styles;
    std::vector<MarkupRuleTag> RuleTags;
};

// Whatever is no well-formed tag is text. Nothing before `start` becomes an item, but the tags there take effect.
ParsedMarkup ParseMarkup(std::wstring_view text, size_t start, const MarkupStyle& baseStyle);
}
