// IDispatch without a type library: the engine's objects learn their members from the schema.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

namespace QVEngine
{
// One call from a host.
struct Invocation
{
    // In the order in which the host wrote them.
    std::vector<Variant> Arguments;
    // Present when the call is an assignment.
    std::optional<Variant> Assigned;

    // Throws unless the call is no assignment and has that many arguments.
    void ExpectCall(size_t argumentCount) const;
    // The same for a call that may be an assignment.
    void ExpectArguments(size_t count) const;
};

class Scriptable : public Implements<IDispatch, ISupportErrorInfo>
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) override;

protected:
    ~Scriptable() = default;

    // Names compare without regard to case. DISPID_UNKNOWN for one that the object lacks.
    virtual DISPID IdOf(std::wstring_view name) const = 0;
    virtual Variant Run(DISPID id, const Invocation& call) = 0;
};

// The id of a name in a fixed list whose ids count up from the first.
DISPID IdInList(std::wstring_view name, std::initializer_list<const wchar_t*> names, DISPID first);

// An object as a value that hosts and the designer alike can use; empty for none.
Variant ToDispatchValue(IUnknown* object);
}
