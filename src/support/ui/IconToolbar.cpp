// A flat toolbar of picture buttons, which its parent places.
#include "support/ui/IconToolbar.h"

#include <algorithm>
#include <vector>

#include "platform/com/HResult.h"
#include "support/draw/Bitmaps.h"
#include "support/draw/ResourceImages.h"
#include "support/draw/UiGlobals.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
// What a button adds to its picture, as the common controls make it.
constexpr SIZE kButtonPadding{7, 6};

// A cell for the pictures that makes the buttons as large as they are at 96 pixels per inch, scaled to the screen.
SIZE ScaledCell(std::span<const int> images)
{
    if (images.empty())
        return {};
    const SIZE picture = GetBitmapSize(LoadResourceBitmap(images.front()).get());
    return {ScaleToScreen(picture.cx + kButtonPadding.cx) - kButtonPadding.cx,
            ScaleToScreen(picture.cy + kButtonPadding.cy) - kButtonPadding.cy};
}
}

void IconToolbar::Create(HWND parent, std::span<const ToolbarButton> buttons, int id)
{
    constexpr DWORD kStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                             CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    SetHandle(CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr, kStyle, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr));
    if (!Handle())
        ThrowLastError();

    std::vector<int> images;
    std::vector<TBBUTTON> entries;
    for (const ToolbarButton& button : buttons)
    {
        entries.push_back({.iBitmap = button.Image ? static_cast<int>(images.size()) : 0,
                           .idCommand = button.Command,
                           .fsState = TBSTATE_ENABLED,
                           .fsStyle = button.Image ? button.Style : BYTE{BTNS_SEP},
                           .iString = -1});
        if (button.Image)
            images.push_back(button.Image);
    }
    // The pictures keep their own size, so that they stay sharp; the cells round them grow with the screen, so that a
    // window placed over a separator has room for its text.
    const SIZE cell = ScaledCell(images);
    m_images = LoadImageList(images, ImageLook::Normal, cell);
    m_greyedImages = LoadImageList(images, ImageLook::Greyed, cell);

    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    Send(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DOUBLEBUFFER);
    Send(TB_SETIMAGELIST, 0, m_images.get());
    Send(TB_SETDISABLEDIMAGELIST, 0, m_greyedImages.get());
    Send(TB_ADDBUTTONSW, entries.size(), entries.data());
    SizeToButtons();
}

void IconToolbar::SetSeparatorWidth(int command, int width) const
{
    const TBBUTTONINFOW info{.cbSize = sizeof info, .dwMask = TBIF_SIZE, .cx = static_cast<WORD>(width)};
    Send(TB_SETBUTTONINFOW, command, &info);
}

RECT IconToolbar::ButtonRect(int command) const
{
    RECT rect{};
    Send(TB_GETITEMRECT, Send(TB_COMMANDTOINDEX, command), &rect);
    return rect;
}

SIZE IconToolbar::IdealSize() const
{
    SIZE size{};
    for (LRESULT index = Send(TB_BUTTONCOUNT); index-- > 0;)
    {
        if (RECT rect{}; Send(TB_GETITEMRECT, index, &rect))
            size = {std::max(size.cx, rect.right), std::max(size.cy, rect.bottom)};
    }
    return size;
}

void IconToolbar::SizeToButtons() const
{
    const SIZE size = IdealSize();
    SetClientSize(size.cx, size.cy);
}

int IconToolbar::WrapTo(int width) const
{
    const auto count = static_cast<int>(Send(TB_BUTTONCOUNT));
    for (int index = 0; index < count; ++index)
        SetWrap(index, false);
    std::vector<RECT> places(count);
    for (int index = 0; index < count; ++index)
        Send(TB_GETITEMRECT, index, &places[index]);

    int lineStart = 0;
    int separator = -1;
    for (int index = 0; index < count; ++index)
    {
        if (index > lineStart && places[index].right - places[lineStart].left > width)
        {
            const int last = separator > lineStart ? separator : index - 1;
            SetWrap(last, true);
            lineStart = last + 1;
            separator = -1;
            --index; // The button may still not fit on the new line.
            continue;
        }
        if (IsSeparator(index))
            separator = index;
    }
    return IdealSize().cy;
}

bool IconToolbar::IsSeparator(int index) const
{
    TBBUTTON button{};
    return Send(TB_GETBUTTON, index, &button) && (button.fsStyle & BTNS_SEP) != 0;
}

// The flag takes effect only with a new layout, which a change of size brings; the size stays as it is.
void IconToolbar::SetWrap(int index, bool wrap) const
{
    TBBUTTONINFOW info{.cbSize = sizeof info, .dwMask = TBIF_BYINDEX | TBIF_STATE | TBIF_SIZE};
    if (Send(TB_GETBUTTONINFOW, index, &info) < 0)
        return;
    const BYTE state = wrap ? info.fsState | TBSTATE_WRAP : info.fsState & ~TBSTATE_WRAP;
    if (state == info.fsState)
        return;
    info.fsState = state;
    Send(TB_SETBUTTONINFOW, index, &info);
}

// Where the line breaks stays as it is.
void IconToolbar::SetState(int command, int state) const
{
    const LRESULT current = Send(TB_GETSTATE, command);
    const int wrap = current > 0 ? static_cast<int>(current) & TBSTATE_WRAP : 0;
    Send(TB_SETSTATE, command, (state & ~TBSTATE_WRAP) | wrap);
}

bool AnswerToolbarTip(const Message& message)
{
    if (message.Id != WM_NOTIFY || message.As<NMHDR>().code != TTN_GETDISPINFOW)
        return false;
    auto& request = message.As<NMTTDISPINFOW>();
    const std::wstring text = LoadResString(static_cast<UINT>(request.hdr.idFrom));
    request.szText[text.copy(request.szText, std::size(request.szText) - 1)] = L'\0';
    request.lpszText = request.szText;
    return true;
}
}
