// Reads engine objects from JSON, which may come from anywhere. A refusal says what is wrong and where, and leaves the
// object as it was.
#pragma once

#include <string_view>

#include "engine/objects/Node.h"

namespace QVEngine
{
// Both replace the whole state of the object.
void ReadTemplate(std::string_view text, Node& report);
void ReadState(std::string_view text, Node& node);
}
