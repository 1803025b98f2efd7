// Reading and replacing a file as a whole, for every module that writes files the user keeps. Each answers a
// system error code, so that the caller can say why in its own words.
#pragma once

#include <string>
#include <string_view>

#include "platform/Win32.h"

namespace QVPlatform
{
// What is larger would not be read back, so it is not written either.
inline constexpr LONGLONG kMaxWholeFileSize = 1 << 30;

// Shared with readers and with a rename. ERROR_FILE_TOO_LARGE beyond kMaxWholeFileSize.
DWORD ReadWholeFile(const std::wstring& path, std::string& content);

// Writes a temporary file beside the old one and then puts it in its place, so that a failure leaves the old file
// whole and nothing beside it. The temporary name is no longer than the target's, so it fits wherever that fits.
DWORD ReplaceWholeFile(const std::wstring& path, std::string_view content);

// The system's text for an error code, without a line end; the number when the system has none.
std::wstring SystemErrorText(DWORD error);
}
