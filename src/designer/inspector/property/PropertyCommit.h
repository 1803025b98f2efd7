// The way from an edited value into the selected objects, and the dialog that reports a refusal.
#pragma once

#include "model/properties/PropertyBase.h"

namespace QVProperty
{
using ObjectRefs = std::vector<ObjectRef<CDSObject>>;

// Those that still exist, in their order.
ObjectList LiveObjects(const ObjectRefs& objects);

// Has `assign` put a value into the descriptor, and stores it in all the objects as one undo step. A bit or a half
// is stored through its group. A refusal throws; the objects before the refusing one keep the new value. Any other
// failure throws with every object as it was.
void ApplyPropertyToObjects(CPropertyBase& property, const ObjectRefs& objects, const std::function<void()>& assign);

// True while that runs. No descriptor may be loaded meanwhile.
bool IsApplyingProperty();

// Answers IDOK when the user wants to correct the value, and IDCANCEL to give it up.
int ShowPropertyErrorMessage(const std::wstring& message);
}
