// The base of every COM object: identity, reference count and the lock on the library.
#pragma once

#include <atomic>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/com/Module.h"

namespace QVPlatform
{
namespace Detail
{
template <typename... Candidates, typename Interface>
void* FindAmong(Interface* object, REFIID id)
{
    void* found = nullptr;
    const auto test = [&]<typename Candidate>(Candidate*) {
        if constexpr (std::is_base_of_v<Candidate, Interface>)
        {
            if (id == __uuidof(Candidate))
                found = static_cast<Candidate*>(object);
        }
    };
    (test(static_cast<Candidates*>(nullptr)), ...);
    return found;
}

template <typename Base>
void* FindIn(Base* object, REFIID id)
{
    // An interface also answers for those standard interfaces that it extends.
    if constexpr (requires { object->FindInterface(id); })
        return object->Base::FindInterface(id);
    else
        return FindAmong<Base, IUnknown, IDispatch, IPersist, ISequentialStream, IOleWindow, IOleInPlaceObject,
                         IOleInPlaceSite, IOleInPlaceUIWindow, IViewObject, IViewObject2, IProvideClassInfo>(object,
                                                                                                             id);
}
}

// A reusable implementation of some interfaces, without an identity of its own. Each base is an interface or another
// such implementation.
template <typename... Bases>
class Implements : public Bases...
{
public:
    // The interface without a new reference, or null. Override it to answer for further ids.
    virtual void* FindInterface(REFIID id) // NOLINT(modernize-use-override): it overrides only for some bases.
    {
        void* found = nullptr;
        (void)((found = Detail::FindIn<Bases>(this, id)) || ...);
        return found;
    }

protected:
    ~Implements() = default;
};

// Derive from it, naming interfaces and implementations of interfaces, and create the object with MakeCom.
template <typename... Bases>
class ComObject : private ModuleLock, public Implements<Bases...>
{
public:
    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = this->FindInterface(id);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
        {
            // A destructor may hand the object to others, who must not start a second destruction.
            m_references = std::numeric_limits<ULONG>::max() / 2;
            delete this;
        }
        return left;
    }

    IUnknown* Identity() { return static_cast<IUnknown*>(this->FindInterface(IID_IUnknown)); }

protected:
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> m_references = 1;
};

template <typename Object, typename... Arguments>
ComPtr<Object> MakeCom(Arguments&&... arguments)
{
    ComPtr<Object> object;
    *object.GetAddressOf() = new Object(std::forward<Arguments>(arguments)...);
    return object;
}
}
