// The property table that every control has, and that of the text boxes.
#include "model/controls/ControlProperties.h"

#include "model/bands/DSSectionBase.h"
#include "model/controls/ControlMementos.h"
#include "model/controls/DSTextBox.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/properties/PropertyTables.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
namespace
{
using ControlTable = PropertyTable<CDSControl>;

// Describes the properties of controls and text boxes as rows of property tables, each with its
// access to the value, its default and the conditions under which it applies. A row whose change
// has further effects brings its own record, store or follow-up function. The two Build functions
// fill the tables for ClassId::Control and ClassId::TextBox. The Add functions that take an
// ObjectTable reach their values through ControlOf or TextBoxOf, so they work for a plain cell as
// well, whose values lie in its text box.
CDSControl& ControlOf(CDSObject& controlOrCell)
{
    return controlOrCell.IsKindOf(ClassId::Control) ? static_cast<CDSControl&>(controlOrCell)
                                                    : TextBoxOf(controlOrCell);
}

// Not applicable by the first test, else read-only by the second.
PropertyVisibilityFn UnlessAnyIsLocked(PropertyVisibilityFn applies)
{
    // The larger state wins, so this relies on "not applicable" ranking above read-only, and
    // read-only above editable. Both tests are captured by value because the returned function
    // outlives this call.
    return [applies, locked = ReadOnlyIf<CDSControl>(&CDSControl::Locked)](const ObjectList& selection) {
        return std::max(applies(selection), locked(selection));
    };
}

// The size of a free grid is that of its columns and rows.
bool HasFixedSize(const CDSControl& control)
{
    // Used for the size alone: an unlocked free grid can still be moved through its location.
    return control.Locked || control.ControlType() == QVControlType::FreeGrid;
}

bool CannotAlignToColumns(const CDSControl& control)
{
    const CellKind kind = control.Cell().Kind;
    // Needs a detail grid in the report and a control that lies in a cell of kind Section or
    // Group. Controls in other kinds of cell, such as Float or FreeGrid, are ruled out.
    return !control.Report().DetailGrid() || (kind != CellKind::Section && kind != CellKind::Group);
}

void SetDock(CDSControl& control, QVDockStyle dock)
{
    control.Dock = dock;
    // CControlDockMemento counts on this move: it looks for the control at the last index when it
    // undoes. The move also has to precede the layout, which goes through the controls in list
    // order.
    control.BringToFront();
    // The room that the control has left goes to the other docked controls.
    control.Cell().RelayoutControls(0, 0);
}

// clang-format off
auto AddLengthPair(const ControlTable& table, const wchar_t* name, GeometryPair CDSControl::* x,
                   GeometryPair CDSControl::* y, UINT nameId, UINT helpId)
{
    // The member pointers are captured by value, since the table keeps the functions after this
    // call has returned.
    const auto lengths = [x, y](CDSControl& control) { return CFloatPair{(control.*x).Units, (control.*y).Units}; };
    // The first length is converted with the horizontal scale and the second with the vertical
    // one, so `x` must be the horizontal member. The row is returned for the caller to add the
    // names of the halves and the visibility.
    return table.FloatPair(name, lengths, nameId, helpId)
        .In(qvpcLayout).RelayoutsContainer().Then(&CDSControl::RelayoutControl)
        .Store([x, y](CDSControl& control, const CFloatPair& units) {
            (control.*x).SetUnitsX(units.First, control.Scale());
            (control.*y).SetUnitsY(units.Second, control.Scale());
        });
}

void AddAlignColumn(const ControlTable& group, const wchar_t* name, AlignColumnLink CDSControl::* link,
                    UINT nameId, UINT helpId)
{
    // Shows the user's words for the edges, because the list offers those and Set understands
    // them. The engine's "(GridLeft)" would not be recognised there unless the string table had
    // the same text.
    group.ListString(name, [link](CDSControl& control) { return (control.*link).DisplayText(); }, nameId, helpId)
        .RelayoutsContainer().List([](CDSControl& control) { return FillAlignColumnList(control.Report()); })
        .Store([link](CDSControl& control, const std::wstring& text) {
            (control.*link).Set(text);
            // Comes after Set, as the place depends on the new target. If Set throws for an
            // unknown column, the control is neither moved nor announced as modified.
            control.ApplyAlignDetailColumn();
            control.Design().NotifyObservers(kEventObjectsModified);
        });
}

void AddLayoutProperties(const ControlTable& table)
{
    const auto locked = ReadOnlyIf<CDSControl>(&CDSControl::Locked);
    // For a control that follows columns, centring and docking do not apply. If it does not follow
    // any but is locked, they are shown read-only.
    const auto layoutBound = UnlessAnyIsLocked(NotApplicableIf<CDSControl>(&CDSControl::IsColumnAligned));

    // Looks only at the lock, so the location stays editable while the control follows columns.
    AddLengthPair(table, L"Location", &CDSControl::Left, &CDSControl::Top, IDS_LOCATION, IDS_LOCATION_HELP)
        .Halves(L"Left", IDS_LEFT, L"Top", IDS_TOP).Visible(locked);
    // Read-only for a free grid even when it is unlocked.
    AddLengthPair(table, L"Size", &CDSControl::Width, &CDSControl::Height, IDS_SIZE, IDS_SIZE_HELP)
        .Halves(L"Width", IDS_WIDTH, L"Height", IDS_HEIGHT).Visible(ReadOnlyIf<CDSControl>(HasFixedSize));
    table.Bitset(L"Anchor", &CDSControl::Anchor, FillAnchorTable, IDS_ANCHOR, IDS_ANCHOR_HELP)
        .In(qvpcLayout).RelayoutsContainer().Visible(locked).Default(CDSControl::kDefaultAnchor);
    table.Enum(L"Center", &CDSControl::Center, FillCenterTable, IDS_CENTER, IDS_CENTER_HELP)
        .In(qvpcLayout).RelayoutsContainer().Visible(layoutBound).Default(QVCenterStyle::None)
        .Then(&CDSControl::RelayoutControl);
    // Has its own record because SetDock changes two things, the docking and the place in the
    // list. A record of the value alone would leave the control in front after an undo.
    table.Enum(L"Dock", &CDSControl::Dock, FillDockTable, IDS_DOCK, IDS_DOCK_HELP)
        .In(qvpcLayout).RelayoutsContainer().Visible(layoutBound).Default(QVDockStyle::None)
        .Record([](CDSControl& control) { control.History().Push<CControlDockMemento>(control); }).Store(SetDock);

    // The condition stands on the group, so the rows added to its members below do not repeat it.
    const ControlTable align = table.Group(L"AlignDetailColumn", IDS_ALIGN_DETAIL_COLUMN, IDS_ALIGN_DETAIL_COLUMN_HELP)
        .In(qvpcLayout).Visible(UnlessAnyIsLocked(NotApplicableIf<CDSControl>(CannotAlignToColumns))).Members();
    // A change of side places the control again at once, through the follow-up function. The two
    // links below do the same in their store function.
    align.Enum(L"AlignColumnSide", &CDSControl::AlignColumnSide, FillAlignColumnSideTable,
               IDS_ALIGN_COLUMN_SIDE, IDS_ALIGN_COLUMN_SIDE_HELP)
        .RelayoutsContainer().Default(QVAlignColumnSide::Both).Then(&CDSControl::RelayoutControl);
    AddAlignColumn(align, L"AlignColumn", &CDSControl::AlignColumn, IDS_ALIGN_COLUMN, IDS_ALIGN_COLUMN_HELP);
    AddAlignColumn(align, L"AlignColumnEx", &CDSControl::AlignColumnEx, IDS_ALIGN_COLUMN_EX, IDS_ALIGN_COLUMN_EX_HELP);

    // The padding rows are shared with tables that are not for controls, so the need for a new
    // layout is added here, on the finished rows. Padding takes the plain lock test and stays
    // editable for docked and column-aligned controls.
    for (CPropertyBase* padding : AddPaddingProperties(table, locked).Children)
        padding->RelayoutsContainer = true;
}

void AddTextFormatProperties(const ObjectTable& group)
{
    using Format = TextFormatInfo;
    // The defaults are read from a fresh TextFormatInfo, so a changed initial value there changes
    // the default here as well. The helpers below capture it by reference, which is sound because
    // they run only within this function.
    const Format initial;
    // Chains two steps: from the object to the TextFormat of its text box, and from there to the
    // single member. This lets the same rows serve a text box and a plain cell.
    const auto field = [](auto member) { return Member(Member(TextBoxOf, &CDSTextBox::TextFormat), member); };
    const auto flag = [&](const wchar_t* name, bool Format::* member, UINT nameId, UINT helpId) {
        group.Boolean(name, field(member), nameId, helpId).Default(initial.*member);
    };
    // Takes members of type double only, which is why FirstCharIndent, an integer, has its own row
    // below.
    const auto number = [&](const wchar_t* name, double Format::* member, UINT nameId, UINT helpId) {
        group.Float(name, field(member), nameId, helpId).Default(initial.*member);
    };

    flag(L"EndEllipsis", &Format::EndEllipsis, IDS_END_ELLIPSIS, IDS_END_ELLIPSIS_HELP);
    flag(L"WordWrap", &Format::WordWrap, IDS_WORD_WRAP, IDS_WORD_WRAP_HELP);
    // The rows of this function set no visibility; the caller sets it on the group that holds
    // them.
    group.Enum(L"TextAlign", field(&Format::TextAlign), FillTextAlignTable, IDS_TEXT_ALIGN, IDS_TEXT_ALIGN_HELP)
        .Default(initial.TextAlign);
    group.Enum(L"TextOrientation", field(&Format::TextOrientation), FillTextOrientationTable,
               IDS_TEXT_ORIENTATION, IDS_TEXT_ORIENTATION_HELP).Default(initial.TextOrientation);
    number(L"TextAngle", &Format::TextAngle, IDS_TEXT_ANGLE, IDS_TEXT_ANGLE_HELP);
    number(L"CharSpacing", &Format::CharSpacing, IDS_CHAR_SPACING, IDS_CHAR_SPACING_HELP);
    number(L"LnSpacing", &Format::LnSpacing, IDS_LN_SPACING, IDS_LN_SPACING_HELP);
    group.Integer(L"FirstCharIndent", field(&Format::FirstCharIndent), IDS_FIRST_CHAR_INDENT, IDS_FIRST_CHAR_INDENT_HELP)
        .Default(initial.FirstCharIndent);
    number(L"ParagraphSpacing", &Format::ParagraphSpacing, IDS_PARAGRAPH_SPACING, IDS_PARAGRAPH_SPACING_HELP);
    number(L"FontWidthRatio", &Format::FontWidthRatio, IDS_FONT_WIDTH_RATIO, IDS_FONT_WIDTH_RATIO_HELP);
    flag(L"HtmlTags", &Format::HtmlTags, IDS_HTML_TAGS, IDS_HTML_TAGS_HELP);
}
}

