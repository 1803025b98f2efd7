// The two stream requests with which a rich-edit control reads RTF from memory and writes it there.
#pragma once

#include <string>
#include <string_view>

#include "platform/Win32.h"

#include <richedit.h>

namespace ZERudov
{
// For EM_STREAMIN. The view shrinks to what has not been read yet.
EDITSTREAM RtfReadStream(std::string_view& unread);

// For EM_STREAMOUT.
EDITSTREAM RtfWriteStream(std::string& written);
}
