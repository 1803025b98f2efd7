// The COM objects behind the recorders.
#include "kit/Events.h"

#include <algorithm>

#include "platform/com/DispatchSink.h"

namespace QVTest
{
namespace
{
// Records what a source reports through its connection points, so that a test can look at it
// afterwards. Each recorder makes a sink and hands it to a connection. The sink keeps only a
// reference to its recorder and writes into the recorder's public lists, so the recorder must stay
// at its address while it is connected.
class EventSink final : public ComObject<DispatchSink>
{
public:
    EventSink(EventRecorder& recorder, REFIID id) : m_recorder(recorder), m_id(id) {}

    // The events interface is a dispinterface, so a query for its own id is answered with the
    // sink's IDispatch; other ids pass through unchanged.
    void* FindInterface(REFIID id) override { return ComObject::FindInterface(id == m_id ? IID_IDispatch : id); }

private:
    Variant OnInvoke(DISPID member, const std::vector<Variant>& arguments) override
    {
        m_recorder.Events.push_back({member, arguments});
        // The handler is copied, so it may replace or clear Handler while it runs. The event is
        // already in Events by then, and the handler gets its own copy, which stays valid if it
        // calls Take().
        if (const auto handler = m_recorder.Handler)
            handler({member, arguments});
        return {};
    }

    EventRecorder& m_recorder;
    IID m_id;
};

class PropertySink final : public ComObject<IPropertyNotifySink>
{
public:
    explicit PropertySink(PropertyRecorder& recorder) : m_recorder(recorder) {}

    STDMETHODIMP OnChanged(DISPID property) override
    {
        m_recorder.Changed.push_back(property);
        return S_OK;
    }

    STDMETHODIMP OnRequestEdit(DISPID property) override
    {
        m_recorder.Requested.push_back(property);
        // S_FALSE refuses the edit. The request has been recorded by then, so refused edits show
        // up in Requested too.
        return m_recorder.AllowEdits && property != m_recorder.RefusedEdit ? S_OK : S_FALSE;
    }

private:
    PropertyRecorder& m_recorder;
};
}

// The connection is the last member: the lists exist before the first event can arrive, and the
// connection goes before they do.
EventRecorder::EventRecorder(IUnknown* source, REFIID eventsId)
    : m_connection(std::in_place, source, eventsId, MakeCom<EventSink>(*this, eventsId).Get())
{
}

int EventRecorder::Count(DISPID id) const
{
    return static_cast<int>(std::ranges::count(Events, id, &Event::Id));
}

std::vector<DISPID> EventRecorder::Take()
{
    std::vector<DISPID> ids;
    // The exchange empties Events before the loop, which runs over the old list. A second call
    // without new events returns nothing.
    for (const Event& event : std::exchange(Events, {}))
        ids.push_back(event.Id);
    return ids;
}

PropertyRecorder::PropertyRecorder(IUnknown* source)
    : m_connection(source, IID_IPropertyNotifySink, MakeCom<PropertySink>(*this).Get())
{
}
}