PropertyRow<CDSObject, CFontProperty, LogFont> AddControlFontProperty(const ObjectTable& table)
{
    // Compares the fonts themselves and not whether the control has one of its own. A control with
    // its own font that equals its parent's therefore counts as having the default.
    return AddFontProperty(table).DefaultIf([](CDSObject& control) {
        return IsSameFont(control.GetFont(), control.Parent()->GetFont());
    });
}

void AddPrintTypeProperty(const ObjectTable& table, const PropertyVisibilityFn& state)
{
    // Goes through ControlOf, so on a plain cell the row reads and writes the print type of the
    // cell's box.
    table.Enum(L"PrintType", Member(ControlOf, &CDSControl::PrintType), FillPrintTypeTable,
               IDS_PRINT_TYPE, IDS_PRINT_TYPE_HELP).In(qvpcAction).Visible(state).Default(QVPrintType::Content);
}

void AddCursorProperty(const ObjectTable& table, const PropertyVisibilityFn& state)
{
    table.Enum(L"Cursor", Member(ControlOf, &CDSControl::Cursor), FillCursorTable, IDS_CURSOR, IDS_CURSOR_HELP)
        .Visible(state).Default(QVCursor::Default);
}

void AddForeColorProperty(const ObjectTable& table, const PropertyVisibilityFn& state)
{
    // Black is the default whatever the cell looks like, unlike the background colour of a
    // control, whose default comes from its cell.
    table.Color(L"ForeColor", Member(ControlOf, &CDSControl::ForeColor), IDS_FORE_COLOR, IDS_FORE_COLOR_HELP)
        .In(qvpcAppearance).Visible(state).Default(kBlack);
}

