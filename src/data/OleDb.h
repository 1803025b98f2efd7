// OLE DB and its service components. MinGW's libraries lack the constants, so the header defines them in place.
#pragma once

#include "platform/com/ComPtr.h"

#define DBINITCONSTANTS
#include <oledb.h>

#include <msdasc.h>
#include <oledberr.h>

__CRT_UUID_DECL(IDBPromptInitialize, 0x2206ccb0, 0x19c1, 0x11d1, 0x89, 0xe0, 0x00, 0xc0, 0x4f, 0xd7, 0xa8, 0x29)

namespace ZERudov
{
// OLE DB declares as IUnknown** the out-parameters whose interface the caller chooses.
template <typename Interface>
IUnknown** AsUnknownSlot(ComPtr<Interface>& object)
{
    return reinterpret_cast<IUnknown**>(object.ReleaseAndGetAddressOf());
}
}
