// Holds the descriptors that the tables of all classes register.
#include "model/properties/PropertyRegistry.h"

#include "model/properties/PropertyRow.h"
#include "resources/strings/Common.h"
#include "support/util/QVException.h"

namespace QVProperty
{
namespace
{
// Made on first use, because the library's entry point can run before this file's initialisers.
std::vector<std::unique_ptr<CPropertyBase>>& Registry()
{
    static std::vector<std::unique_ptr<CPropertyBase>> registry;
    return registry;
}
}

void ClearPropertyRegistry()
{
    // Destroys the descriptors, so every pointer, row or span obtained earlier is invalid
    // afterwards.
    Registry().clear();
}

std::span<const std::unique_ptr<CPropertyBase>> GetPropertyRegistry()
{
    return Registry();
}

CPropertyBase* FindProperty(const CDSObject& object, std::wstring_view name)
{
    // Properties of base classes match too, so registration order decides when a class and its
    // base use the same name. The name must match exactly, including case.
    const auto found = std::ranges::find_if(Registry(), [&](const auto& property) {
        return property->Name == name && object.IsKindOf(property->OwnerClass);
    });
    return found == Registry().end() ? nullptr : found->get();
}

CPropertyBase& RegisterProperty(std::unique_ptr<CPropertyBase> property, const wchar_t* name, UINT nameId, UINT helpId,
                                DSClassId ownerClass, CNormalGroupProperty* group)
{
    property->Name = name;
    property->DisplayNameId = nameId;
    property->DescriptionId = helpId;
    property->OwnerClass = ownerClass;
    // Flags and category are copied now, so a group needs its own set before its members are
    // registered; later changes do not reach them.
    property->Refresh = group ? group->Refresh : kRefreshRepaint;
    if (group)
    {
        property->Category = group->Category;
        property->ParentGroup = group;
        // The raw pointer stays valid after the move below, because only ownership moves and the
        // descriptor keeps its address, even when the vector grows.
        group->Children.push_back(property.get());
    }
    return *Registry().emplace_back(std::move(property));
}

void RefuseValue(UINT messageId)
{
    throw CQVException(messageId != 0 ? messageId : IDS_INVALID_VALUE);
}
}
