// Asks the control's container whether it is a web page, and which.
#pragma once

#include <string>

#include "Namespaces.h"

struct IOleObject;

namespace ZERudov
{
// Empty when the container is no web page.
std::wstring GetHostingPageUrl(IOleObject& control);
}
