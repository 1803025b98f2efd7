// Reads text whose character set has to be told from its bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZERudov
{
// Opens the file shared with nobody. Nothing when it is missing or cannot be read to its end; std::bad_alloc when
// memory runs out, which is not the file's fault.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// UTF-16 by its little-endian mark, UTF-8 by its mark or its look, otherwise the thread's ANSI code page. The text
// ends in a NUL that counts in its length. No bytes, or bytes that do not convert, give nothing.
std::optional<std::wstring> DecodeTextBytes(std::string_view bytes);

// A whole file through DecodeTextBytes. Throws CQVException when the path is empty or the file cannot be read.
std::optional<std::wstring> LoadTextFile(const std::wstring& path);
}
