// The current resource module and the look-ups in it.
#include "support/util/ResourceStrings.h"

#include <utility>

namespace ZERudov
{
namespace
{
HINSTANCE g_languageModule = nullptr;
}

HINSTANCE GetResourceModule()
{
    return g_languageModule ? g_languageModule : ThisModule();
}

bool SetResourceModule(HINSTANCE module)
{
    const HINSTANCE previous = GetResourceModule();
    g_languageModule = module;
    return GetResourceModule() != previous;
}

std::wstring LoadResString(UINT stringId)
{
    return LoadModuleString(GetResourceModule(), stringId);
}

std::wstring LoadModuleString(HINSTANCE module, UINT stringId)
{
    // With a buffer length of 0 the system answers a pointer into the resource, so no length limits the text.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, stringId, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

bool LoadResStringTo(UINT stringId, std::wstring& text)
{
    text = LoadResString(stringId);
    return !text.empty();
}

void SetWindowResText(HWND window, UINT stringId)
{
    SetWindowTextW(window, LoadResString(stringId).c_str());
}

void SetDlgItemResText(HWND dialog, int controlId, UINT stringId)
{
    SetDlgItemTextW(dialog, controlId, LoadResString(stringId).c_str());
}

void ModifyMenuResText(HMENU menu, UINT commandId, UINT stringId)
{
    ModifyMenuW(menu, commandId, MF_BYCOMMAND | MF_STRING, commandId, LoadResString(stringId).c_str());
}
}
