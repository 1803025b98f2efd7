// Every text that the user sees is looked up by id in the current resource module, which a host can replace.
#pragma once

#include <string>

#include "platform/Text.h"

namespace ZERudov
{
HINSTANCE GetResourceModule();

// Null stands for this library. Answers whether the module changed; the caller keeps it loaded and repaints.
bool SetResourceModule(HINSTANCE module);

// Empty when the module has no such string.
std::wstring LoadResString(UINT stringId);
// The same from one particular module, whichever is current.
std::wstring LoadModuleString(HINSTANCE module, UINT stringId);
bool LoadResStringTo(UINT stringId, std::wstring& text);

// A string-table text with its "%s" and "%d" filled in.
template <typename... Arguments>
std::wstring FormatResString(UINT stringId, const Arguments&... arguments)
{
    return FormatText(LoadResString(stringId), arguments...);
}

void SetWindowResText(HWND window, UINT stringId);
void SetDlgItemResText(HWND dialog, int controlId, UINT stringId);
void ModifyMenuResText(HMENU menu, UINT commandId, UINT stringId);
}
