// The common font dialog, centred on its owner and without the choice of a colour.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
class CCenterFontDialog
{
public:
    // The flags are those of CHOOSEFONT.
    explicit CCenterFontDialog(LOGFONTW& font, DWORD flags = CF_EFFECTS | CF_SCREENFONTS) : m_font(font), m_flags(flags)
    {
    }

    // Answers IDOK, after storing the chosen font, or IDCANCEL.
    int DoModal(HWND owner = GetActiveWindow());

    // The size that was chosen. It is more exact than the font's height, which is in whole pixels.
    double PointSize() const { return m_pointSize; }

private:
    LOGFONTW& m_font;
    DWORD m_flags;
    double m_pointSize = 0;
};
}