CNormalGroupProperty& AddPaddingProperties(const ObjectTable& table, const PropertyVisibilityFn& state)
{
    const auto group = table.Group(L"Padding", IDS_PADDING, IDS_PADDING_HELP).In(qvpcLayout);
    // `side` picks from the default padding the edge that belongs to `padding`, so the two must
    // name the same side. A mismatch would compile and give, say, the left padding the default of
    // the right one.
    const auto add = [&](const wchar_t* name, int CDSControl::* padding, LONG RECT::* side, UINT nameId, UINT helpId) {
        // The default is worked out for each object, because it depends on the type of the
        // control. The visibility stands on the single rows and not on the group.
        group.Members().Integer(name, Member(ControlOf, padding), nameId, helpId).Visible(state)
            .DefaultFrom([side](CDSObject& object) { return GetDefaultPadding(ControlOf(object).ControlType()).*side; });
    };
    add(L"PaddingLeft", &CDSControl::PaddingLeft, &RECT::left, IDS_PADDING_LEFT, IDS_PADDING_LEFT_HELP);
    add(L"PaddingRight", &CDSControl::PaddingRight, &RECT::right, IDS_PADDING_RIGHT, IDS_PADDING_RIGHT_HELP);
    add(L"PaddingTop", &CDSControl::PaddingTop, &RECT::top, IDS_PADDING_TOP, IDS_PADDING_TOP_HELP);
    add(L"PaddingBottom", &CDSControl::PaddingBottom, &RECT::bottom, IDS_PADDING_BOTTOM, IDS_PADDING_BOTTOM_HELP);
    // Gives the caller access to the finished rows through Children, as AddLayoutProperties needs.
    return group.Descriptor();
}

