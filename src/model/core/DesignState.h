// What the design keeps of its own between edits: the selection, the undo history, the serialiser, and the observers
// that follow the design.
#pragma once

#include <vector>

#include "engine/contract/EngineReport.h"
#include "model/core/HostEvents.h"
#include "model/core/Observer.h"
#include "model/core/SelectionList.h"
#include "model/core/UndoHistory.h"

namespace QVDesign
{
class DesignSite;

// One for each designer. It outlives every tree, and tells the designer through the listeners that it was given.
class CDesignState
{
public:
    CDesignState(DesignSite& site, HostEvents& host, HistoryListener& history, SelectionListener& selection);
    CDesignState(const CDesignState&) = delete;
    CDesignState& operator=(const CDesignState&) = delete;

    DesignSite& Site() const { return m_site; }
    HostEvents& Host() const { return m_host; }
    CSelectionList& Selection() { return m_selection; }
    const CSelectionList& Selection() const { return m_selection; }
    CUndoHistory& History() { return m_history; }
    const CUndoHistory& History() const { return m_history; }
    // Mementos and clipboard blocks serialise objects into this engine report of the design's own.
    const EngineReport& Serialiser();

    // The panes and some dialogs follow the design; objects announce what changed. An observer hears of the events of
    // one broadcast in a fixed order, and observers are told in the order in which they came.
    void AddObserver(CObserverBase& observer, DesignerEventMask events = kAllEvents);
    void RemoveObserver(CObserverBase& observer);
    void NotifyObservers(DesignerEventMask events, CDSObject* subject = nullptr);
    // The object that the running broadcast is about, if any.
    CDSObject* EventSubject() const { return m_eventSubject; }

    // For SilenceScope: no broadcast goes out while part of the tree is only half built.
    void BeginSilence() { ++m_silenceDepth; }
    void EndSilence() noexcept { --m_silenceDepth; }

private:
    // Each registration has a number of its own, greater than those before it.
    using RegistrationNumber = unsigned long long;
    struct ObserverRegistration
    {
        CObserverBase* Observer;
        DesignerEventMask Events;
        RegistrationNumber Number;
    };

    bool IsRegistered(RegistrationNumber number) const;

    DesignSite& m_site;
    HostEvents& m_host;
    CUndoHistory m_history;
    CSelectionList m_selection;
    EngineReport m_serialiser;

    std::vector<ObserverRegistration> m_observers; // In the order of their numbers.
    RegistrationNumber m_lastRegistration = 0;
    CDSObject* m_eventSubject = nullptr;
    int m_silenceDepth = 0;
};

// Drops all broadcasts while part of the tree is only half built. Whoever opens it broadcasts afterwards.
class [[nodiscard]] SilenceScope
{
public:
    explicit SilenceScope(CDesignState& design) : m_deferral(design.Host()), m_design(design) { design.BeginSilence(); }
    SilenceScope(const SilenceScope&) = delete;
    SilenceScope& operator=(const SilenceScope&) = delete;
    ~SilenceScope() { m_design.EndSilence(); }

private:
    HostEventDeferral m_deferral;
    CDesignState& m_design;
};
}
