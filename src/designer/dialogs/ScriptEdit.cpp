// The gutter, the Tab key and the indentation of the script editor.
#include "designer/dialogs/ScriptEdit.h"

#include <algorithm>

#include "platform/Handles.h"
#include "platform/Text.h"
#include "platform/window/Window.h"
#include "support/draw/BufferedPaint.h"
#include "support/draw/PenRecord.h"
#include "support/util/Keyboard.h"

namespace QVDesign
{
namespace
{
constexpr COLORREF kGutterColor = RGB(228, 228, 228);
constexpr int kGutterPadding = 5;
constexpr int kNumberLeft = 2;

SIZE MeasureLineNumber(WindowRef edit)
{
    constexpr std::wstring_view kWidestNumber = L"0000";
    const ClientDC dc(edit);
    const SelectScope font(dc, edit.Font());
    SIZE size{};
    GetTextExtentPoint32W(dc, kWidestNumber.data(), kWidestNumber.size(), &size);
    return size;
}

// One level: up to four spaces, or fewer and a tab.
int IndentLength(std::wstring_view line)
{
    line = line.substr(0, kScriptIndent.size());
    const size_t spaces = std::min(line.find_first_not_of(L' '), line.size());
    return static_cast<int>(spaces) + (line.substr(spaces).starts_with(L'\t') ? 1 : 0);
}
}

void ClearSelection(EditRef edit)
{
    edit.Select(-1, 0);
    edit.ScrollToCaret();
}

void ScriptEdit::Attach(HWND edit, HWND gutter)
{
    Subclass::Attach(edit);
    Field().SetLimit(0);
    SetParent(gutter, edit);
    m_gutter.Attach(gutter, [this](const Message& message) -> MessageResult {
        if (message.Id != WM_PAINT)
            return {};
        PaintGutter();
        return 0;
    });
}

void ScriptEdit::Place(const RECT& bounds)
{
    SetBounds(bounds);
    const SIZE number = MeasureLineNumber(Field());
    const int gutterWidth = number.cx + kGutterPadding;
    m_lineHeight = number.cy;

    RECT text = ClientRect();
    m_gutter.SetBounds({0, 0, gutterWidth, text.bottom});
    text.left = gutterWidth + 1;
    Send(EM_SETRECT, 0, &text);
    Send(EM_GETRECT, 0, &text);
    m_firstLineTop = text.top;
    UpdateLineRange();
}

void ScriptEdit::UpdateLineRange()
{
    if (m_lineHeight <= 0)
        return;
    m_firstLineNumber = static_cast<int>(Send(EM_GETFIRSTVISIBLELINE)) + 1;
    m_endLineNumber = std::min(static_cast<int>(Send(EM_GETLINECOUNT)) + 1,
                               m_firstLineNumber + RectHeight(ClientRect()) / m_lineHeight);
    RedrawWindow(m_gutter, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void ScriptEdit::PaintGutter() const
{
    const PaintScope paint(m_gutter);
    const BufferedPaint dc(paint.Dc());
    const SelectScope font(dc, Font());
    SetTextColor(dc, kBlack);
    SetBkColor(dc, kGutterColor);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &dc.Area(), nullptr, 0, nullptr);
    for (int number = m_firstLineNumber; number < m_endLineNumber; ++number)
    {
        const std::wstring text = FormatText(L"%04i", number);
        TextOutW(dc, kNumberLeft, m_firstLineTop + (number - m_firstLineNumber) * m_lineHeight, text.c_str(),
                 static_cast<int>(text.size()));
    }
}

void ScriptEdit::InsertAtCaret(std::wstring_view text) const
{
    ClearSelection(Field());
    Field().ReplaceSelection(text);
}

EditRef::Range ScriptEdit::Line(int index) const
{
    const auto start = static_cast<int>(Send(EM_LINEINDEX, index));
    return {start, start + static_cast<int>(Send(EM_LINELENGTH, start))};
}

void ScriptEdit::ChangeSelectedLines(const std::function<void(int)>& change) const
{
    const auto [start, end] = Field().Selection();
    const auto first = static_cast<int>(Send(EM_LINEFROMCHAR, start));
    auto last = static_cast<int>(Send(EM_LINEFROMCHAR, end));
    if (last > first && end == Line(last).Start)
        --last;
    for (int index = first; index <= last; ++index)
        change(index);
    if (start != end)
        Field().Select(Line(first).Start, Line(last).End);
}

void ScriptEdit::IncreaseIndent() const
{
    ChangeSelectedLines([this](int index) {
        const auto [start, end] = Line(index);
        if (start == end)
            return;
        Field().Select(start, start);
        Field().ReplaceSelection(kScriptIndent);
    });
}

void ScriptEdit::DecreaseIndent() const
{
    ChangeSelectedLines([this](int index) {
        // EM_GETLINE finds the size of the buffer in its first character.
        std::wstring head(kScriptIndent.size(), static_cast<wchar_t>(kScriptIndent.size()));
        head.resize(Send(EM_GETLINE, index, head.data()));
        const int length = IndentLength(head);
        if (length == 0)
            return;
        const int start = Line(index).Start;
        Field().Select(start, start + length);
        Field().ReplaceSelection({});
    });
}

MessageResult ScriptEdit::OnTab(const Message& message) const
{
    const int modifiers = GetModifierKeyFlags();
    if (modifiers != 0 && !(modifiers & kModifierCtrl))
        return {};
    // The character that follows the key is swallowed with it.
    if (message.Id == WM_CHAR)
        return 0;
    if (modifiers == 0)
        InsertAtCaret(kScriptIndent);
    else
        Parent().Send(WM_NEXTDLGCTL);
    return 0;
}

MessageResult ScriptEdit::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_GETDLGCODE: return DefaultProc(message) & ~DLGC_HASSETSEL; // The caret stays when the focus comes back.
    case WM_KEYDOWN:
    case WM_CHAR: return message.WParam == VK_TAB ? OnTab(message) : MessageResult();
    case WM_SETFOCUS:
        DefaultProc(message);
        ClearSelection(Field());
        return 0;
    case WM_VSCROLL:
    case WM_SETTEXT:
    case EM_LINESCROLL: {
        const LRESULT result = DefaultProc(message);
        UpdateLineRange();
        return result;
    }
    default: return {};
    }
}
}
