// The bytes of a body as they arrive, in room that is set aside at once for the most that is taken, so that growing
// never copies what has arrived: a body refused at the limit has held the limit and a piece, not twice as much.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Namespaces.h"

namespace ZERudov
{
class DataBuffer
{
public:
    DataBuffer() = default;
    DataBuffer(DataBuffer&& other) noexcept;
    DataBuffer& operator=(DataBuffer&& other) noexcept;
    DataBuffer(const DataBuffer&) = delete;
    DataBuffer& operator=(const DataBuffer&) = delete;
    ~DataBuffer();

    // Throws CQVException, naming the limit, when the bytes would pass LargestDataSize, and std::bad_alloc when the
    // system has no memory for them.
    void Append(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t> Bytes() const { return {m_start, m_size}; }
    size_t Size() const { return m_size; }

    // Gives all the room back.
    void Clear() noexcept;

private:
    std::uint8_t* m_start = nullptr;
    size_t m_reserved = 0;
    size_t m_committed = 0;
    size_t m_size = 0;
};
}
