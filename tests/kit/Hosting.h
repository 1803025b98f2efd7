// What foreign hosts bring along: the registry, script hosts, another container and a property bag.
#pragma once

#include <map>
#include <string>

#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"
#include "platform/window/WindowRef.h"

namespace QVTest
{
using namespace QVPlatform;

// A value below HKEY_CLASSES_ROOT, or "(none)".
std::wstring RegistryText(const std::wstring& key, const wchar_t* name = nullptr);

// Registers a library beside the test program, and afterwards whichever served that class before.
class [[nodiscard]] RegisteredLibrary
{
public:
    RegisteredLibrary(const wchar_t* fileName, REFCLSID classId);
    RegisteredLibrary(const RegisteredLibrary&) = delete;
    RegisteredLibrary& operator=(const RegisteredLibrary&) = delete;
    ~RegisteredLibrary();

private:
    const wchar_t* m_fileName;
    std::wstring m_previous;
};

// False when the program did not start, or did not end within a minute.
bool RunToEnd(std::wstring commandLine);

// A registered control in the system's own container, AtlAxWin100, filling its parent.
class ForeignContainer : public WindowRef
{
public:
    ForeignContainer(WindowRef parent, const wchar_t* progId);
    ForeignContainer(const ForeignContainer&) = delete;
    ForeignContainer& operator=(const ForeignContainer&) = delete;
    ~ForeignContainer() { DestroyWindow(Handle()); }

    ComPtr<IUnknown> Control() const;
};

// Keeps its values as texts, as a web page or a form's file does.
class MemoryBag final : public ComObject<IPropertyBag>
{
public:
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override;
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override;

    std::map<std::wstring, Variant> Values;
};
}
