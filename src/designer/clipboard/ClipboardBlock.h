// The designer's item on the Windows clipboard: three 32-bit numbers (the kind and two lengths), then two blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Namespaces.h"
#include "platform/Win32.h"

namespace QVCopyCutPaste
{
struct ClipboardReportBlock
{
    std::uint32_t Kind = 0; // The QVSelectionObjectType of what was copied, unless another program made the block.
    std::vector<std::byte> DesignerBlock;
    std::vector<std::byte> EngineBlock;
};

// Each of these closes the clipboard again before it returns. An item that is shorter than it claims counts as none.
std::optional<std::uint32_t> PeekClipboardKind(UINT format);
std::optional<ClipboardReportBlock> ReadClipboardBlock(UINT format);
// Replaces all that is on the clipboard, and answers whether the block is there now. The owner is the window that
// the clipboard is emptied for: with none, Windows refuses the block.
bool WriteClipboardBlock(HWND owner, UINT format, const ClipboardReportBlock& block);
}
