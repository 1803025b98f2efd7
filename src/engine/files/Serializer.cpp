// The framing of serialised blocks.
#include "engine/files/Serializer.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/Refusal.h"
#include "engine/files/JsonReader.h"
#include "engine/files/JsonWriter.h"

namespace QVEngine
{
namespace
{
// Starts every block; the records follow, each a class name and a state, both as fields with their
// length in front.
constexpr std::string_view kSignature = "QVB1";

// The length takes four bytes in the machine's order, so "abc" becomes 3, 0, 0, 0 and its three
// letters.
void AppendField(std::string& block, std::string_view field)
{
    const auto length = static_cast<std::uint32_t>(field.size());
    block.append(reinterpret_cast<const char*>(&length), sizeof length).append(field);
}

std::string_view TakeBytes(std::string_view& unread, size_t count)
{
    if (count > unread.size())
        Refuse(IDS_ENGINE_BAD_BLOCK);
    // The rest is worked out before the exchange, which answers the old view; its first bytes are
    // the result.
    return std::exchange(unread, unread.substr(count)).substr(0, count);
}

std::string_view TakeField(std::string_view& unread)
{
    std::uint32_t length = 0;
    // Copied because the length may lie at an unaligned address.
    std::memcpy(&length, TakeBytes(unread, sizeof length).data(), sizeof length);
    return TakeBytes(unread, length);
}
}

void Serializer::BeginWrite()
{
    m_output = kSignature;
}

void Serializer::Write(const Node& node)
{
    if (!m_output)
        throw HResultError(E_UNEXPECTED);
    // Made before anything is appended, so a failure here leaves the block as it was.
    const std::string state = WriteState(node);
    AppendField(*m_output, ToUtf8(node.Class().Name()));
    AppendField(*m_output, state);
}

std::string Serializer::EndWrite()
{
    if (!m_output)
        throw HResultError(E_UNEXPECTED);
    // Also closes the block, so another Write or EndWrite fails until BeginWrite.
    return *std::exchange(m_output, std::nullopt);
}

void Serializer::BeginRead(std::string_view block)
{
    EndRead();
    if (!block.starts_with(kSignature))
        Refuse(IDS_ENGINE_BAD_BLOCK);
    m_unread = m_input.emplace(block.substr(kSignature.size()));
}

void Serializer::Read(Node& node)
{
    // Put back only on success, so after a refusal nothing is left to read.
    std::string_view unread = std::exchange(m_unread, {});
    if (TakeField(unread) != ToUtf8(node.Class().Name()))
        Refuse(IDS_ENGINE_BAD_BLOCK);
    ReadState(TakeField(unread), node);
    m_unread = unread;
}

void Serializer::EndRead()
{
    // The view points into the input and is cleared first.
    m_unread = {};
    m_input.reset();
}
}
