// Class objects, and the registry entries of a server and its classes.
#include "platform/com/ComServer.h"

#include <shlwapi.h>

#include "platform/Boundary.h"
#include "platform/ScopeExit.h"
#include "platform/Text.h"
#include "platform/com/Bstr.h"

namespace QVPlatform
{
namespace
{
class ClassFactory final : public ComObject<IClassFactory>
{
public:
    explicit ClassFactory(const ComClass& comClass) : m_class(comClass) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override
    {
        return ComBoundary([&] {
            OutParam(object);
            return outer ? CLASS_E_NOAGGREGATION : m_class.Create()->QueryInterface(id, object);
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }

private:
    const ComClass& m_class;
};

std::wstring GuidText(REFGUID id)
{
    constexpr int kLength = 38;
    std::wstring text(kLength, L'\0');
    StringFromGUID2(id, text.data(), kLength + 1);
    return text;
}

// Sets a value of a key below HKEY_CLASSES_ROOT, creating the key. A null name stands for the default value.
void SetValue(const std::wstring& key, const std::wstring& value, const wchar_t* name = nullptr)
{
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    ThrowIfFailed(HRESULT_FROM_WIN32(SHSetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), bytes)));
}

void DeleteKey(const std::wstring& key)
{
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND)
        ThrowIfFailed(HRESULT_FROM_WIN32(status));
}

std::optional<TLIBATTR> OwnTypeLibraryAttributes()
{
    if (!FindResourceW(ThisModule(), MAKEINTRESOURCEW(1), L"TYPELIB"))
        return std::nullopt;
    const ComPtr<ITypeLib> library = LoadOwnTypeLibrary();
    TLIBATTR* attributes = nullptr;
    ThrowIfFailed(library->GetLibAttr(&attributes));
    const ScopeExit release([&] { library->ReleaseTLibAttr(attributes); });
    return *attributes;
}

std::wstring ClassKey(const ComClass& comClass)
{
    return L"CLSID\\" + GuidText(comClass.Id);
}

void RegisterProgIds(const ComClass& comClass)
{
    for (const std::wstring progId : {comClass.ProgId, comClass.VersionIndependentProgId})
    {
        SetValue(progId, comClass.DisplayName);
        SetValue(progId + L"\\CLSID", GuidText(comClass.Id));
    }
    SetValue(comClass.VersionIndependentProgId + std::wstring(L"\\CurVer"), comClass.ProgId);
}

void RegisterControl(const ComClass& comClass, const ControlRegistration& control)
{
    const std::wstring key = ClassKey(comClass);
    SetValue(comClass.ProgId + std::wstring(L"\\Insertable"), L"");
    for (const wchar_t* marker : {L"\\Programmable", L"\\Control", L"\\Insertable"})
        SetValue(key + marker, L"");
    SetValue(key + L"\\ToolboxBitmap32", FormatText(L"%s, %d", ThisModulePath(), control.ToolboxBitmap));
    SetValue(key + L"\\MiscStatus", L"0");
    SetValue(key + L"\\MiscStatus\\1", std::to_wstring(control.MiscStatus));
}

void RegisterComClass(const ComClass& comClass, REFGUID appId, const std::optional<TLIBATTR>& library)
{
    const std::wstring key = ClassKey(comClass);
    RegisterProgIds(comClass);
    DeleteKey(key);
    SetValue(key, comClass.DisplayName);
    SetValue(key, GuidText(appId), L"AppID");
    SetValue(key + L"\\ProgID", comClass.ProgId);
    SetValue(key + L"\\VersionIndependentProgID", comClass.VersionIndependentProgId);
    SetValue(key + L"\\InprocServer32", ThisModulePath());
    SetValue(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
    if (library)
        SetValue(key + L"\\TypeLib", GuidText(library->guid));
    if (comClass.Control)
        RegisterControl(comClass, *comClass.Control);
    if (comClass.Control && library)
        SetValue(key + L"\\Version", FormatText(L"%u.%u", library->wMajorVerNum, library->wMinorVerNum));
}

void UnregisterTypeLibrary(const TLIBATTR& library)
{
    // Unregistering what is not registered fails, but leaves things as they were asked for.
    Bstr path;
    if (SUCCEEDED(
            QueryPathOfRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, path.Put())))
        ThrowIfFailed(
            UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, library.syskind));
}
}

HRESULT ComServer::GetClassObject(REFCLSID classId, REFIID interfaceId, void** object) const noexcept
{
    return ComBoundary([&] {
        OutParam(object);
        for (const ComClass& comClass : Classes)
        {
            if (comClass.Id == classId)
                return MakeCom<ClassFactory>(comClass)->QueryInterface(interfaceId, object);
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    });
}

HRESULT ComServer::Register() const noexcept
{
    return ComBoundary([this] {
        SetValue(L"AppID\\" + GuidText(AppId), Name);
        SetValue(FormatText(L"AppID\\%s.DLL", Name), GuidText(AppId), L"AppID");

        const std::optional<TLIBATTR> library = OwnTypeLibraryAttributes();
        for (const ComClass& comClass : Classes)
            RegisterComClass(comClass, AppId, library);
        if (library)
            ThrowIfFailed(RegisterTypeLib(LoadOwnTypeLibrary().Get(), ThisModulePath().data(), nullptr));
    });
}

HRESULT ComServer::Unregister() const noexcept
{
    return ComBoundary([this] {
        for (const ComClass& comClass : Classes)
        {
            DeleteKey(comClass.ProgId);
            DeleteKey(comClass.VersionIndependentProgId);
            DeleteKey(ClassKey(comClass));
        }
        DeleteKey(L"AppID\\" + GuidText(AppId));
        DeleteKey(FormatText(L"AppID\\%s.DLL", Name));
        if (const std::optional<TLIBATTR> library = OwnTypeLibraryAttributes())
            UnregisterTypeLibrary(*library);
    });
}
}
