// Late-bound calls on an object, by name or by dispatch id, as a script would make them.
#pragma once

#include <string>
#include <vector>

#include "platform/com/Variant.h"

namespace QVPlatform
{
// Every operation throws on failure, with the object's own description of it when there is one.
class Automation
{
public:
    explicit Automation(IUnknown* object);

    DISPID IdOf(std::wstring name) const;

    Variant Get(DISPID member) const { return Invoke(member, DISPATCH_PROPERTYGET, {}); }
    Variant Get(const std::wstring& name) const { return Get(IdOf(name)); }
    void Put(DISPID member, const Variant& value) const { Invoke(member, DISPATCH_PROPERTYPUT, {value}); }
    void Put(const std::wstring& name, const Variant& value) const { Put(IdOf(name), value); }
    Variant Call(const std::wstring& name, std::vector<Variant> arguments = {}) const;

    // The object that a property holds.
    Automation Child(const std::wstring& name) const { return Automation(Get(name).AsObject<IUnknown>().Get()); }

private:
    Variant Invoke(DISPID member, WORD kind, std::vector<Variant> arguments) const;

    ComPtr<IDispatch> m_object;
};
}
