// The library's path, type library and lock count.
#include "platform/com/Module.h"

#include <atomic>

#include "platform/com/HResult.h"

namespace QVPlatform
{
namespace
{
std::atomic<long> g_locks;
}

std::wstring ThisModulePath()
{
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2))
    {
        const DWORD length = GetModuleFileNameW(ThisModule(), path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            ThrowLastError();
        if (length < path.size())
            return path.erase(length);
    }
}

ComPtr<ITypeLib> LoadOwnTypeLibrary()
{
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(ThisModulePath().c_str(), REGKIND_NONE, &library));
    return library;
}

ComPtr<ITypeInfo> LoadOwnTypeInfo(REFGUID id)
{
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(LoadOwnTypeLibrary()->GetTypeInfoOfGuid(id, &info));
    return info;
}

void LockModule()
{
    ++g_locks;
}

void UnlockModule()
{
    --g_locks;
}

bool IsModuleLocked()
{
    return g_locks > 0;
}
}
