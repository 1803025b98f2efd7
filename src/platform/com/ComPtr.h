// The owner of a COM interface.
#pragma once

#include "platform/Win32.h"

#include <wrl/client.h>

namespace QVPlatform
{
using Microsoft::WRL::ComPtr;

// Null when there is no object or when it lacks the interface.
template <typename Interface>
ComPtr<Interface> TryQuery(IUnknown* object)
{
    ComPtr<Interface> result;
    if (object)
        object->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(result.GetAddressOf()));
    return result;
}
}
