// The bytes of a body as they arrive.
#include "data/fetch/DataBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "data/fetch/DataLimits.h"

namespace ZERudov
{
namespace
{
// Room is taken in steps of this size, so that a body of small pieces costs few calls.
constexpr size_t kCommitStep = 1024 * 1024;
}

// The source is left empty, so its destructor releases nothing and it can be appended to again.
DataBuffer::DataBuffer(DataBuffer&& other) noexcept
    : m_start(std::exchange(other.m_start, nullptr)),
      m_reserved(std::exchange(other.m_reserved, 0)),
      m_committed(std::exchange(other.m_committed, 0)),
      m_size(std::exchange(other.m_size, 0))
{
}

DataBuffer& DataBuffer::operator=(DataBuffer&& other) noexcept
{
    // Without this test a self-assignment would release the very bytes it is to keep.
    if (this != &other)
    {
        Clear();
        m_start = std::exchange(other.m_start, nullptr);
        m_reserved = std::exchange(other.m_reserved, 0);
        m_committed = std::exchange(other.m_committed, 0);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

DataBuffer::~DataBuffer()
{
    Clear();
}

void DataBuffer::Clear() noexcept
{
    // MEM_RELEASE takes the base address and a size of 0, and gives back the whole reservation,
    // committed or not.
    if (m_start)
        VirtualFree(m_start, 0, MEM_RELEASE);
    m_start = nullptr;
    m_reserved = m_committed = m_size = 0;
}

void DataBuffer::Append(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return;
    const size_t needed = m_size + bytes.size();
    // Checked before anything changes, so a refused piece leaves the buffer as it was.
    RequireWithinDataLimit(needed);
    if (!m_start)
    {
        // Address space only: it costs no memory until it is committed.
        m_reserved = std::max(LargestDataSize(), needed);
        m_start = static_cast<std::uint8_t*>(VirtualAlloc(nullptr, m_reserved, MEM_RESERVE, PAGE_NOACCESS));
        if (!m_start)
            throw std::bad_alloc();
    }
    if (needed > m_committed)
    {
        // Rounds up to whole steps: 1,500,000 bytes needed commit 2,097,152. The cap matters when
        // the reservation is no whole number of steps.
        const size_t committed = std::min(m_reserved, (needed + kCommitStep - 1) / kCommitStep * kCommitStep);
        if (!VirtualAlloc(m_start + m_committed, committed - m_committed, MEM_COMMIT, PAGE_READWRITE))
            throw std::bad_alloc();
        // Set after the commit has succeeded, so that the committed size is true even when the
        // commit throws.
        m_committed = committed;
    }
    std::memcpy(m_start + m_size, bytes.data(), bytes.size());
    m_size = needed;
}
}
