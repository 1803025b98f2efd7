// The buttons of the designer's toolbars, their states and their commands.
#include "designer/toolbar/DesignerToolbarWnd.h"

#include <limits>

#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "resources/icons/Icons.h"
#include "resources/strings/Toolbars.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
namespace
{
// Sizes here are unscaled; ScaleToScreen converts them where they are used, so they must not be
// mixed with pixel values directly.
constexpr int kSideMargin = 4;
constexpr int kRowMargin = 2;

// These ids mark two gaps in the format row over which the combo boxes lie. They share one number
// space with the buttons' string ids, so they must differ from all of those.
constexpr int kFontNamePlace = 10001;
constexpr int kFontSizePlace = 10002;
constexpr int kFontNameCharacters = 22;
constexpr int kFontSizeCharacters = 10;
constexpr int kComboGap = 4;

// A button runs an action or arms the insertion of a control.
struct Entry
{
    // The id of the tip's string doubles as the command id, which lets FindEntry lead from a
    // WM_COMMAND back to the entry. Separators carry 0.
    int Command = 0;
    // Zero where the row has no button to draw: a separator, or the place of a combo box.
    int Image = 0;
    // Empty for separators, for the places of the combo boxes, and for Open and Save, which
    // OnCommand tells apart by their ids. RefreshRow leaves such entries as they are.
    std::variant<std::monostate, QVDesignerAction, QVControlType> Effect;
    // The action that stands for the button's whole family in the test of what is enabled.
    std::optional<QVDesignerAction> EnabledBy;
    // What checks the button: a style of the font, or a bit of the text's alignment.
    std::variant<std::monostate, FontStyle, int> CheckedBy;
};

constexpr Entry kSeparator{};

// Arms the insertion of a control of that type, with the tip and picture of its row.
constexpr Entry InsertButton(QVControlType type)
{
    // The lookup runs at compile time for the entries of kFormatRow, so a control's tip and
    // picture are kept in its row of ControlKinds alone.
    const ControlKind& kind = ControlKindOf(type);
    return {static_cast<int>(kind.TipId), kind.ToolbarPicture, type};
}

// clang-format off
constexpr Entry kLayoutRow[] = {
    {IDS_TIP_OPEN, IDB_OPEN},
    {IDS_TIP_SAVE, IDB_SAVE},
    kSeparator,
    {IDS_TIP_CUT, IDB_CUT, qvdaEditCut},
    {IDS_TIP_COPY, IDB_COPY, qvdaEditCopy},
    {IDS_TIP_PASTE, IDB_PASTE, qvdaEditPaste},
    {IDS_TIP_DELETE, IDB_DELETE, qvdaEditDelete},
    kSeparator,
    {IDS_TIP_UNDO, IDB_UNDO, qvdaEditUndo},
    {IDS_TIP_REDO, IDB_REDO, qvdaEditRedo},
    kSeparator,
    {IDS_TIP_ALIGN_TO_GRID, IDB_ALIGN_TO_GRID, qvdaFormatAlignToGrid},
    kSeparator,
    {IDS_TIP_ALIGN_LEFT, IDB_ALIGN_LEFT, qvdaFormatAlignLeft},
    {IDS_TIP_ALIGN_CENTER, IDB_ALIGN_CENTER, qvdaFormatAlignCenter, qvdaFormatAlignLeft},
    {IDS_TIP_ALIGN_RIGHT, IDB_ALIGN_RIGHT, qvdaFormatAlignRight, qvdaFormatAlignLeft},
    kSeparator,
    {IDS_TIP_ALIGN_TOP, IDB_ALIGN_TOP, qvdaFormatAlignTop, qvdaFormatAlignLeft},
    {IDS_TIP_ALIGN_MIDDLE, IDB_ALIGN_MIDDLE, qvdaFormatAlignMiddle, qvdaFormatAlignLeft},
    {IDS_TIP_ALIGN_BOTTOM, IDB_ALIGN_BOTTOM, qvdaFormatAlignBottom, qvdaFormatAlignLeft},
    kSeparator,
    {IDS_TIP_SAME_WIDTH, IDB_SAME_WIDTH, qvdaFormatSizeSameWidth},
    {IDS_TIP_SAME_HEIGHT, IDB_SAME_HEIGHT, qvdaFormatSizeSameHeight, qvdaFormatSizeSameWidth},
    {IDS_TIP_SAME_SIZE, IDB_SAME_SIZE, qvdaFormatSizeSameBoth, qvdaFormatSizeSameWidth},
    {IDS_TIP_SIZE_TO_GRID, IDB_SIZE_TO_GRID, qvdaFormatSizeToGrid},
    kSeparator,
    {IDS_TIP_SPACE_EQUALLY_HORIZONTAL, IDB_SPACE_EQUALLY_HORIZONTAL, qvdaFormatSpaceEquallyHorizontal},
    {IDS_TIP_SPACE_INCREASE_HORIZONTAL, IDB_SPACE_INCREASE_HORIZONTAL, qvdaFormatSpaceIncreaseHorizontal},
    {IDS_TIP_SPACE_DECREASE_HORIZONTAL, IDB_SPACE_DECREASE_HORIZONTAL, qvdaFormatSpaceDecreaseHorizontal,
        qvdaFormatSpaceIncreaseHorizontal},
    {IDS_TIP_SPACE_REMOVE_HORIZONTAL, IDB_SPACE_REMOVE_HORIZONTAL, qvdaFormatSpaceRemoveHorizontal,
        qvdaFormatSpaceIncreaseHorizontal},
    kSeparator,
    {IDS_TIP_SPACE_EQUALLY_VERTICAL, IDB_SPACE_EQUALLY_VERTICAL, qvdaFormatSpaceEquallyVertical,
        qvdaFormatSpaceEquallyHorizontal},
    {IDS_TIP_SPACE_INCREASE_VERTICAL, IDB_SPACE_INCREASE_VERTICAL, qvdaFormatSpaceIncreaseVertical,
        qvdaFormatSpaceIncreaseHorizontal},
    {IDS_TIP_SPACE_DECREASE_VERTICAL, IDB_SPACE_DECREASE_VERTICAL, qvdaFormatSpaceDecreaseVertical,
        qvdaFormatSpaceIncreaseHorizontal},
    {IDS_TIP_SPACE_REMOVE_VERTICAL, IDB_SPACE_REMOVE_VERTICAL, qvdaFormatSpaceRemoveVertical,
        qvdaFormatSpaceIncreaseHorizontal},
    kSeparator,
    {IDS_TIP_BRING_TO_FRONT, IDB_BRING_TO_FRONT, qvdaFormatOrderBringToFront},
    {IDS_TIP_SEND_TO_BACK, IDB_SEND_TO_BACK, qvdaFormatOrderSendToBack, qvdaFormatOrderBringToFront},
};

// Each of these two answers for a whole family of buttons through EnabledBy. kFontAction also
// decides whether the font combo boxes are enabled.
constexpr QVDesignerAction kFontAction = qvdaFormatFontBold;
constexpr QVDesignerAction kTextAction = qvdaFormatTextAlignLeft;

constexpr Entry kFormatRow[] = {
    {kFontNamePlace},
    {kFontSizePlace},
    {IDS_TIP_BOLD, IDB_BOLD, qvdaFormatFontBold, kFontAction, FontStyle::Bold},
    {IDS_TIP_ITALIC, IDB_ITALIC, qvdaFormatFontItalic, kFontAction, FontStyle::Italic},
    {IDS_TIP_UNDERLINE, IDB_UNDERLINE, qvdaFormatFontUnderline, kFontAction, FontStyle::Underline},
    kSeparator,
    {IDS_TIP_TEXT_ALIGN_LEFT, IDB_TEXT_ALIGN_LEFT, qvdaFormatTextAlignLeft, kTextAction, kTextAlignLeft},
    {IDS_TIP_TEXT_ALIGN_CENTER, IDB_TEXT_ALIGN_CENTER, qvdaFormatTextAlignCenter, kTextAction, kTextAlignCenter},
    {IDS_TIP_TEXT_ALIGN_RIGHT, IDB_TEXT_ALIGN_RIGHT, qvdaFormatTextAlignRight, kTextAction, kTextAlignRight},
    {IDS_TIP_TEXT_ALIGN_JUSTIFY, IDB_TEXT_ALIGN_JUSTIFY, qvdaFormatTextAlignJustify, kTextAction, kTextAlignJustify},
    {IDS_TIP_TEXT_ALIGN_TOP, IDB_TEXT_ALIGN_TOP, qvdaFormatTextAlignTop, kTextAction, kTextAlignTop},
    {IDS_TIP_TEXT_ALIGN_MIDDLE, IDB_TEXT_ALIGN_MIDDLE, qvdaFormatTextAlignMiddle, kTextAction, kTextAlignMiddle},
    {IDS_TIP_TEXT_ALIGN_BOTTOM, IDB_TEXT_ALIGN_BOTTOM, qvdaFormatTextAlignBottom, kTextAction, kTextAlignBottom},
    kSeparator,
    InsertButton(QVControlType::StaticBox),
    InsertButton(QVControlType::FieldBox),
    InsertButton(QVControlType::SummaryBox),
    InsertButton(QVControlType::SystemVarBox),
    InsertButton(QVControlType::MemoBox),
    InsertButton(QVControlType::ShapeBox),
    InsertButton(QVControlType::Line),
    InsertButton(QVControlType::RichTextBox),
    InsertButton(QVControlType::PictureBox),
    InsertButton(QVControlType::Barcode),
    InsertButton(QVControlType::Chart),
    InsertButton(QVControlType::FreeGrid),
    InsertButton(QVControlType::SubReport),
};
// clang-format on

constexpr bool ArmsInsertion(const Entry& entry)
{
    return std::holds_alternative<QVControlType>(entry.Effect);
}

// The entry must satisfy ArmsInsertion, because std::get throws on any other alternative. The
// check below therefore filters before it transforms.
constexpr QVControlType InsertedType(const Entry& entry)
{
    return std::get<QVControlType>(entry.Effect);
}

// Checked at compile time, so a control type that gets no insert button, or gets two, stops the
// build.
static_assert(NamesEachControlTypeOnce(kFormatRow | std::views::filter(ArmsInsertion) |
                                       std::views::transform(InsertedType)),
              "every type of control has one insert button");

void CreateRow(IconToolbar& row, HWND parent, std::span<const Entry> entries)
{
    // The buttons keep the order of the entries, and their commands are the only link back to the
    // table: Effect, EnabledBy and CheckedBy stay behind and are looked up again on a click or a
    // refresh.
    std::vector<ToolbarButton> buttons;
    for (const Entry& entry : entries)
        buttons.push_back({entry.Command, entry.Image});
    row.Create(parent, buttons);
    row.Show();
}

// Searches both rows and answers null for an unknown command. The pointer leads into the constant
// tables, so it stays valid. Command 0 finds the first separator, whose empty effect makes
// OnCommand do nothing.
const Entry* FindEntry(int command)
{
    for (const auto entries : {std::span<const Entry>(kLayoutRow), std::span<const Entry>(kFormatRow)})
    {
        if (const auto found = std::ranges::find(entries, command, &Entry::Command); found != entries.end())
            return &*found;
    }
    return nullptr;
}

bool IsChecked(const Entry& entry, const CDesignerController& controller)
{
    // A font button asks about its own style, and an alignment button tests its bit in the
    // selection's alignment. An entry with neither leaves both pointers null and is never checked.
    if (const auto* const style = std::get_if<FontStyle>(&entry.CheckedBy))
        return controller.GetSelectionFontStyle(*style);
    const int* const bit = std::get_if<int>(&entry.CheckedBy);
    return bit && (controller.GetSelectionTextAlign() & *bit) != 0;
}

void RefreshRow(const IconToolbar& row, std::span<const Entry> entries, const CDesignerWnd& designer)
{
    // A test may look at every selected object, so each is made once.
    std::map<QVDesignerAction, bool> answers;
    // Entries without an action that get this far are the insert buttons, since the loop below
    // skips those with an empty effect. They share the designer's single answer and need no place
    // in the map.
    const auto isEnabled = [&](const Entry& entry) {
        const auto* const action = std::get_if<QVDesignerAction>(&entry.Effect);
        if (!action)
            return designer.IsInsertControlEnabled();
        // The key is the family's action where there is one, otherwise the button's own. In the
        // format row, three font buttons and seven alignment buttons thus cost two calls of
        // IsActionEnabled instead of ten.
        const auto [answer, isNew] = answers.try_emplace(entry.EnabledBy.value_or(*action));
        if (isNew)
            answer->second = designer.Controller().IsActionEnabled(answer->first);
        return answer->second;
    };

    for (const Entry& entry : entries)
    {
        if (std::holds_alternative<std::monostate>(entry.Effect))
            continue;
        // Without TBSTATE_ENABLED the button is greyed and takes no clicks. The checked state is
        // asked for only when the button is enabled, so a greyed button never looks pressed.
        int state = TBSTATE_INDETERMINATE;
        if (isEnabled(entry))
            state = TBSTATE_ENABLED | (IsChecked(entry, designer.Controller()) ? TBSTATE_CHECKED : 0);
        row.SetState(entry.Command, state);
    }
}
}

