// Holding the design's state, and its broadcasts.
#include "model/core/DesignState.h"

#include <algorithm>
#include <exception>
#include <utility>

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

CDesignState::CDesignState(DesignSite& site, HostEvents& host, HistoryListener& history, SelectionListener& selection)
    : m_site(site), m_host(host), m_history(*this, history), m_selection(*this, selection)
{
}

const EngineReport& CDesignState::Serialiser()
{
    if (!m_serialiser)
        m_serialiser = EngineReport::Create().CreateSerializer();
    return m_serialiser;
}

void CDesignState::AddObserver(CObserverBase& observer, DesignerEventMask events)
{
    m_observers.push_back({&observer, events, m_lastRegistration + 1});
    ++m_lastRegistration;
}

void CDesignState::RemoveObserver(CObserverBase& observer)
{
    if (const auto found = std::ranges::find(m_observers, &observer, &ObserverRegistration::Observer);
        found != m_observers.end())
        m_observers.erase(found);
}

bool CDesignState::IsRegistered(RegistrationNumber number) const
{
    return std::ranges::binary_search(m_observers, number, {}, &ObserverRegistration::Number);
}

void CDesignState::NotifyObservers(DesignerEventMask events, CDSObject* subject)
{
    if (m_silenceDepth > 0)
        return;
    const HostEventDeferral deferral(m_host);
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
}
