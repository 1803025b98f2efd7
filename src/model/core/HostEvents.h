// The host's events about the design, and the scope that holds them back.
#pragma once

#include "Namespaces.h"

namespace QVDesign
{
// The host's InspectorChange, which waits for the end of the outermost HostEventDeferral, since a handler can destroy
// any object of the tree. The host's DataChange follows the history's steps, through its HistoryListener.
class HostEvents
{
public:
    virtual void RaiseStateChanged() = 0;
    virtual void BeginDeferHostEvents() = 0;
    virtual void EndDeferHostEvents() noexcept = 0;

protected:
    HostEvents() = default;
    HostEvents(const HostEvents&) = default;
    HostEvents& operator=(const HostEvents&) = default;
    ~HostEvents() = default;
};

// Holds back the host's events while an operation is using objects of the tree, which a handler could destroy.
// It keeps the control alive meanwhile.
class [[nodiscard]] HostEventDeferral
{
public:
    explicit HostEventDeferral(HostEvents& host) : m_host(host) { host.BeginDeferHostEvents(); }
    HostEventDeferral(const HostEventDeferral&) = delete;
    HostEventDeferral& operator=(const HostEventDeferral&) = delete;
    ~HostEventDeferral() { m_host.EndDeferHostEvents(); }

private:
    HostEvents& m_host;
};
}
