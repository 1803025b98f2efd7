// Message boxes with the library's caption, over the active window. Each answers the id of the button chosen.
#pragma once

#include <string>

#include "support/util/ResourceStrings.h"

namespace ZERudov
{
int ShowMessage(const std::wstring& text, UINT flags = MB_OK);
int ShowMessageById(UINT stringId, UINT flags = MB_OK);

int ConfirmOkCancel(const std::wstring& text);
int ConfirmOkCancelById(UINT stringId);
int AskYesNoCancel(const std::wstring& text);
int AskYesNoCancelById(UINT stringId);
int AskYesNo(const std::wstring& text);
int AskYesNoById(UINT stringId);
}
