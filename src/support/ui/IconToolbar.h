// A flat toolbar of picture buttons, which its parent places.
#pragma once

#include <span>

#include "platform/Handles.h"
#include "platform/window/Message.h"
#include "platform/window/WindowRef.h"

namespace ZERudov
{
struct ToolbarButton
{
    int Command = 0; // Also the string id of the tooltip.
    int Image = 0;   // A bitmap id. An entry without one is a separator.
    BYTE Style = BTNS_BUTTON;
};

// The window goes with its parent; the object holds its pictures and must outlive it.
class IconToolbar : public WindowRef
{
public:
    // Creates it hidden and just large enough for its buttons.
    void Create(HWND parent, std::span<const ToolbarButton> buttons, int id = 0);

    // Makes a separator the place of another window.
    void SetSeparatorWidth(int command, int width) const;
    RECT ButtonRect(int command) const;
    // The extent of the buttons that are not hidden.
    SIZE IdealSize() const;
    void SizeToButtons() const;
    // Breaks the buttons into lines no wider than `width`, at the last separator that lets a line fit, or between two
    // buttons where a group alone is too wide. Answers the height of all the lines.
    int WrapTo(int width) const;
    // `state` holds TBSTATE bits.
    void SetState(int command, int state) const;

private:
    bool IsSeparator(int index) const;
    void SetWrap(int index, bool wrap) const;

    UniqueImageList m_images;
    UniqueImageList m_greyedImages;
};

// For the toolbar's parent: answers a button's request for its tooltip. False for any other message.
bool AnswerToolbarTip(const Message& message);
}
