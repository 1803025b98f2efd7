// The controller's life, its broadcasts and the events for the host.
#include "designer/controller/DesignerController.h"

#include <algorithm>
#include <exception>

#include "designer/clipboard/CopyCutPasteManager.h"
#include "designer/quickedit/QuickEditor.h"
#include "designer/states/LayoutStates.h"
#include "designer/window/DesignerWnd.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
namespace
{
// In the order in which an observer hears of the events of one broadcast.
constexpr std::pair<DesignerEventMask, void (CObserverBase::*)()> kHandlers[] = {
    {kEventSelectionChanged, &CObserverBase::OnSelectionChanged},
    {kEventValuesChanged, &CObserverBase::OnValuesChanged},
    {kEventObjectsModified, &CObserverBase::OnObjectsModified},
    {kEventGeometryChanged, &CObserverBase::OnGeometryChanged},
    {kEventReportReloaded, &CObserverBase::OnReportReloaded},
    {kEventObjectListChanged, &CObserverBase::OnObjectListChanged},
    {kEventObjectRenamed, &CObserverBase::OnObjectRenamed},
};
}

CDesignerController::CDesignerController(CDesignerWnd& owner)
    : m_owner(owner),
      m_history(owner),
      m_selection(owner),
      m_clipboard(std::make_unique<CCopyCutPasteManager>(owner)),
      m_states(std::make_unique<LayoutStates>(owner)),
      m_currentState(&m_states->Usual)
{
}

CDesignerController::~CDesignerController() = default;

const EngineReport& CDesignerController::Serialiser()
{
    if (!m_serialiser)
        m_serialiser = EngineReport::Create().CreateSerializer();
    return m_serialiser;
}

void CDesignerController::ForgetTree()
{
    ReleaseMouse();
    DiscardQuickEditor(m_owner);
    SetCurrentState(m_states->Usual);
    m_selection.Clear();
}

void CDesignerController::Reset()
{
    ReleaseMouse();
    SetCurrentState(m_states->Usual);
    m_selection.SelectReport();
}

void CDesignerController::AddObserver(CObserverBase& observer, DesignerEventMask events)
{
    m_observers.push_back({&observer, events, m_lastRegistration + 1});
    ++m_lastRegistration;
}

void CDesignerController::RemoveObserver(CObserverBase& observer)
{
    if (const auto found = std::ranges::find(m_observers, &observer, &ObserverRegistration::Observer);
        found != m_observers.end())
        m_observers.erase(found);
}

bool CDesignerController::IsRegistered(RegistrationNumber number) const
{
    return std::ranges::binary_search(m_observers, number, {}, &ObserverRegistration::Number);
}

void CDesignerController::NotifyObservers(DesignerEventMask events, CDSObject* subject)
{
    if (m_silenceDepth > 0)
        return;
    const HostEventDeferral deferral(*this);
    const ScopedValue currentSubject(m_eventSubject, subject);

    // An observer may come or go during the broadcast. The registrations keep the order of their numbers, so the
    // broadcast finds each next one by its number, and needs no copy of them, nor memory, to reach every registration
    // that was there when it began. A handler that fails keeps no other from being told; once all have been, the
    // first failure goes on to the caller.
    const RegistrationNumber last = m_lastRegistration;
    std::exception_ptr failure;
    for (RegistrationNumber told = 0;;)
    {
        const auto next = std::ranges::upper_bound(m_observers, told, {}, &ObserverRegistration::Number);
        if (next == m_observers.end() || next->Number > last)
            break;
        const ObserverRegistration registration = *next;
        told = registration.Number;
        for (const auto& [event, handler] : kHandlers)
        {
            if ((events & registration.Events & event) == 0 || !IsRegistered(registration.Number))
                continue;
            try
            {
                (registration.Observer->*handler)();
            }
            catch (...)
            {
                if (!failure)
                    failure = std::current_exception();
            }
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void CDesignerController::RaiseDataChange()
{
    const HostEventDeferral deferral(*this);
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
        m_pendingDataChanges += changes;
        m_stateChangePending = m_stateChangePending || stateChanged;
    }
}
}
