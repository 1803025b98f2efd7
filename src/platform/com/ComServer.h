// What stands behind the four entry points of an in-process COM server, driven by a table of its classes.
#pragma once

#include <optional>
#include <span>

#include "platform/com/ComObject.h"

namespace QVPlatform
{
struct ControlRegistration
{
    DWORD MiscStatus;
    // The bitmap resource of the toolbox image.
    int ToolboxBitmap;
};

// One creatable, apartment-threaded class.
struct ComClass
{
    const CLSID& Id;
    ComPtr<IUnknown> (*Create)();
    const wchar_t* DisplayName;
    const wchar_t* ProgId;
    const wchar_t* VersionIndependentProgId;
    std::optional<ControlRegistration> Control = {};
};

// The value for ComClass::Create.
template <typename Object>
ComPtr<IUnknown> CreateComObject()
{
    return MakeCom<Object>()->Identity();
}

struct ComServer
{
    // The file name without its extension.
    const wchar_t* Name;
    const GUID& AppId;
    std::span<const ComClass> Classes;

    HRESULT GetClassObject(REFCLSID classId, REFIID interfaceId, void** object) const noexcept;
    static HRESULT CanUnloadNow() noexcept { return IsModuleLocked() ? S_FALSE : S_OK; }

    // These include the type library when the module has one as its first TYPELIB resource.
    HRESULT Register() const noexcept;
    HRESULT Unregister() const noexcept;
};
}
