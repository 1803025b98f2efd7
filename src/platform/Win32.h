// The system headers that nearly every file needs, in the order in which they must come.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>
#include <olectl.h>

#include "Namespaces.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace QVPlatform
{
// The library or program that this code is linked into.
inline HINSTANCE ThisModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}
}
