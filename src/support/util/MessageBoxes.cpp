// Message boxes with the library's caption.
#include "support/util/MessageBoxes.h"

#include "resources/strings/Common.h"

namespace ZERudov
{
int ShowMessage(const std::wstring& text, UINT flags)
{
    return MessageBoxW(GetActiveWindow(), text.c_str(), LoadResString(IDS_MESSAGE_CAPTION).c_str(), flags);
}

int ShowMessageById(UINT stringId, UINT flags)
{
    return ShowMessage(LoadResString(stringId), flags);
}

int ConfirmOkCancel(const std::wstring& text)
{
    return ShowMessage(text, MB_OKCANCEL | MB_ICONQUESTION);
}

int ConfirmOkCancelById(UINT stringId)
{
    return ConfirmOkCancel(LoadResString(stringId));
}

int AskYesNoCancel(const std::wstring& text)
{
    return ShowMessage(text, MB_YESNOCANCEL | MB_ICONQUESTION);
}

int AskYesNoCancelById(UINT stringId)
{
    return AskYesNoCancel(LoadResString(stringId));
}

int AskYesNo(const std::wstring& text)
{
    return ShowMessage(text, MB_YESNO | MB_ICONQUESTION);
}

int AskYesNoById(UINT stringId)
{
    return AskYesNo(LoadResString(stringId));
}
}
