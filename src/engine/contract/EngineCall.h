// What the wrappers of the engine's interfaces share: checked calls and the conversion of values.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/contract/EngineInterfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"

namespace QVEngine
{
// Throws a failure together with the engine's reason.
void CheckEngineCall(HRESULT result);

// Copies and frees a block that the engine took from the COM task allocator.
std::vector<std::byte> TakeBlock(BYTE* block, ULONG length);

// Calling through a null wrapper throws instead of crashing.
template <typename Interface>
Interface& Required(const ComPtr<Interface>& object)
{
    if (!object)
        throw HResultError(E_POINTER);
    return *object.Get();
}
}
