// Registration, other processes and the foreign container.
#include "kit/Hosting.h"

#include <shlwapi.h>

#include "kit/Desktop.h"
#include "platform/Handles.h"
#include "platform/Text.h"
#include "platform/com/HResult.h"

namespace QVTest
{
namespace
{
// Lets a test play the part of a foreign host: it registers a control library for a while, runs
// other programs, puts a control into ATL's container window and offers a property bag. The
// registration is tied to an object's lifetime, and the registry is read before it is changed, so
// that the destructor can bring the earlier server back.
constexpr const wchar_t* kNoValue = L"(none)";

template <typename Function>
Function* HostingFunction(const char* name)
{
    // The handle is released on purpose: the library stays loaded, so the function pointers remain
    // valid until the process ends.
    static const HMODULE library = LoadSystemLibrary(L"atl100.dll").release();
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
}

std::wstring RegistryText(const std::wstring& key, const wchar_t* name)
{
    wchar_t text[MAX_PATH]{};
    DWORD size = sizeof text;
    // The size is in bytes. A missing value and one too long for the buffer both give kNoValue.
    return SHGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, nullptr, text, &size) == ERROR_SUCCESS ? text : kNoValue;
}

RegisteredLibrary::RegisteredLibrary(const wchar_t* fileName, REFCLSID classId) : m_fileName(fileName)
{
    wchar_t id[64]{};
    StringFromGUID2(classId, id, std::size(id));
    // This must come before the registration, which overwrites the value.
    m_previous = RegistryText(FormatText(L"CLSID\\%s\\InprocServer32", +id));
    ThrowIfFailed(CallLibrary(fileName, "DllRegisterServer"));
}

RegisteredLibrary::~RegisteredLibrary()
{
    // The result is ignored, since a destructor should not throw. The earlier library is
    // registered only after this one is gone, or its entries would be removed again.
    CallLibrary(m_fileName, "DllUnregisterServer");
    if (m_previous != kNoValue)
        RunToEnd(FormatText(L"regsvr32 /s \"%s\"", m_previous));
}

bool RunToEnd(std::wstring commandLine)
{
    constexpr DWORD kPatience = 60'000;
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, which is why the function takes its own
    // copy.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    // After a timeout the program goes on running; only the handles are closed.
    return WaitForSingleObject(process.get(), kPatience) == WAIT_OBJECT_0;
}

ForeignContainer::ForeignContainer(WindowRef parent, const wchar_t* progId)
{
    // This registers the window class AtlAxWin100, without which the window below could not be
    // created.
    HostingFunction<BOOL()>("AtlAxWinInit")();
    const RECT area = parent.ClientRect();
    // The container takes the window's text as the name of the control to create.
    SetHandle(CreateWindowW(L"AtlAxWin100", progId, kChildWindowStyle, 0, 0, area.right, area.bottom, parent, nullptr,
                            nullptr, nullptr));
}

ComPtr<IUnknown> ForeignContainer::Control() const
{
    ComPtr<IUnknown> control;
    ThrowIfFailed(HostingFunction<HRESULT(HWND, IUnknown**)>("AtlAxGetControl")(Handle(), &control));
    return control;
}

STDMETHODIMP MemoryBag::Read(LPCOLESTR name, VARIANT* value, IErrorLog*)
{
    return Values.contains(name) ? VariantCopy(value, &Values[name]) : E_INVALIDARG;
}

STDMETHODIMP MemoryBag::Write(LPCOLESTR name, VARIANT* value)
{
    // The type is lost here: a number that was written is read back as text.
    Values[name] = Variant(*value).AsText();
    return S_OK;
}
}
