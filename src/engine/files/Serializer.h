// The blocks of undo and the clipboard: a signature, then for each object its class name and its state as JSON, each
// behind its 32-bit length. Writing and reading have their own buffers, because an undo record is taken during a paste.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/Node.h"

namespace QVEngine
{
class Serializer
{
public:
    void BeginWrite();
    void Write(const Node& node);
    std::string EndWrite();

    // The block may come from another process, and nothing in it is trusted.
    void BeginRead(std::string_view block);
    // After a failure the rest of the block is dropped.
    void Read(Node& node);
    void EndRead();

    bool IsReading() const { return m_input.has_value(); }
    bool IsAtEnd() const { return m_unread.empty(); }

private:
    std::optional<std::string> m_output;
    std::optional<std::string> m_input;
    std::string_view m_unread;
};
}
