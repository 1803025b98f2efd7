// The common file dialog with a hook that centres it.
#include "support/ui/CenterFileDialog.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>

#include "platform/window/WindowRef.h"
#include "resources/strings/Common.h"
#include "support/util/Names.h"
#include "support/util/ResourceStrings.h"
#include "support/util/Strings.h"

namespace ZERudov
{
namespace
{
constexpr size_t kLongestPath = 32767;

// The name is typed into a combo box, or into an edit box in an older layout.
void LimitNameField(HWND dialog)
{
    const HWND combo = GetDlgItem(dialog, cmb13);
    const auto edit = reinterpret_cast<HWND>(combo ? SendMessageW(combo, CBEM_GETEDITCONTROL, 0, 0) : 0);
    if (edit)
        SendMessageW(edit, EM_LIMITTEXT, MAX_PATH - 1, 0);
    else if (combo)
        SendMessageW(combo, CB_LIMITTEXT, MAX_PATH - 1, 0);
    SendDlgItemMessageW(dialog, edt1, EM_LIMITTEXT, MAX_PATH - 1, 0);
}

UINT_PTR CALLBACK FileDialogHook(HWND hook, UINT message, WPARAM, LPARAM lParam) noexcept
{
    if (message != WM_NOTIFY)
        return FALSE;
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    if (code == CDN_INITDONE)
    {
        const WindowRef dialog = WindowRef(hook).Parent();
        dialog.Center();
        // The system's dialog copies the typed name into a buffer of its own of MAX_PATH characters, which a longer
        // one overruns; the field takes no more, whether the name is typed or pasted.
        LimitNameField(dialog);
    }
    const bool includeItem = code == CDN_INCLUDEITEM;
    SetWindowLongPtrW(hook, DWLP_MSGRESULT, includeItem);
    return includeItem;
}
}

CCenterFileDialog::CCenterFileDialog(FileDialogKind kind, std::wstring filter, std::wstring initialName, DWORD flags)
    : m_kind(kind), m_filter(std::move(filter)), m_initialName(std::move(initialName)), m_flags(flags)
{
}

ChosenFile CCenterFileDialog::DoModal(HWND owner) const
{
    std::wstring path = m_initialName.substr(0, MAX_PATH - 1);
    path.resize(kLongestPath);

    OPENFILENAMEW request{sizeof request};
    request.hwndOwner = owner;
    request.lpstrFilter = m_filter.c_str();
    request.lpstrFile = path.data();
    request.nMaxFile = static_cast<DWORD>(path.size());
    request.Flags = m_flags | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    request.lpfnHook = FileDialogHook;
    if (!(m_kind == FileDialogKind::Open ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request)))
        return {};
    return {path.c_str(), GetPathFileName(path.c_str())};
}

std::wstring ShowOpenFileDialog(std::wstring_view description, std::wstring_view extension,
                                std::wstring_view initialPath)
{
    return ShowOpenFileDialogWithTitle(description, extension, initialPath).Path;
}

ChosenFile ShowOpenFileDialogWithTitle(std::wstring_view description, std::wstring_view extension,
                                       std::wstring_view initialPath)
{
    return ShowCenterFileDialog(description, extension, initialPath, FileDialogKind::Open);
}

std::wstring ShowSaveFileDialog(std::wstring_view description, std::wstring_view extension,
                                std::wstring_view initialPath)
{
    return ShowCenterFileDialog(description, extension, initialPath, FileDialogKind::Save).Path;
}

ChosenFile ShowCenterFileDialog(std::wstring_view description, std::wstring_view extension,
                                std::wstring_view initialPath, FileDialogKind kind, bool overwritePrompt)
{
    const DWORD flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (overwritePrompt ? OFN_OVERWRITEPROMPT : 0);
    return CCenterFileDialog(kind, BuildFileFilter(description, extension), MakeInitialFileName(initialPath), flags)
        .DoModal();
}

std::wstring BuildFileFilter(std::wstring_view description, std::wstring_view extension)
{
    const std::wstring type(extension);
    std::wstring filter = FormatText(L"%s(*.%s)\t*.%s\t%s(*.*)\t*.*\t", std::wstring(description), type, type,
                                     LoadResString(IDS_ALL_FILES));
    ReplaceTabsWithNuls(filter);
    return filter;
}

void ReplaceTabsWithNuls(std::wstring& text)
{
    std::ranges::replace(text, L'\t', L'\0');
}

std::wstring MakeInitialFileName(std::wstring_view path)
{
    const std::wstring folder = TrimWhiteSpace(GetPathDirectory(path));
    std::wstring name = TrimWhiteSpace(GetPathFileName(path));
    std::erase_if(name, [](wchar_t c) { return !IsFileNameChar(c); });
    return folder.empty() || name.empty() ? folder + name : folder + L'\\' + name;
}
}
