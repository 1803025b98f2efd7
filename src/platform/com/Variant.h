// The owner of a VARIANT, with the conversions that OLE Automation knows.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"

namespace QVPlatform
{
constexpr VARIANT_BOOL ToVariantBool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// Adds no data to VARIANT, so an array of these can be passed as an array of arguments.
class Variant : public VARIANT
{
public:
    Variant() : VARIANT{} {}
    Variant(bool value);
    Variant(int value);
    Variant(double value);
    Variant(std::wstring_view value);
    Variant(const std::wstring& value) : Variant(std::wstring_view(value)) {}
    Variant(const wchar_t* value) : Variant(std::wstring_view(value)) {}
    Variant(IUnknown* value);
    Variant(IDispatch* value);
    explicit Variant(const VARIANT& other);
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant() { VariantClear(this); }

    // Clears the value and gives the place for an out-parameter.
    VARIANT* Put();
    [[nodiscard]] VARIANT Detach();

    // These throw when the value cannot be converted.
    Variant ConvertedTo(VARTYPE type) const;
    bool AsBool() const { return ConvertedTo(VT_BOOL).boolVal != VARIANT_FALSE; }
    int AsInt() const { return ConvertedTo(VT_I4).lVal; }
    double AsDouble() const { return ConvertedTo(VT_R8).dblVal; }
    std::wstring AsText() const;

    // Null when the value is no object with that interface.
    template <typename Interface>
    ComPtr<Interface> AsObject() const
    {
        return TryQuery<Interface>(vt == VT_UNKNOWN || vt == VT_DISPATCH ? punkVal : nullptr);
    }
};
}
