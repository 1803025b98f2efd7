// The kinds of descriptor that have child rows.
#pragma once

#include <array>
#include <memory>

#include "model/properties/PropertyKinds.h"

namespace QVProperty
{
// A heading over other descriptors of the registry. It stores nothing itself.
class CNormalGroupProperty final : public CPropertyBase
{
public:
    void LoadFromSelection(const ObjectList& selection) override;
    bool IsDefaultValue(CDSObject& object) const override;
    // The children's texts, joined by ";".
    std::wstring GetValueText(bool nativeUI) const override;
};

// Has one Boolean child for each bit. Only the bits that were edited are stored, so that the objects of a multiple
// selection keep the rest of their own.
class CBitsetProperty final : public CPropertyImpl<int>
{
public:
    int DefaultMask = 0;

    void Initialize(EnumTextTable items);
    // Holds a value of which every bit counts as edited.
    void SetAllBits(int value);

    void LoadFromObject(CDSObject& object) override;
    void StoreToObject(CDSObject& object) override;
    // As in "[Left,Top]".
    std::wstring GetValueText(bool nativeUI) const override;
    void SetValueFromText(std::wstring_view text) override;
    void GatherChildValues() override;
    void SpreadValueToChildren() override;

    class CChildProperty final : public CBooleanProperty
    {
    public:
        CChildProperty(CBitsetProperty& group, const EnumTextEntry& item);

        const int Mask;
    };

private:
    EnumTextTable m_items;
    std::vector<std::unique_ptr<CChildProperty>> m_bits;
    int m_editedBits = 0;
};

struct CFloatPair
{
    double First = 0;
    double Second = 0;

    bool operator==(const CFloatPair&) const = default;
};

// Has a child for each half. As with a bit set, only a half that was edited is stored.
class CFloatPairProperty final : public CPropertyImpl<CFloatPair>
{
public:
    CFloatPairProperty();

    void NameHalves(const wchar_t* first, UINT firstId, const wchar_t* second, UINT secondId);

    void LoadFromObject(CDSObject& object) override;
    void StoreToObject(CDSObject& object) override;
    // As in "1.00,2.50".
    std::wstring GetValueText(bool nativeUI) const override;
    void SetValueFromText(std::wstring_view text) override;
    void GatherChildValues() override;
    void SpreadValueToChildren() override;

private:
    struct Half
    {
        double CFloatPair::* Member;
        CFloatProperty Property;
        bool Edited = false;
    };

    std::array<Half, 2> m_halves{{{&CFloatPair::First}, {&CFloatPair::Second}}};
};
}