CDesignerToolbarWnd::CDesignerToolbarWnd(CDesignerWnd& owner) : Window({.Name = L"QVDesignerToolbar"}), m_owner(owner)
{
}

CDesignerToolbarWnd::~CDesignerToolbarWnd()
{
    // The window must go while this class is still whole: once this destructor has ended, a
    // message sent during destruction would no longer reach the OnMessage below, and the rows and
    // combo boxes would be gone.
    Destroy();
}

MessageResult CDesignerToolbarWnd::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_CREATE: OnCreate(); return 0;
    case WM_SIZE: PlaceRows(); return 0;
    // TRUE tells Windows that the background is done, so that it does not erase over the
    // gradients.
    case WM_ERASEBKGND: DrawBackground(reinterpret_cast<HDC>(message.WParam)); return TRUE;
    case WM_COMMAND: OnCommand(message.CommandId()); return 0;
    // A tip request from one of the rows is answered here; std::nullopt marks a message as not
    // handled.
    default: return AnswerToolbarTip(message) ? MessageResult(0) : std::nullopt;
    }
}

void CDesignerToolbarWnd::OnCreate()
{
    // The order matters: the combo boxes need the format row to lie on, and FitToWidth needs both,
    // because it moves the combo boxes after it has wrapped the rows. RefreshButtons comes last,
    // when there are buttons and combo boxes to set.
    CreateRow(m_layoutRow, Handle(), kLayoutRow);
    CreateRow(m_formatRow, Handle(), kFormatRow);
    CreateFontCombos();
    const int width = m_owner.ClientRect().right;
    // FitToWidth supplies the height for the parent's width. If this changes the size, WM_SIZE
    // arrives during the call, and PlaceRows then gives the rows their bounds.
    SetClientSize(width, FitToWidth(width));
    RefreshButtons();
}

