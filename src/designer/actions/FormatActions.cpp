// The actions that set the font style, the alignment and the orientation of the selected texts.
#include "designer/actions/Action.h"
#include "designer/actions/FormatOperations.h"
#include "model/controls/ControlMementos.h"
#include "model/controls/DSTextBox.h"
#include "model/undo/ValueMementos.h"

namespace QVDesign
{
namespace
{
// Each row of the table at the end pairs an action code with a rule that tells whether the
// selection allows it and a handler that carries it out. The handlers go through ChangeSelected
// and compare an object's present value with the wanted one, so that an object which already has
// it gets neither a memento nor a repaint. Fonts are edited as a copied description and come back
// as a new OLE font, while alignment and orientation are written straight into the text format
// once the memento is pushed.
bool HoldsOnly(const CSelectionList& selection, DSClassId classId)
{
    // all_of is true for an empty range, so the first test is what keeps an empty selection from
    // passing as one of the wanted class.
    return !selection.IsEmpty() &&
           std::ranges::all_of(selection.Objects(), [&](const CDSObject* object) { return object->IsKindOf(classId); });
}

// One object without a font turns off all four style actions, because ChangeSelectionFont
// dereferences an object's font without a test.
bool AllHaveFonts(const ActionContext& context)
{
    return std::ranges::all_of(context.Selection.Objects(), &CDSObject::HasFont);
}

bool AllText(const ActionContext& context)
{
    return HoldsOnlyText(context.Selection);
}

// ChangeTextOrientation works on CDSTextBox objects and leaves the choice of objects to this rule.
// Cells get no special case here, as they do in HoldsOnlyText.
bool AllMemos(const ActionContext& context)
{
    return HoldsOnlyMemoBoxes(context.Selection);
}

void SetObjectFont(CDSObject& object, IFont& font)
{
    // Pushed while the object still has its old font, which is the one that undo has to bring
    // back.
    object.History().Push<CObjectFontMemento>(object);
    object.SetFont(&font);
    object.Invalidate();
}

// Bold is a weight and not a flag, so switching it writes one of two fixed weights. A font of
// weight 900 that is switched off gets FW_NORMAL (400), and switching it on again gives FW_BOLD
// (700), not 900.
void SetFontStyle(FontDescription& font, FontStyle style, bool on)
{
    switch (style)
    {
    case FontStyle::Bold: font.Weight = on ? FW_BOLD : FW_NORMAL; break;
    case FontStyle::Italic: font.Italic = on; break;
    case FontStyle::Underline: font.Underline = on; break;
    case FontStyle::Strikethrough: font.Strikethrough = on; break;
    }
}

// The first object decides which way it goes.
template <FontStyle Style>
void ToggleSelectionFontStyle(const ActionContext& context)
{
    // Read once, before any font changes, so that the whole selection gets the same value. With a
    // bold first object and a plain second one `on` is false: the first turns plain and the second
    // stays as it is.
    const bool on = !context.Controller.GetSelectionFontStyle(Style);
    ChangeSelectionFont(context.Controller, [on](FontDescription& font) {
        // Without this test, turning bold on would reset a weight that already counts as bold to
        // FW_BOLD. A description left alone also makes ChangeSelectionFont skip the object.
        if (HasFontStyle(font, Style) != on)
            SetFontStyle(font, Style, on);
    });
}

// Keeps the `kept` bits of each alignment and adds `bits`.
void ChangeTextAlign(const ActionContext& context, int kept, int bits)
{
    ChangeSelected<CDSObject>(context.Controller, [&](CDSObject& object) {
        QVTextAlign& align = TextBoxOf(object).TextFormat.TextAlign;
        const auto wanted = static_cast<QVTextAlign>((static_cast<int>(align) & kept) | bits);
        if (align == wanted)
            return;
        // Must come before the assignment: `align` is a reference into the object, so afterwards
        // the old alignment is gone.
        object.History().Push<CObjectTextAlignMemento>(object);
        align = wanted;
        object.Invalidate();
    });
}

// Keeps no bits of the old value, since a combined alignment such as TopLeft sets both axes at
// once.
template <QVTextAlign Align>
void SetSelectionTextAlign(const ActionContext& context)
{
    ChangeTextAlign(context, 0, static_cast<int>(Align));
}

template <int Bit>
void SetSelectionTextAlignAxis(const ActionContext& context)
{
    constexpr int kVertical = kTextAlignTop | kTextAlignMiddle | kTextAlignBottom;
    constexpr int kHorizontal = kTextAlignLeft | kTextAlignCenter | kTextAlignRight | kTextAlignJustify;
    // A horizontal bit keeps the vertical ones, and a vertical bit the horizontal ones.
    // Middle-right text given kTextAlignLeft keeps Middle, loses Right and gains Left, so it ends
    // up middle-left.
    ChangeTextAlign(context, (Bit & kHorizontal) != 0 ? kVertical : kHorizontal, Bit);
}

void ChangeTextOrientation(const ActionContext& context, QVTextOrientation orientation)
{
    ChangeSelected<CDSTextBox>(context.Controller, [&](CDSTextBox& box) {
        if (box.TextFormat.TextOrientation == orientation)
            return;
        // A box that already has the orientation has returned by now, so only real changes reach
        // the history, each recorded before the new value is written.
        PushPropertyMementoFlags(box, kRefreshRepaint);
        box.TextFormat.TextOrientation = orientation;
        box.Invalidate();
    });
}

// The orientation is a template argument because a handler in the table receives nothing but the
// context.
template <QVTextOrientation Orientation>
void SetSelectionTextOrientation(const ActionContext& context)
{
    ChangeTextOrientation(context, Orientation);
}

// clang-format off
constexpr Action kActions[] = {
    {qvdaFormatFontStrikethrough, AllHaveFonts, ToggleSelectionFontStyle<FontStyle::Strikethrough>},
    {qvdaFormatFontBold,          AllHaveFonts, ToggleSelectionFontStyle<FontStyle::Bold>},
    {qvdaFormatFontItalic,        AllHaveFonts, ToggleSelectionFontStyle<FontStyle::Italic>},
    {qvdaFormatFontUnderline,     AllHaveFonts, ToggleSelectionFontStyle<FontStyle::Underline>},

    {qvdaFormatTextAlignTopLeft,      AllText, SetSelectionTextAlign<QVTextAlign::TopLeft>},
    {qvdaFormatTextAlignTopCenter,    AllText, SetSelectionTextAlign<QVTextAlign::TopCenter>},
    {qvdaFormatTextAlignTopRight,     AllText, SetSelectionTextAlign<QVTextAlign::TopRight>},
    {qvdaFormatTextAlignMiddleLeft,   AllText, SetSelectionTextAlign<QVTextAlign::MiddleLeft>},
    {qvdaFormatTextAlignMiddleCenter, AllText, SetSelectionTextAlign<QVTextAlign::MiddleCenter>},
    {qvdaFormatTextAlignMiddleRight,  AllText, SetSelectionTextAlign<QVTextAlign::MiddleRight>},
    {qvdaFormatTextAlignBottomLeft,   AllText, SetSelectionTextAlign<QVTextAlign::BottomLeft>},
    {qvdaFormatTextAlignBottomCenter, AllText, SetSelectionTextAlign<QVTextAlign::BottomCenter>},
    {qvdaFormatTextAlignBottomRight,  AllText, SetSelectionTextAlign<QVTextAlign::BottomRight>},
    {qvdaFormatTextAlignLeft,         AllText, SetSelectionTextAlignAxis<kTextAlignLeft>},
    {qvdaFormatTextAlignCenter,       AllText, SetSelectionTextAlignAxis<kTextAlignCenter>},
    {qvdaFormatTextAlignRight,        AllText, SetSelectionTextAlignAxis<kTextAlignRight>},
    {qvdaFormatTextAlignJustify,      AllText, SetSelectionTextAlignAxis<kTextAlignJustify>},
    {qvdaFormatTextAlignTop,          AllText, SetSelectionTextAlignAxis<kTextAlignTop>},
    {qvdaFormatTextAlignMiddle,       AllText, SetSelectionTextAlignAxis<kTextAlignMiddle>},
    {qvdaFormatTextAlignBottom,       AllText, SetSelectionTextAlignAxis<kTextAlignBottom>},

    {qvdaFormatTextOrientationDefault, AllMemos, SetSelectionTextOrientation<QVTextOrientation::Default>},
    {qvdaFormatTextOrientationU2DL2R0, AllMemos, SetSelectionTextOrientation<QVTextOrientation::U2DL2R0>},
    {qvdaFormatTextOrientationD2UL2R1, AllMemos, SetSelectionTextOrientation<QVTextOrientation::D2UL2R1>},
    {qvdaFormatTextOrientationU2DR2L0, AllMemos, SetSelectionTextOrientation<QVTextOrientation::U2DR2L0>},
    {qvdaFormatTextOrientationU2DR2L1, AllMemos, SetSelectionTextOrientation<QVTextOrientation::U2DR2L1>},
    {qvdaFormatTextOrientationInvert,  AllMemos, SetSelectionTextOrientation<QVTextOrientation::Invert>},
    {qvdaFormatTextOrientationL2RD2U0, AllMemos, SetSelectionTextOrientation<QVTextOrientation::L2RD2U0>},
    {qvdaFormatTextOrientationL2RD2U1, AllMemos, SetSelectionTextOrientation<QVTextOrientation::L2RD2U1>},
};
// clang-format on
}

bool HoldsOnlyText(const CSelectionList& selection)
{
    // Cells are not text boxes, so the class test below would refuse them; they pass if none has
    // its FreeCell set. none_of is true for an empty range, so an empty selection is sent on to
    // HoldsOnly, which refuses it.
    if (selection.HoldsCells() && !selection.IsEmpty())
        return std::ranges::none_of(selection.As<CDSCellRoot>(), &CDSCellRoot::FreeCell);
    return HoldsOnly(selection, ClassId::TextBox);
}

bool HoldsOnlyMemoBoxes(const CSelectionList& selection)
{
    return HoldsOnly(selection, ClassId::MemoBox);
}

bool HasFontStyle(const FontDescription& font, FontStyle style)
{
    switch (style)
    {
    // Any weight above the threshold counts as bold, not just the FW_BOLD that SetFontStyle
    // writes.
    case FontStyle::Bold: return font.Weight > kBoldThreshold;
    case FontStyle::Italic: return font.Italic;
    case FontStyle::Underline: return font.Underline;
    case FontStyle::Strikethrough: return font.Strikethrough;
    }
    return false;
}

void ChangeSelectionFont(CDesignerController& controller, const std::function<void(FontDescription&)>& change)
{
    ChangeSelected<CDSObject>(controller, [&](CDSObject& object) {
        const FontDescription current = DescribeFont(*object.GetFont());
        // The change works on a copy, so that comparing it with the untouched description shows
        // whether it did anything. If not, no OLE font is created and nothing is pushed.
        FontDescription wanted = current;
        change(wanted);
        if (wanted != current)
            SetObjectFont(object, *CreateOleFont(wanted).Get());
    });
}

// The span points into a constexpr table at namespace scope, so it stays valid as long as the
// program runs.
std::span<const Action> GetFormatActions()
{
    return kActions;
}
}
