// The controller's life, its broadcasts and the events for the host.
#include "designer/controller/DesignerController.h"

#include <utility>

#include "designer/clipboard/CopyCutPasteManager.h"
#include "designer/quickedit/QuickEditor.h"
#include "designer/states/LayoutStates.h"
#include "designer/window/DesignerWnd.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
// Sets up the controller, drops or restarts its state when the design tree goes or is replaced,
// and collects events for the host until the outermost deferral ends. The history callbacks lead
// to RaiseDataChange, which opens a deferral of its own, so a change outside any other deferral is
// sent as soon as that one closes. The states must be built before the current-state pointer,
// which points into them.
CDesignerController::CDesignerController(CDesignerWnd& owner)
    : m_owner(owner),
      m_design(owner, *this, *this, *this),
      m_clipboard(std::make_unique<CCopyCutPasteManager>(owner)),
      m_states(std::make_unique<LayoutStates>(owner)),
      m_currentState(&m_states->Usual)
{
}

CDesignerController::~CDesignerController() = default;

void CDesignerController::OnStepAdded() noexcept
{
    m_owner.SetDirty(true);
    RaiseDataChange();
}

void CDesignerController::OnStepReplaying()
{
    m_owner.MarkPreviewStale();
    RaiseDataChange();
}

CDSObject* CDesignerController::ReportObject() const
{
    return m_owner.Report();
}

void CDesignerController::ForgetTree()
{
    ReleaseMouse();
    DiscardQuickEditor(m_owner);
    SetCurrentState(m_states->Usual);
    m_design.Selection().Clear();
}

void CDesignerController::Reset()
{
    ReleaseMouse();
    SetCurrentState(m_states->Usual);
    m_design.Selection().SelectReport();
}

void CDesignerController::RaiseDataChange()
{
    const HostEventDeferral deferral(*this);
    // Changes are counted but state changes share one flag: three steps in one deferral give three
    // DataChange events and one OnStateChanged.
    ++m_pendingDataChanges;
    m_stateChangePending = true;
}

void CDesignerController::RaiseStateChanged()
{
    const HostEventDeferral deferral(*this);
    m_stateChangePending = true;
}

void CDesignerController::BeginDeferHostEvents()
{
    m_owner.Lock();
    ++m_deferralDepth;
}

void CDesignerController::EndDeferHostEvents() noexcept
{
    const ScopeExit unlock([this] { m_owner.Unlock(); });
    if (--m_deferralDepth > 0)
        return;
    // A destructor calls this, so nothing may leave it. What cannot be raised now, for want of memory, waits for the
    // end of the next deferral.
    bool stateChanged = std::exchange(m_stateChangePending, false);
    // Emptied before anything is raised, so changes made by a handler are counted afresh.
    int changes = std::exchange(m_pendingDataChanges, 0);
    try
    {
        for (; changes > 0; --changes)
            m_owner.RaiseDataChange();
        if (stateChanged)
            m_owner.OnStateChanged();
        stateChanged = false;
    }
    catch (...)
    {
        // The count drops only after a call succeeds: if the second of three throws, two are put
        // back.
        m_pendingDataChanges += changes;
        m_stateChangePending = m_stateChangePending || stateChanged;
    }
}
}
