// Loads a picture or a text from a file name or URL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/contract/EngineReport.h"

namespace ZERudov
{
// E_FAIL, and `picture` left as it was, when the address gives no bytes. Otherwise `picture` is a new picture of the
// report, even when the bytes are no picture and the answer is a failure. For `host` see LoadUrlOrFileBytes.
HRESULT LoadPictureFromAddress(const EngineReport& report, EnginePicture& picture, std::wstring_view address,
                               IOleObject* host);

// The bytes up to the first NUL, in the thread's ANSI code page; nothing when the address gives no bytes.
std::optional<std::wstring> LoadUrlOrFileAnsiText(std::wstring_view address);
}
