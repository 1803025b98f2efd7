// The classes that objects of every family share: fonts, pens, borders and grid cells; and the interface settings.
#include "engine/objects/Node.h"
#include "engine/schema/Classes.h"

namespace QVEngine
{
using namespace Rows;
using namespace ZERudov;

// clang-format off
namespace
{
// A cell that becomes free starts empty, and one that becomes plain starts with a new box.
void ResetControls(Node& cell, const Scalar&)
{
    cell.Erase(cell.Class()[L"Controls"]);
}
}

const ObjectClass& TaggedClass()
{
    static const ObjectClass table(L"Object", {
        Text(L"Tag"),
    });
    return table;
}

const ObjectClass& FontClass()
{
    static const ObjectClass table(L"Font", {
        Text(L"Name", L"宋体").Always(),
        Number(L"Size", 9).Always(),
        Boolean(L"Bold"),
        Boolean(L"Italic"),
        Boolean(L"Underline"),
        Boolean(L"Strikethrough"),
        Integer(L"Weight"), // 0: normal or bold, as Bold says
        Integer(L"Charset", DEFAULT_CHARSET),
    }, ObjectClass::kKeepsDefaults);
    return table;
}

const ObjectClass& PenClass()
{
    static const ObjectClass table(L"Pen", {
        Number(L"Width", 1),
        Color(L"Color"),
        Choice(L"Style", QVPenStyle::Solid),
    });
    return table;
}

const ObjectClass& BorderClass()
{
    static const ObjectClass table(L"Border", {
        Integer(L"Styles"),
        Integer(L"InnerIndent", 2),
        Integer(L"InnerStyles"),
        Boolean(L"Shadow"),
        Integer(L"ShadowWidth", 4),
        Color(L"ShadowColor"),
        Object(L"Pen", PenClass),
        Object(L"InnerPen", PenClass),
    });
    return table;
}

const ObjectClass& CellBorderClass()
{
    static const ObjectClass table(L"Border", BorderClass(), {
        Integer(L"Styles", kBorderRight | kBorderBottom),
    });
    return table;
}

const ObjectClass& GridBorderClass()
{
    static const ObjectClass table(L"Border", BorderClass(), {
        Integer(L"Styles", kBorderAll),
    });
    return table;
}

const ObjectClass& GridCellClass()
{
    static const ObjectClass table(L"Cell", TaggedClass(), {
        Boolean(L"FreeCell").OnChange(ResetControls),
        Boolean(L"CanGrow"),
        Boolean(L"CanShrink"),
        Color(L"BackColor", kWhite),
        Boolean(L"BorderCustom"),
        Font(),
        Object(L"Border", CellBorderClass),
        Controls(QVControlType::MemoBox),
    });
    return table;
}

const ObjectClass& SettingsClass()
{
    static const ObjectClass table(L"Settings", {
        Color(L"FaceColor", RGB(240, 240, 240)),
        Boolean(L"GradientBars", true),
        Text(L"MoneyUnits", L"分角元十百千万十百千亿"),
        Boolean(L"SmartLineBreak", true),
        Boolean(L"DistributeLines", true),
        Text(L"LineStartForbiddenChars", L"!),.:;?]}¨·ˇˉ―‖’”…∶、。〃々〉》」』】〕〗！＂＇），．：；？］｀｜｝～"),
        Text(L"LineEndForbiddenChars", L"([{‘“〈《「『【〔〖（［｛"),
        Integer(L"HoverTime", 400),
    });
    return table;
}
// clang-format on
}
