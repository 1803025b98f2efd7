// The open and save dialogs: centred on their owner, offering one file type and "all files".
#pragma once

#include <string>
#include <string_view>

#include "platform/Win32.h"

namespace ZERudov
{
// Both are empty when the user cancelled.
struct ChosenFile
{
    std::wstring Path;
    // The name without the folder.
    std::wstring Title;
};

enum class FileDialogKind
{
    Open,
    Save
};

class CCenterFileDialog
{
public:
    // The filter is a list of texts that each end in a NUL. The flags are those of OPENFILENAME.
    CCenterFileDialog(FileDialogKind kind, std::wstring filter, std::wstring initialName, DWORD flags);

    ChosenFile DoModal(HWND owner = GetActiveWindow()) const;

private:
    FileDialogKind m_kind;
    std::wstring m_filter;
    std::wstring m_initialName;
    DWORD m_flags;
};

// The extension is written without its dot. It is not added to a name that the user types.
std::wstring ShowOpenFileDialog(std::wstring_view description, std::wstring_view extension,
                                std::wstring_view initialPath = {});
ChosenFile ShowOpenFileDialogWithTitle(std::wstring_view description, std::wstring_view extension,
                                       std::wstring_view initialPath = {});
std::wstring ShowSaveFileDialog(std::wstring_view description, std::wstring_view extension,
                                std::wstring_view initialPath = {});
ChosenFile ShowCenterFileDialog(std::wstring_view description, std::wstring_view extension,
                                std::wstring_view initialPath, FileDialogKind kind, bool overwritePrompt = true);

std::wstring BuildFileFilter(std::wstring_view description, std::wstring_view extension);
void ReplaceTabsWithNuls(std::wstring& text);

// The path that a dialog offers at first: trimmed, and without the characters that a file name cannot hold.
std::wstring MakeInitialFileName(std::wstring_view path);
}