void CDesignerToolbarWnd::CreateFontCombos()
{
    const int gap = ScaleToScreen(kComboGap);
    // The gaps get their widths before the rows are wrapped, since the widths decide where the
    // lines break. Each includes kComboGap, which PlaceFontCombos takes off again to leave space
    // before the next item.
    m_formatRow.SetSeparatorWidth(kFontNamePlace, kFontNameCharacters * GetInterfaceCharWidth() + gap);
    m_formatRow.SetSeparatorWidth(kFontSizePlace, kFontSizeCharacters * GetInterfaceCharWidth() + gap);
    m_fontName.Create(*this, m_formatRow);
    m_fontSize.Create(*this, m_formatRow);
    for (const CQVComboBox* combo : std::initializer_list<const CQVComboBox*>{&m_fontName, &m_fontSize})
    {
        combo->SetFont(GetInterfaceFont());
        combo->Show();
    }
    PlaceFontCombos();
}

// Each combo box lies over its place in the row, wherever the row's lines break.
void CDesignerToolbarWnd::PlaceFontCombos() const
{
    const int gap = ScaleToScreen(kComboGap);
    const auto place = [&](const CQVComboBox& combo, int separator) {
        // The negative inflation trims the top and bottom of the place, so the combo box is
        // slightly lower than the row's line.
        RECT bounds = Inflated(m_formatRow.ButtonRect(separator), 0, -ScaleToScreen(1));
        bounds.right -= gap;
        combo.SetBounds(bounds);
    };
    place(m_fontName, kFontNamePlace);
    place(m_fontSize, kFontSizePlace);
}

