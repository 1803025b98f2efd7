// The kinds of descriptor that hold one value: how each shows it and reads it from a text.
#pragma once

#include <optional>

#include "engine/contract/EnginePicture.h"
#include "model/properties/PropertyImpl.h"
#include "support/vocabulary/EnumText.h"

namespace QVProperty
{
class CBooleanProperty : public CPropertyImpl<bool>
{
public:
    static std::wstring TextOf(bool value, bool nativeUI);
    std::wstring GetValueText(bool nativeUI) const override { return TextOf(Value, nativeUI); }
};

class CEnumProperty final : public CPropertyImpl<int>
{
public:
    EnumTextTable Entries;

    static std::wstring TextOf(const EnumTextEntry& entry, bool nativeUI);
    // Empty for a value that no entry has.
    std::wstring GetValueText(bool nativeUI) const override;
};

// Numbers are read as far as the text is one: "12abc" is 12 and "abc" is 0. Only an overflow is refused.
class CIntegerProperty final : public CPropertyImpl<int>
{
public:
    std::wstring GetValueText(bool) const override { return std::to_wstring(Value); }
    void SetValueFromText(std::wstring_view text) override;
};

class CFloatProperty final : public CPropertyImpl<double>
{
public:
    static std::wstring TextOf(double value);
    static double Parse(std::wstring_view text);
    std::wstring GetValueText(bool) const override { return TextOf(Value); }
    void SetValueFromText(std::wstring_view text) override { Value = Parse(text); }
};

// Has no text: the value is drawn as a swatch with its name.
class CColorProperty final : public CPropertyImpl<COLORREF>
{
public:
    std::wstring GetValueText(bool) const override { return {}; }
    void SetValueFromText(std::wstring_view text) override;
};

// A LOGFONTW that compares by what a report's font can hold.
struct LogFont : LOGFONTW
{
    bool operator==(const LogFont& other) const;
};

class CFontProperty final : public CPropertyImpl<LogFont>
{
public:
    // As in "Arial(10.5),Bold,Italic".
    std::wstring GetValueText(bool nativeUI) const override;
};

// An empty text always counts as the default. Typed text is trimmed.
class CStringPropertyBase : public CPropertyImpl<std::wstring>
{
public:
    std::wstring GetValueText(bool) const override { return Value; }
    void SetValueFromText(std::wstring_view text) override;
    bool IsDefaultValue(CDSObject& object) const override;
};

class CStringProperty final : public CStringPropertyBase
{
public:
    void SetValueFromText(std::wstring_view text) override;
};

using ListFillFn = std::function<std::vector<std::wstring>(const ObjectList& selection)>;

// A text that is typed or picked from a list.
class CListStringProperty : public CStringPropertyBase
{
public:
    ListFillFn FillList;
    bool Sorted = false;
};

// What picking an item of an extended list led to.
struct ListChoice
{
    bool Handled = false;             // When false the item is an ordinary one, whose text becomes the value.
    std::optional<std::wstring> Text; // The value to store for a handled item; none keeps the held one.
};

// A list whose first item can be a command. Its other items are sorted only when the row says so.
class CListStringExProperty final : public CListStringProperty
{
public:
    std::function<ListChoice(const ObjectList& selection, int index, const std::wstring& heldText)> OnSelect;
};

// A text with a button that opens a dialog. Typed text is taken as it stands.
class CCommandStringProperty final : public CStringPropertyBase
{
public:
    // Answers the new text, or none when there is nothing to store.
    std::function<std::optional<std::wstring>(const ObjectList& selection, const std::wstring& heldText)> Edit;

    void SetValueFromText(std::wstring_view text) override { Value = text; }
};

// The names of several objects, joined by ";".
class CMultiObjRelProperty final : public CStringPropertyBase
{
public:
    std::function<ObjectList(const ObjectList& selection)> Candidates;
};

class CPictureProperty final : public CPropertyImpl<EnginePicture>
{
public:
    std::wstring GetValueText(bool) const override;
    bool IsDefaultValue(CDSObject&) const override { return !Value; }
};

// Holds RTF.
class CRichTextProperty final : public CPropertyImpl<std::wstring>
{
public:
    std::wstring GetValueText(bool) const override { return {}; }
};

// A list of objects, edited in the collection dialog. An operation that is not given is not offered.
class CCollectionProperty final : public CPropertyBase
{
public:
    std::function<ObjectList(CDSObject& owner)> Items;
    // Answers the new item, or null.
    std::function<CDSObject*(CDSObject& owner)> Add;
    std::function<void(CDSObject& owner, CDSObject& item)> Remove;
    std::function<void(CDSObject& item, int index)> Move;

    std::wstring GetValueText(bool nativeUI) const override { return L'(' + GetName(nativeUI) + L')'; }
};

// Only a button, which runs a dialog that records and stores by itself.
class CCustomProperty final : public CPropertyBase
{
public:
    std::function<void(CDSObject&)> Edit;

    std::wstring GetValueText(bool) const override { return L'(' + GetDisplayName() + L')'; }
};
}
