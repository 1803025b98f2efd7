// Plain groups, bit sets and number pairs.
#include "model/properties/GroupProperties.h"

#include "resources/strings/Messages.h"
#include "support/util/QVException.h"
#include "support/util/Strings.h"

namespace QVProperty
{
// Implements the descriptors with child rows: plain groups that pass work on to their children,
// and bit sets and number pairs whose children each edit a part of one value. Loading reads the
// first object's value, clears the edit marks and spreads the value to the children. Edited
// children are gathered back into the value, which marks their parts as edited, and storing merges
// just those parts into each object. Gathering must therefore come before storing. A plain group
// that does not apply leaves its children unloaded.
void CNormalGroupProperty::LoadFromSelection(const ObjectList& selection)
{
    if (GetVisibility() == PropertyVisibility::NotApplicable)
        return;
    for (CPropertyBase* child : Children)
        child->LoadFromSelection(selection);
}

bool CNormalGroupProperty::IsDefaultValue(CDSObject& object) const
{
    // A group without children counts as default.
    return std::ranges::all_of(Children, [&](const CPropertyBase* child) { return child->IsDefaultValue(object); });
}

std::wstring CNormalGroupProperty::GetValueText(bool nativeUI) const
{
    std::wstring text;
    for (const CPropertyBase* child : Children)
    {
        // The separator is written even for a child that is left out, so the positions stay fixed:
        // "1;;3" when the second has nothing to show.
        if (child != Children.front())
            text += L';';
        // A child that shows no value of its own must not show one of another object here.
        if (child->Uniform && child->GetVisibility() != PropertyVisibility::NotApplicable)
            text += child->GetValueText(nativeUI);
    }
    return text;
}

CBitsetProperty::CChildProperty::CChildProperty(CBitsetProperty& group, const EnumTextEntry& item) : Mask(item.Value)
{
    Name = item.Name;
    DisplayNameId = item.TextId;
    OwningGroup = &group;
    // The test ignores the object and judges the held bit. The group's default mask is read at
    // each call, so it may be set after Initialize.
    IsDefaultTest = [this, &group](CDSObject&) { return Value == ((group.DefaultMask & Mask) != 0); };
}

void CBitsetProperty::Initialize(EnumTextTable items)
{
    m_items = std::move(items);
    // Children keeps bare pointers, which stay valid as m_bits grows because each bit is allocated
    // on its own. A second call would append further rows.
    for (const EnumTextEntry& item : m_items)
        Children.push_back(m_bits.emplace_back(std::make_unique<CChildProperty>(*this, item)).get());
}

void CBitsetProperty::SetAllBits(int value)
{
    Value = value;
    // Only bits that have a child are marked; others in the value are not stored.
    for (const auto& bit : m_bits)
        m_editedBits |= bit->Mask;
    SpreadValueToChildren();
}

void CBitsetProperty::LoadFromObject(CDSObject& object)
{
    CPropertyImpl::LoadFromObject(object);
    m_editedBits = 0;
}

void CBitsetProperty::StoreToObject(CDSObject& object)
{
    // The unedited bits come from the object itself, not from the held value, which was the first
    // object's. With 10 in the object, 5 held and only bit 2 edited, the result is 8 | 0 = 8.
    SetOn(object, (Getter(object) & ~m_editedBits) | (Value & m_editedBits));
}

std::wstring CBitsetProperty::GetValueText(bool nativeUI) const
{
    std::wstring names;
    for (const EnumTextEntry& item : m_items)
    {
        // An item of value 0 is never listed, and without any bits the text is "[]".
        if (Value & item.Value)
            names += (names.empty() ? L"" : L",") + CEnumProperty::TextOf(item, nativeUI);
    }
    return L'[' + names + L']';
}

void CBitsetProperty::SetValueFromText(std::wstring_view text)
{
    std::wstring typed = TrimWhiteSpace(text);
    if (typed.ends_with(L']'))
        typed.pop_back();

    int value = 0;
    // The brackets are optional, and each part may be a display text or a name. An unknown part
    // throws before SetAllBits, so the held value stays.
    for (const std::wstring& part : SplitByDelimiters(typed.substr(typed.starts_with(L'[') ? 1 : 0), L",;，"))
    {
        std::optional<int> bit = FindEnumValueByText(part, m_items);
        if (!bit)
            bit = FindEnumValueByName(part, m_items);
        if (!bit)
            throw CQVException(IDS_INVALID_SET_ITEM, typed);
        value |= *bit;
    }
    SetAllBits(value);
}

void CBitsetProperty::GatherChildValues()
{
    for (const auto& bit : m_bits)
    {
        // Taking the flag down as it is read makes each edit count once.
        if (!std::exchange(bit->Changed, false))
            continue;
        // Clearing the bit of mask 4 in a value of 5 leaves 1, and only that bit is marked for
        // storing.
        Value = bit->Value ? Value | bit->Mask : Value & ~bit->Mask;
        m_editedBits |= bit->Mask;
        Changed = true;
    }
}

void CBitsetProperty::SpreadValueToChildren()
{
    for (const auto& bit : m_bits)
    {
        bit->Value = (Value & bit->Mask) != 0;
        // Uniformity is known for the whole value only, so a difference in one bit marks every bit
        // as mixed.
        bit->Uniform = Uniform;
        bit->Changed = false;
    }
}

CFloatPairProperty::CFloatPairProperty()
{
    for (Half& half : m_halves)
    {
        half.Property.OwningGroup = this;
        Children.push_back(&half.Property);
    }
}

void CFloatPairProperty::NameHalves(const wchar_t* first, UINT firstId, const wchar_t* second, UINT secondId)
{
    // Only the pointers are kept, so the names must live as long as the descriptor; literals do.
    m_halves[0].Property.Name = first;
    m_halves[0].Property.DisplayNameId = firstId;
    m_halves[1].Property.Name = second;
    m_halves[1].Property.DisplayNameId = secondId;
}

void CFloatPairProperty::LoadFromObject(CDSObject& object)
{
    CPropertyImpl::LoadFromObject(object);
    for (Half& half : m_halves)
        half.Edited = false;
}

void CFloatPairProperty::StoreToObject(CDSObject& object)
{
    // Starts from the object's own pair: with (3, 4) in the object and only the second half edited
    // to 2.5, it stores (3, 2.5).
    CFloatPair pair = Getter(object);
    for (const Half& half : m_halves)
    {
        if (half.Edited)
            pair.*half.Member = Value.*half.Member;
    }
    SetOn(object, pair);
}

std::wstring CFloatPairProperty::GetValueText(bool) const
{
    return CFloatProperty::TextOf(Value.First) + L',' + CFloatProperty::TextOf(Value.Second);
}

void CFloatPairProperty::SetValueFromText(std::wstring_view text)
{
    const size_t comma = text.find(L',');
    if (comma == text.npos)
        throw CQVException(IDS_INVALID_NUMBER_PAIR, TrimWhiteSpace(text));
    // Both halves are parsed before the assignment, so a failure in either leaves the held pair
    // alone.
    Value = {CFloatProperty::Parse(text.substr(0, comma)), CFloatProperty::Parse(text.substr(comma + 1))};
    for (Half& half : m_halves)
        half.Edited = true;
    SpreadValueToChildren();
}

void CFloatPairProperty::GatherChildValues()
{
    for (Half& half : m_halves)
    {
        // As with the bits, an edit is taken over once, and the other half stays unmarked.
        if (!std::exchange(half.Property.Changed, false))
            continue;
        Value.*half.Member = half.Property.Value;
        half.Edited = true;
        Changed = true;
    }
}

void CFloatPairProperty::SpreadValueToChildren()
{
    for (Half& half : m_halves)
    {
        // Resetting Changed keeps a value that was merely handed out from being gathered as an
        // edit.
        half.Property.Value = Value.*half.Member;
        half.Property.Uniform = Uniform;
        half.Property.Changed = false;
    }
}
}
