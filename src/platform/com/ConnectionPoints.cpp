// Connecting sinks and calling them, safely against sinks that connect, disconnect or release during the call.
#include "platform/com/ConnectionPoints.h"

#include "platform/com/Enumerator.h"

namespace QVPlatform
{
STDMETHODIMP ConnectionPointContainer::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    using Point = ComPtr<IConnectionPoint>;
    return ComAnswer(points, [this] {
        const auto share = [](const Point& point) { return Point(point).Detach(); };
        return MakeCom<Enumerator<IEnumConnectionPoints, IConnectionPoint*, Point>>(
                   std::vector<Point>(m_points.begin(), m_points.end()), share)
            .Detach();
    });
}

STDMETHODIMP ConnectionPointContainer::FindConnectionPoint(REFIID id, IConnectionPoint** point)
{
    return ComAnswer(point, [&] {
        const auto found = std::ranges::find(m_points, id, &ConnectionPoint::m_id);
        if (found == m_points.end())
            throw HResultError(CONNECT_E_NOCONNECTION);
        return ComPtr<IConnectionPoint>(*found).Detach();
    });
}

ConnectionPoint::ConnectionPoint(ConnectionPointContainer& container, REFIID id) : m_container(container), m_id(id)
{
    container.m_points.push_back(this);
}

HRESULT ConnectionPoint::Fire(DISPID event, std::vector<Variant> arguments)
{
    std::ranges::reverse(arguments);
    HRESULT status = S_OK;
    ForEachSink([&](IUnknown* sink) {
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        Variant result;
        status = static_cast<IDispatch*>(sink)->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                                       &parameters, result.Put(), nullptr, nullptr);
    });
    return status;
}

void ConnectionPoint::ForEachSink(const std::function<void(IUnknown* sink)>& visit)
{
    if (m_sinks.empty())
        return;
    const ComPtr<IConnectionPoint> self(this);
    for (const auto& [cookie, sink] : std::map(m_sinks))
    {
        if (m_sinks.contains(cookie))
            visit(sink.Get());
    }
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = id == IID_IUnknown || id == IID_IConnectionPoint ? ComPtr<IConnectionPoint>(this).Detach() : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* id)
{
    return ComAnswer(id, [this] { return m_id; });
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    return ComAnswer(container, [this] { return ComPtr<IConnectionPointContainer>(&m_container).Detach(); });
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    return ComAnswer(cookie, [&] {
        if (!sink)
            throw HResultError(E_POINTER);
        ComPtr<IUnknown> outgoing;
        if (FAILED(sink->QueryInterface(m_id, reinterpret_cast<void**>(outgoing.GetAddressOf()))))
            throw HResultError(CONNECT_E_CANNOTCONNECT);
        m_sinks[++m_lastCookie] = outgoing;
        return m_lastCookie;
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie)
{
    // Taken out first and released afterwards, because the sink's destructor may call back.
    const auto removed = m_sinks.extract(cookie);
    return removed ? S_OK : CONNECT_E_NOCONNECTION;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    using Sink = std::pair<DWORD, ComPtr<IUnknown>>;
    return ComAnswer(connections, [this] {
        const auto share = [](const Sink& sink) {
            return CONNECTDATA{ComPtr<IUnknown>(sink.second).Detach(), sink.first};
        };
        return MakeCom<Enumerator<IEnumConnections, CONNECTDATA, Sink>>(
                   std::vector<Sink>(m_sinks.begin(), m_sinks.end()), share)
            .Detach();
    });
}

Connection::Connection(IUnknown* source, REFIID id, IUnknown* sink)
{
    const auto container = TryQuery<IConnectionPointContainer>(source);
    ThrowIfFailed(container ? container->FindConnectionPoint(id, &m_point) : E_NOINTERFACE);
    ThrowIfFailed(m_point->Advise(sink, &m_cookie));
}
}
