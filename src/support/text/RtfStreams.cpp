// The callbacks of the RTF streams.
#include "support/text/RtfStreams.h"

#include <new>

namespace ZERudov
{
namespace
{
DWORD CALLBACK ReadRtfStreamChunk(DWORD_PTR cookie, BYTE* buffer, LONG requested, LONG* delivered)
{
    auto& unread = *reinterpret_cast<std::string_view*>(cookie);
    *delivered = static_cast<LONG>(unread.copy(reinterpret_cast<char*>(buffer), requested));
    unread.remove_prefix(*delivered);
    return ERROR_SUCCESS;
}

DWORD CALLBACK WriteRtfStreamChunk(DWORD_PTR cookie, BYTE* buffer, LONG offered, LONG* taken)
try
{
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), offered);
    *taken = offered;
    return ERROR_SUCCESS;
}
catch (const std::bad_alloc&)
{
    return ERROR_OUTOFMEMORY;
}
}

EDITSTREAM RtfReadStream(std::string_view& unread)
{
    return {reinterpret_cast<DWORD_PTR>(&unread), 0, ReadRtfStreamChunk};
}

EDITSTREAM RtfWriteStream(std::string& written)
{
    return {reinterpret_cast<DWORD_PTR>(&written), 0, WriteRtfStreamChunk};
}
}