void AddShrinkFontToFitProperty(const ObjectTable& table, const PropertyVisibilityFn& state)
{
    // Callers decide through `state` when the row applies; text boxes pass a test on CanGrow.
    table.Boolean(L"ShrinkFontToFit", Member(TextBoxOf, &CDSTextBox::ShrinkFontToFit),
                  IDS_SHRINK_FONT_TO_FIT, IDS_SHRINK_FONT_TO_FIT_HELP).In(qvpcAction).Visible(state).Default(false);
}

void AddTextDisplayProperties(const ObjectTable& table, const PropertyVisibilityFn& state)
{
    // Here the state is set on the group, since the rows inside carry none of their own.
    AddTextFormatProperties(table.Group(L"TextFormatGroup", IDS_TEXT_FORMAT_GROUP, IDS_TEXT_FORMAT_GROUP_HELP)
        .In(qvpcAppearance).Visible(state).Members());

    const ObjectTable money = table.Group(L"MoneyLine", IDS_MONEY_LINE, IDS_MONEY_LINE_HELP)
        .In(qvpcAppearance).Visible(state).Members();
    money.Boolean(L"ShowMoneyLabel", Member(TextBoxOf, &CDSTextBox::ShowMoneyLabel),
                  IDS_SHOW_MONEY_LABEL, IDS_SHOW_MONEY_LABEL_HELP).Default(false);
    money.Boolean(L"ShowMoneyLine", Member(TextBoxOf, &CDSTextBox::ShowMoneyLine),
                  IDS_SHOW_MONEY_LINE, IDS_SHOW_MONEY_LINE_HELP).Default(false);

    // Lies outside both groups and so needs the state itself.
    AddScriptProperty(table, L"GetDisplayTextScript", Member(TextBoxOf, &CDSTextBox::GetDisplayTextScript),
                      IDS_GET_DISPLAY_TEXT_SCRIPT, IDS_GET_DISPLAY_TEXT_SCRIPT_HELP).Visible(state);
}

