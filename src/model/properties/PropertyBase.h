// A descriptor describes one property of a class, and holds its value while an inspector shows it for a selection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/core/DSObject.h"
#include "model/properties/RefreshFlags.h"
#include "resources/qvdes6.h"

namespace QVProperty
{
enum class PropertyVisibility
{
    Editable,
    ReadOnly,      // The name is grey.
    NotApplicable, // The name is grey and there is no value; the row stays in the list.
};

using PropertyVisibilityFn = std::function<PropertyVisibility(const ObjectList& selection)>;
using PropertySelectionHookFn = std::function<void(const ObjectList& selection)>;
using PropertyIsDefaultFn = std::function<bool(CDSObject&)>;

// The descriptors of the registry are shared by every inspector of the process; one at a time edits through them.
class CPropertyBase
{
public:
    CPropertyBase() = default;
    CPropertyBase(const CPropertyBase&) = delete;
    CPropertyBase& operator=(const CPropertyBase&) = delete;
    virtual ~CPropertyBase() = default;

    const wchar_t* Name = L""; // Equal to the engine's name for the property.
    UINT DisplayNameId = 0;
    UINT DescriptionId = 0;
    DSClassId OwnerClass = ClassId::Object; // The property applies to this class and to those below it.
    std::vector<DSClassId> ExcludedClasses; // Those for which the host has hidden it.
    QVPropertyCategory Category = qvpcMisc;
    PropertyRefreshFlags Refresh = kRefreshNone;
    bool SingleSelectionOnly = false;
    bool RelayoutsContainer = false; // A change is followed by the object's RecalcLayout.
    PropertyVisibilityFn VisibilityTest;
    PropertyIsDefaultFn IsDefaultTest;
    PropertySelectionHookFn BeforeHook;
    PropertySelectionHookFn AfterHook;

    CPropertyBase* OwningGroup = nullptr; // The bit set or pair of which this is one bit or half.
    CPropertyBase* ParentGroup = nullptr; // The plain group under which this is listed.
    std::vector<CPropertyBase*> Children;

    bool Changed = false; // The held value was edited and has yet to be stored.
    bool Uniform = true;  // Every selected object has the held value.
    bool Expanded = false;

    std::wstring GetDisplayName() const;
    std::wstring GetName(bool nativeUI) const { return nativeUI ? GetDisplayName() : Name; }

    void ComputeVisibility(const ObjectList& selection);
    // As last computed; an editable child is as its group is.
    PropertyVisibility GetVisibility() const;

    // Takes the first object's value and finds out whether the others share it.
    virtual void LoadFromSelection(const ObjectList& selection);
    virtual void LoadFromObject(CDSObject&) {}
    virtual bool EqualsObjectValue(CDSObject&) const { return false; }
    // Gives the object the held value and records that for undo. A refusal throws and changes nothing.
    virtual void StoreToObject(CDSObject&) {}
    virtual bool IsDefaultValue(CDSObject& object) const { return IsDefaultTest && IsDefaultTest(object); }

    virtual std::wstring GetValueText(bool nativeUI) const = 0;
    // Holds the value that a typed text stands for. Throws for a text that stands for none.
    virtual void SetValueFromText(std::wstring_view) {}

    // Folds the changed children of a bit set or pair into its value, and hands the value out to them.
    virtual void GatherChildValues() {}
    virtual void SpreadValueToChildren() {}

private:
    PropertyVisibility m_visibility = PropertyVisibility::Editable;
};
}
