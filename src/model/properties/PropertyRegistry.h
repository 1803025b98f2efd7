// The descriptors of every property of every class, built once for the process.
#pragma once

#include <memory>
#include <span>

#include "model/properties/PropertyBase.h"

namespace QVProperty
{
class CNormalGroupProperty;

// Filled by InitPropertyRegistry (inspector/property/PropertyTableList.h), which knows the tables of every folder.
void ClearPropertyRegistry();

// In the order in which the inspector lists them; the members of a group follow it.
std::span<const std::unique_ptr<CPropertyBase>> GetPropertyRegistry();

// The first property of that name that the object has; null when there is none.
CPropertyBase* FindProperty(const CDSObject& object, std::wstring_view name);

// For PropertyTable.
CPropertyBase& RegisterProperty(std::unique_ptr<CPropertyBase> property, const wchar_t* name, UINT nameId, UINT helpId,
                                DSClassId ownerClass, CNormalGroupProperty* group);
}
