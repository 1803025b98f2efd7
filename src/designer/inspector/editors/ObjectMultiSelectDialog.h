// The dialog in which an ordered list of object names is put together.
#pragma once

#include <optional>

#include "model/core/DSObject.h"

namespace QVProperty
{
// The names are joined by ";". None unless the user moved a name and chose OK.
std::optional<std::wstring> ChooseObjectsInDialog(const ObjectList& candidates, std::wstring_view names);
}
