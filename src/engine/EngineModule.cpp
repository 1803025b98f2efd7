// The entry points of qvegn6.dll and the classes that it serves.
#include "engine/com/ReportFacade.h"
#include "engine/viewers/Viewer.h"
#include "platform/Faults.h"
#include "platform/com/ComServer.h"

namespace
{
using namespace QVEngine;

constexpr GUID kAppId = {0x7c1e5a40, 0x93d2, 0x4b6f, {0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x00}};

// The viewers are for the designer, so they are not registered as controls for a toolbox.
const ComClass kClasses[] = {
    {CLSID_QVReport, CreateReport, L"QVReport Class", L"qvegn.QVReport.6", L"qvegn.QVReport"},
    {CLSID_QVPrintViewer, CreatePrintViewer, L"QVPrintViewer Class", L"qvegn.QVPrintViewer.6", L"qvegn.QVPrintViewer"},
    {CLSID_QVDisplayViewer, CreateDisplayViewer, L"QVDisplayViewer Class", L"qvegn.QVDisplayViewer.6",
     L"qvegn.QVDisplayViewer"},
};

const ComServer kServer{L"qvegn6", kAppId, kClasses};
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processEnds)
{
    if (reason == DLL_PROCESS_DETACH && !processEnds)
        UnregisterWindowClasses();
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object)
{
    return kServer.GetClassObject(classId, interfaceId, object);
}

STDAPI DllCanUnloadNow()
{
    return ComServer::CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return kServer.Register();
}

STDAPI DllUnregisterServer()
{
    return kServer.Unregister();
}

#ifdef QV_CHECKED
// A test program counts the engine's allocations and file calls together with its own.
extern "C" __declspec(dllexport) void QVShareFaults(QVPlatform::FaultSwitch* heap, QVPlatform::FaultSwitch* files)
{
    QVPlatform::ShareFaults(*heap, *files);
}
#endif
