// Reading and writing the clipboard item. Any program may have put it there, so its lengths are not trusted.
#include "designer/clipboard/ClipboardBlock.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/Handles.h"

namespace QVCopyCutPaste
{
namespace
{
struct BlockHeader
{
    std::uint32_t Kind;
    std::uint32_t DesignerLength;
    std::uint32_t EngineLength;
};

class [[nodiscard]] ClipboardScope
{
public:
    // Only an owner may put something on the clipboard after emptying it; reading needs none.
    explicit ClipboardScope(HWND owner = nullptr) : m_open(OpenClipboard(owner)) {}
    ClipboardScope(const ClipboardScope&) = delete;
    ClipboardScope& operator=(const ClipboardScope&) = delete;
    ~ClipboardScope()
    {
        if (m_open)
            CloseClipboard();
    }

    bool IsOpen() const { return m_open; }

private:
    const bool m_open;
};

class [[nodiscard]] LockedMemory
{
public:
    explicit LockedMemory(HGLOBAL memory)
        : m_memory(memory), m_bytes(memory ? static_cast<std::byte*>(GlobalLock(memory)) : nullptr)
    {
    }
    LockedMemory(const LockedMemory&) = delete;
    LockedMemory& operator=(const LockedMemory&) = delete;
    ~LockedMemory()
    {
        if (m_bytes)
            GlobalUnlock(m_memory);
    }

    // Empty when there is no memory, or it could not be locked.
    std::span<std::byte> Bytes() const { return {m_bytes, m_bytes ? GlobalSize(m_memory) : 0}; }

private:
    const HGLOBAL m_memory;
    std::byte* const m_bytes;
};

// Answers what `read` makes of the item's kind and its two blocks.
template <typename Result>
std::optional<Result> ReadItem(UINT format, auto read)
{
    if (!IsClipboardFormatAvailable(format))
        return std::nullopt;
    const ClipboardScope clipboard;
    const LockedMemory memory(clipboard.IsOpen() ? GetClipboardData(format) : nullptr);

    BlockHeader header{};
    if (memory.Bytes().size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, memory.Bytes().data(), sizeof header);
    const std::span<const std::byte> blocks = memory.Bytes().subspan(sizeof header);
    if (blocks.size() < std::uint64_t{header.DesignerLength} + header.EngineLength)
        return std::nullopt;
    return read(header.Kind, blocks.first(header.DesignerLength),
                blocks.subspan(header.DesignerLength, header.EngineLength));
}

// Empty when there is no room for it.
UniqueGlobal MakeItem(const ClipboardReportBlock& block)
{
    const size_t size = sizeof(BlockHeader) + block.DesignerBlock.size() + block.EngineBlock.size();
    UniqueGlobal item(size <= UINT32_MAX ? GlobalAlloc(GMEM_MOVEABLE, size) : nullptr);
    const LockedMemory memory(item.get());
    if (memory.Bytes().empty())
        return nullptr;

    const BlockHeader header{block.Kind, static_cast<std::uint32_t>(block.DesignerBlock.size()),
                             static_cast<std::uint32_t>(block.EngineBlock.size())};
    auto end = std::ranges::copy(std::as_bytes(std::span(&header, 1)), memory.Bytes().begin()).out;
    end = std::ranges::copy(block.DesignerBlock, end).out;
    std::ranges::copy(block.EngineBlock, end);
    return item;
}
}

std::optional<std::uint32_t> PeekClipboardKind(UINT format)
{
    return ReadItem<std::uint32_t>(format, [](std::uint32_t kind, auto, auto) { return kind; });
}

std::optional<ClipboardReportBlock> ReadClipboardBlock(UINT format)
{
    return ReadItem<ClipboardReportBlock>(format, [](std::uint32_t kind, auto designer, auto engine) {
        return ClipboardReportBlock{kind, {designer.begin(), designer.end()}, {engine.begin(), engine.end()}};
    });
}

bool WriteClipboardBlock(HWND owner, UINT format, const ClipboardReportBlock& block)
{
    const ClipboardScope clipboard(owner);
    if (!clipboard.IsOpen() || !EmptyClipboard())
        return false;
    UniqueGlobal item = MakeItem(block);
    if (!item || !SetClipboardData(format, item.get()))
        return false;
    // The clipboard owns the memory from here on.
    return item.release() != nullptr;
}
}
