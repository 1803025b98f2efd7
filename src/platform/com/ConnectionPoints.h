// Outgoing interfaces: the points of an object to which hosts connect their sinks, and a host's end of a connection.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

namespace QVPlatform
{
class ConnectionPoint;

// Name it among the bases of a ComObject, and give the object a ConnectionPoint member for each outgoing interface.
class ConnectionPointContainer : public Implements<IConnectionPointContainer>
{
public:
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID id, IConnectionPoint** point) override;

private:
    friend ConnectionPoint;
    std::vector<ConnectionPoint*> m_points;
};

// Has an identity of its own but shares the reference count of its container.
class ConnectionPoint final : public IConnectionPoint
{
public:
    ConnectionPoint(ConnectionPointContainer& container, REFIID id);
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    // Calls a method of a dispinterface on every sink in turn and answers the last one's result. A sink may release
    // the container, so the caller holds a reference if it has more to do afterwards.
    HRESULT Fire(DISPID event, std::vector<Variant> arguments = {});

    // Visits the sinks that are connected now and still are when their turn comes. Each is the outgoing interface.
    void ForEachSink(const std::function<void(IUnknown* sink)>& visit);

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return m_container.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_container.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* id) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    friend ConnectionPointContainer;
    IConnectionPointContainer& m_container;
    IID m_id;
    std::map<DWORD, ComPtr<IUnknown>> m_sinks;
    DWORD m_lastCookie = 0;
};

// Keeps a sink connected to an object while it lives. Throws when it cannot connect.
class [[nodiscard]] Connection
{
public:
    Connection(IUnknown* source, REFIID id, IUnknown* sink);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { m_point->Unadvise(m_cookie); }

private:
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};
}
