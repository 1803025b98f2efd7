// OLE DB and its service components. MinGW's libraries lack the constants, so the header defines them in place.
#pragma once

#include "platform/com/ComPtr.h"

#define DBINITCONSTANTS
#include <oledb.h>

#include <msdasc.h>
#include <oledberr.h>

namespace ZERudov
{
// OLE DB declares as IUnknown** the out-parameters whose interface the caller chooses.
template <typename Interface>
IUnknown** AsUnknownSlot(ComPtr<Interface>& object)
{
    return reinterpret_cast<IUnknown**>(object.ReleaseAndGetAddressOf());
}
}
