// Reading and replacing a file as a whole. Failures are thrown with the system's reason.
#pragma once

#include <string>
#include <string_view>

namespace QVEngine
{
std::string ReadWholeFile(const std::wstring& path);

// Writes a temporary file beside the old one and then puts it in its place, so a failure leaves the old file whole.
void ReplaceWholeFile(const std::wstring& path, std::string_view content);
}
