// What the library knows about the screen, from its loading to its unloading.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
// The language that this build's own texts are written in.
struct InterfaceLanguage
{
    LANGID Id;
    const wchar_t* ShortName;
    UINT CodePage;
};
inline constexpr InterfaceLanguage kInterfaceLanguage{0x0804, L"chs", 936};

void InitUiGlobals();
void FreeUiGlobals();

// A memory context compatible with the screen: the reference for measuring and for metafiles. Put back whatever you
// select into it.
HDC GetScreenMemoryDC();

// The screen's logical pixels per inch.
int GetScreenDpiX();
int GetScreenDpiY();
// A size of the designer's own windows, given as it is at 96 pixels per inch, on this screen: rounded to whole
// pixels, and unchanged at 96. The screen is read once, so a change of its setting takes effect in a new process.
int ScaleToScreen(int pixels);

// The font of the designer's windows. It is a stock object: never delete it.
HFONT GetInterfaceFont();
// The average width of its characters.
int GetInterfaceCharWidth();
}
