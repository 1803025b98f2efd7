// The entry points of qvdes6.dll: its start-up and tear-down, and the COM server over its creatable classes.
#include "designer/com/DesignerProps.h"
#include "designer/com/QVDesigner.h"
#include "inspector/property/PropertyTableList.h"
#include "model/properties/PropertyRegistry.h"
#include "platform/Boundary.h"
#include "platform/com/ComServer.h"
#include "platform/window/Window.h"
#include "resources/icons/Icons.h"
#include "resources/qvdes6.h"
#include "support/draw/UiGlobals.h"
#include "support/format/LocaleSeparators.h"
#include "support/text/RichText.h"

namespace QVDesign
{
namespace
{
// Each row gives the class id, the factory, a readable name, and the ProgIDs with and without a
// version. The extra ControlRegistration marks the designer as a control; the property page is
// registered without one.
const ComClass kClasses[] = {
    {CLSID_QVDesigner, CreateComObject<CQVDesigner>, L"QV Report Designer", L"qvdes.QVDesigner.6", L"qvdes.QVDesigner",
     ControlRegistration{kControlMiscStatus, IDB_TOOLBOX}},
    {CLSID_DesignerProps, CreateComObject<CDesignerProps>, L"QV Report Designer property page",
     L"qvdes.DesignerProps.60", L"qvdes.DesignerProps"},
};

// Has to stay below kClasses, since objects in one source file are initialised in the order of
// their definitions.
const ComServer CqvdesModule{L"qvdes6", LIBID_qvdes6Lib, kClasses};

void AttachProcess()
{
    LoadLocaleSeparators();
    LoadRichEditLibrary();
    InitUiGlobals();
    InitPropertyRegistry();
}

void DetachProcess()
{
    FreeUiGlobals();
    ClearPropertyRegistry();
    UnregisterWindowClasses();
}
}
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    using namespace QVDesign;
    // An exception must not leave DllMain, so ComBoundary turns it into a failure code. FALSE
    // makes the load fail, and Windows then calls again with DLL_PROCESS_DETACH, so DetachProcess
    // can run after a start-up that stopped half way.
    if (reason == DLL_PROCESS_ATTACH)
        return SUCCEEDED(ComBoundary(AttachProcess));
    // The result is dropped because Windows ignores what DllMain returns for a detach.
    if (reason == DLL_PROCESS_DETACH)
        ComBoundary(DetachProcess);
    // Thread notices end up here and need no work.
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object)
{
    return QVDesign::CqvdesModule.GetClassObject(classId, interfaceId, object);
}

STDAPI DllCanUnloadNow()
{
    return QVDesign::CqvdesModule.CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return QVDesign::CqvdesModule.Register();
}

STDAPI DllUnregisterServer()
{
    return QVDesign::CqvdesModule.Unregister();
}
