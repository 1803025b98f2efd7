// Turns bytes into PDF417 data codewords by text, numeric and byte compaction.
#pragma once

#include <string_view>
#include <vector>

namespace ZERudov
{
// The data codewords of a text, without length descriptor, padding or error correction.
std::vector<int> CompactPdf417(std::string_view text);
}
