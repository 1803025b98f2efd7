// Construction and conversion of VARIANT values.
#include "platform/com/Variant.h"

#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"

namespace QVPlatform
{
Variant::Variant(bool value) : Variant()
{
    vt = VT_BOOL;
    boolVal = ToVariantBool(value);
}

Variant::Variant(int value) : Variant()
{
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(double value) : Variant()
{
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(std::wstring_view value) : Variant()
{
    bstrVal = Bstr(value).Detach();
    vt = VT_BSTR;
}

Variant::Variant(IUnknown* value) : Variant()
{
    vt = VT_UNKNOWN;
    punkVal = ComPtr<IUnknown>(value).Detach();
}

Variant::Variant(IDispatch* value) : Variant()
{
    vt = VT_DISPATCH;
    pdispVal = ComPtr<IDispatch>(value).Detach();
}

Variant::Variant(const VARIANT& other) : Variant()
{
    ThrowIfFailed(VariantCopyInd(this, const_cast<VARIANT*>(&other)));
}

Variant& Variant::operator=(Variant other) noexcept
{
    std::swap<VARIANT>(*this, other);
    return *this;
}

VARIANT* Variant::Put()
{
    VariantClear(this);
    return this;
}

VARIANT Variant::Detach()
{
    return std::exchange<VARIANT>(*this, VARIANT{});
}

Variant Variant::ConvertedTo(VARTYPE type) const
{
    Variant result;
    ThrowIfFailed(VariantChangeType(&result, const_cast<Variant*>(this), 0, type));
    return result;
}

std::wstring Variant::AsText() const
{
    return vt == VT_BSTR ? std::wstring(ViewOf(bstrVal)) : ConvertedTo(VT_BSTR).AsText();
}
}