void BuildControlPropertyTable()
{
    const ControlTable table(ClassId::Control);
    AddNameProperty(table);
    // The lock decides whether the layout rows can be edited, so a change refreshes more than this
    // value. The control is then invalidated so that it is painted in its new state.
    table.Boolean(L"Locked", &CDSControl::Locked, IDS_LOCKED, IDS_LOCKED_HELP)
        .In(qvpcDesign).Refresh(kRefreshObjectChanged).Default(false).Then(&CDSControl::Invalidate);
    AddLayoutProperties(table);
    table.Enum(L"ShiftMode", &CDSControl::ShiftMode, FillShiftModeTable, IDS_SHIFT_MODE, IDS_SHIFT_MODE_HELP)
        .In(qvpcAction).Default(QVShiftMode::Always);

    // Shared by the four colour, background and border entries below, none of which applies to a
    // graphic control.
    const auto graphic = NotApplicableIf<CDSControl>(&CDSControl::IsGraphicControl);
    // The default is the current background of the cell, so changing the cell's colour can change
    // whether a control's colour counts as the default. Recording and storing go through the
    // control's own methods instead of a plain write to the member.
    table.Color(L"BackColor", &CDSControl::BackColor, IDS_BACK_COLOR, IDS_BACK_COLOR_HELP)
        .In(qvpcAppearance).Visible(graphic).DefaultFrom([](CDSControl& control) { return control.Cell().BackColor; })
        .Record(&CDSControl::RecordBackColor).Store(&CDSControl::SetBackColor);
    table.Enum(L"BackStyle", &CDSControl::BackStyle, FillBackStyleTable, IDS_BACK_STYLE, IDS_BACK_STYLE_HELP)
        .In(qvpcAppearance).Visible(graphic).Default(QVBackStyle::Transparent);
    AddForeColorProperty(table, graphic);
    AddBorderProperties(table, kRefreshRepaint, 0).Visible(graphic);

    // Keeps both custom drawing rows, the switch and its script, away from subreports.
    const auto notSubReport = NotApplicableIf<CDSControl>([](CDSControl& control) {
        return control.ControlType() == QVControlType::SubReport;
    });
    // Called without a state, unlike the colour rows: the print type and the cursor are not
    // limited to controls that are not graphic.
    AddPrintTypeProperty(table);
    table.Boolean(L"Visible", &CDSControl::Visible, IDS_VISIBLE, IDS_VISIBLE_HELP).In(qvpcAction).Default(true);
    table.Boolean(L"CustomDraw", &CDSControl::CustomDraw, IDS_CUSTOM_DRAW, IDS_CUSTOM_DRAW_HELP)
        .In(qvpcAction).Visible(notSubReport).Default(false);
    // Editing opens the script dialog with the control, so that the script is edited in the
    // context of its owner.
    AddScriptProperty(table, L"CustomDrawScript", &CDSControl::CustomDrawScript,
                      IDS_CUSTOM_DRAW_SCRIPT, IDS_CUSTOM_DRAW_SCRIPT_HELP).Visible(notSubReport)
        .Edit([](CDSControl& control, const std::wstring& script) {
            return control.Designer().Dialogs().EditEventScript(control, script, IDS_CUSTOM_DRAW);
        });
    AddCursorProperty(table);
}

void BuildTextBoxPropertyTable()
{
    const PropertyTable<CDSTextBox> table(ClassId::TextBox);
    // Needs the wider refresh because the row for shrinking the font depends on this value.
    table.Boolean(L"CanGrow", &CDSTextBox::CanGrow, IDS_CAN_GROW, IDS_CAN_GROW_HELP)
        .In(qvpcAction).Refresh(kRefreshObjectChanged).Default(false);
    table.Boolean(L"CanShrink", &CDSTextBox::CanShrink, IDS_CAN_SHRINK, IDS_CAN_SHRINK_HELP)
        .In(qvpcAction).Default(false);
    // A box that grows with its text has no need of a smaller font: with CanGrow set, the row does
    // not apply, whatever ShrinkFontToFit holds.
    AddShrinkFontToFitProperty(table, NotApplicableIf<CDSTextBox>(&CDSTextBox::CanGrow));
    AddControlFontProperty(table);
    // Called without a state, so no condition of this table hides the text format, the money lines
    // or the display script.
    AddTextDisplayProperties(table);
}
// clang-format on
}
