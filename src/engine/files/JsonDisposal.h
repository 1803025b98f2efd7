// The JSON library allocates as it destroys an array or object that still holds arrays or objects, and it cannot fail
// there without ending the process. Documents are let go of here, emptied from the leaves up, so that the library
// has nothing to allocate: also when memory has run out, and while a failure unwinds.
#pragma once

#include "platform/Faults.h"

namespace QVEngine
{
// Deeper than any template nests; a document that goes deeper is left to the library below this depth.
inline constexpr int kDeepestDismantled = 512;

template <typename Json>
void Dismantle(Json& json, int depth) noexcept
{
    if (!json.is_structured())
        return;
    if (depth > kDeepestDismantled)
    {
        const QVPlatform::FaultsPaused paused;
        json = nullptr;
        return;
    }
    for (Json& item : json)
        Dismantle(item, depth + 1);
    // Each item is empty by now, so destroying it allocates nothing.
    if (json.is_array())
        json.template get_ref<typename Json::array_t&>().clear();
    else
        json.template get_ref<typename Json::object_t&>().clear();
}

template <typename Json>
void Discard(Json& document) noexcept
{
    Dismantle(document, 0);
    document = nullptr;
}
}
