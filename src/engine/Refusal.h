// How the engine says no: a failure whose reason comes from its string table.
#pragma once

#include "platform/com/HResult.h"
#include "resources/strings/Engine.h"
#include "support/util/ResourceStrings.h"

namespace QVEngine
{
template <typename... Arguments>
[[noreturn]] void Refuse(UINT stringId, const Arguments&... arguments)
{
    throw HResultError(E_INVALIDARG, ZERudov::FormatResString(stringId, arguments...));
}
}
