// Visibility and loading, which are the same for every kind of descriptor.
#include "model/properties/PropertyBase.h"

#include <span>

#include "support/util/ResourceStrings.h"

namespace QVProperty
{
std::wstring CPropertyBase::GetDisplayName() const
{
    return LoadResString(DisplayNameId);
}

void CPropertyBase::ComputeVisibility(const ObjectList& selection)
{
    if (SingleSelectionOnly && selection.size() != 1)
        m_visibility = PropertyVisibility::NotApplicable;
    else if (VisibilityTest && !selection.empty())
        m_visibility = VisibilityTest(selection);
    else
        m_visibility = PropertyVisibility::Editable;

    // A collapsed group shows its children's values too, so they must not keep the answer for an earlier selection.
    for (CPropertyBase* child : Children)
        child->ComputeVisibility(selection);
}

PropertyVisibility CPropertyBase::GetVisibility() const
{
    const CPropertyBase* const group = OwningGroup ? OwningGroup : ParentGroup;
    return m_visibility == PropertyVisibility::Editable && group ? group->GetVisibility() : m_visibility;
}

void CPropertyBase::LoadFromSelection(const ObjectList& selection)
{
    if (GetVisibility() == PropertyVisibility::NotApplicable)
        return;

    Changed = false;
    Uniform = true;
    if (!selection.empty())
    {
        LoadFromObject(*selection.front());
        Uniform = std::ranges::all_of(std::span(selection).subspan(1),
                                      [&](CDSObject* object) { return EqualsObjectValue(*object); });
    }
    SpreadValueToChildren();
}
}