// Stores both row heights for PlaceRows and DrawBackground, so it must run before they use them.
// It answers 0 while the rows do not exist yet.
int CDesignerToolbarWnd::FitToWidth(int width)
{
    if (!m_formatRow.Exists())
        return 0;
    // A window not yet placed has no width to break the rows at.
    const int rowWidth = width > 0 ? width - 2 * ScaleToScreen(kSideMargin) : std::numeric_limits<int>::max();
    // Each row has one margin above and one below, four in all. With rows 24 and 48 high and no
    // scaling, the result is 24 + 48 + 2 * 4 = 80.
    const int margins = 2 * ScaleToScreen(kRowMargin);
    m_layoutHeight = m_layoutRow.WrapTo(rowWidth);
    m_formatHeight = m_formatRow.WrapTo(rowWidth);
    PlaceFontCombos();
    return m_layoutHeight + m_formatHeight + 2 * margins;
}

void CDesignerToolbarWnd::PlaceRows()
{
    if (!m_formatRow.Exists())
        return;
    const int width = ClientRect().right;
    // Wraps again for the width the window really has, because the caller may have measured for
    // another; the heights used below come from this call.
    FitToWidth(width);
    const int side = ScaleToScreen(kSideMargin);
    const int margin = ScaleToScreen(kRowMargin);
    const RECT first = RectAt(side, margin, width - 2 * side, m_layoutHeight);
    m_layoutRow.SetBounds(first);
    // Two margins separate the rows: one below the first, one above the second. With a first row
    // 24 high, unscaled, it spans 2 to 26, and the second starts at 30.
    m_formatRow.SetBounds(RectAt(side, first.bottom + 2 * margin, width - 2 * side, m_formatHeight));
    // The gradient behind the rows stretches with the width.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CDesignerToolbarWnd::DrawBackground(HDC dc) const
{
    RECT client = ClientRect();
    // The middle of the space between the rows. For a first row 24 high, unscaled, it is 28, and
    // the divider covers 27 to 29. The gradients stop at its edges, so each row has a gradient of
    // its own.
    const int middle = m_layoutHeight + 2 * ScaleToScreen(kRowMargin);
    RECT divider{0, middle - 1, client.right, middle + 1};
    FillLightGradientRect(dc, {0, 0, client.right, divider.top});
    FillLightGradientRect(dc, {0, divider.bottom, client.right, client.bottom});
    DrawEdge(dc, &divider, EDGE_ETCHED, BF_TOP);
    // Drawn last, because the gradients would cover the border.
    DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
}

void CDesignerToolbarWnd::RefreshButtons()
{
    // Callers may refresh at any time: without a window or a report there is nothing to show, and
    // the states stay as they were.
    if (!Exists() || !m_owner.Report())
        return;
    RefreshRow(m_layoutRow, kLayoutRow, m_owner);
    RefreshRow(m_formatRow, kFormatRow, m_owner);
    RefreshFontCombos();
}

void CDesignerToolbarWnd::RefreshFontCombos()
{
    const CDesignerController& controller = m_owner.Controller();
    const bool enabled = controller.IsActionEnabled(kFontAction);
    m_fontName.Enable(enabled);
    m_fontSize.Enable(enabled);
    // While disabled, the combo boxes keep their last font name and size.
    if (!enabled)
        return;
    // The name is selected only when it differs from the text shown, so a refresh that changes
    // nothing leaves the box alone.
    if (const std::wstring name = controller.GetSelectionFontName(); name != m_fontName.Text())
        m_fontName.SelectText(name);
    m_fontSize.SelectSize(controller.GetSelectionFontSize());
}

void CDesignerToolbarWnd::SetFontName(const std::wstring& name)
{
    // The lock spans the whole change to the selection, as it does in SetFontSize and OnCommand.
    const DesignerLock lock(m_owner);
    m_owner.Controller().SetSelectionFontName(name);
}

void CDesignerToolbarWnd::SetFontSize(double points)
{
    const DesignerLock lock(m_owner);
    m_owner.Controller().SetSelectionFontSize(points);
}

void CDesignerToolbarWnd::OnCommand(int command)
{
    const Entry* const entry = FindEntry(command);
    if (!entry)
        return;

    // Open and Save are tested by id because their entries have no effect to run. For the rest the
    // effect decides: an action runs at once, while a control type only prepares the insertion.
    const DesignerLock lock(m_owner);
    if (command == IDS_TIP_OPEN)
        OpenTemplate();
    else if (command == IDS_TIP_SAVE)
        SaveTemplate();
    else if (const auto* const action = std::get_if<QVDesignerAction>(&entry->Effect))
        m_owner.RunAction(*action);
    else if (const auto* const type = std::get_if<QVControlType>(&entry->Effect))
        m_owner.Controller().PrepareInsertControl(*type);
}
}
