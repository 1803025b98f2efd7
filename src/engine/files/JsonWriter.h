// Writes engine objects as JSON: only what differs from the defaults, always in the order of the schema.
#pragma once

#include <string>

#include "engine/objects/Node.h"

namespace QVEngine
{
inline constexpr int kFormatVersion = 1;

// The text of a template file.
std::string WriteTemplate(const Node& report);

// The state of any object, on one line.
std::string WriteState(const Node& node);
}
