// Sinks that record what a control tells its host.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/com/ConnectionPoints.h"

namespace QVTest
{
using namespace QVPlatform;

struct Event
{
    DISPID Id;
    std::vector<Variant> Arguments;
};

// Is connected to a dispinterface of the source while it lives.
class EventRecorder
{
public:
    EventRecorder(IUnknown* source, REFIID eventsId);

    int Count(DISPID id) const;
    // The ids since the last call, in order. It forgets the events.
    std::vector<DISPID> Take();
    // Lets go of the source early.
    void Disconnect() { m_connection.reset(); }

    std::vector<Event> Events;
    // Runs inside each event, as a host's handler would.
    std::function<void(const Event&)> Handler;

private:
    std::optional<Connection> m_connection;
};

// The same for the notices about persisted properties.
class PropertyRecorder
{
public:
    explicit PropertyRecorder(IUnknown* source);

    std::vector<DISPID> Requested;
    std::vector<DISPID> Changed;
    bool AllowEdits = true;
    // An edit of this one alone is refused.
    DISPID RefusedEdit = DISPID_UNKNOWN;

private:
    Connection m_connection;
};
}
