// The common font dialog with a hook that centres it and hides its colour list.
#include "support/ui/CenterFontDialog.h"

#include <commdlg.h>
#include <dlgs.h>

#include "platform/window/WindowRef.h"

namespace ZERudov
{
namespace
{
constexpr int kColorLabel = stc4;
constexpr int kColorList = cmb4;
constexpr double kTenthsPerPoint = 10;

UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT message, WPARAM, LPARAM) noexcept
{
    if (message != WM_INITDIALOG)
        return FALSE;
    for (const int id : {kColorLabel, kColorList})
        WindowRef(GetDlgItem(dialog, id)).Show(false);
    WindowRef(dialog).Center();
    return TRUE;
}
}

int CCenterFontDialog::DoModal(HWND owner)
{
    LOGFONTW chosen = m_font;
    CHOOSEFONTW request{sizeof request};
    request.hwndOwner = owner;
    request.lpLogFont = &chosen;
    request.Flags = m_flags | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
    request.lpfnHook = FontDialogHook;
    if (!ChooseFontW(&request))
        return IDCANCEL;
    m_font = chosen;
    m_pointSize = request.iPointSize / kTenthsPerPoint;
    return IDOK;
}
}
