// What the library knows about itself: its file, its type library and whether anything still keeps it loaded.
#pragma once

#include <string>

#include "platform/com/ComPtr.h"

namespace QVPlatform
{
std::wstring ThisModulePath();

// From the module's own resources, so that it works unregistered too. Both throw on failure.
ComPtr<ITypeLib> LoadOwnTypeLibrary();
ComPtr<ITypeInfo> LoadOwnTypeInfo(REFGUID id);

void LockModule();
void UnlockModule();
bool IsModuleLocked();

// Keeps the library loaded while it lives.
class ModuleLock
{
public:
    ModuleLock() { LockModule(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { UnlockModule(); }
};
}
