// The editors that drop down a list.
#pragma once

#include "designer/inspector/editors/PropertyEditor.h"

namespace QVProperty
{
// Null for a kind that has no list.
std::shared_ptr<PropertyEditor> MakeComboEditor(CPropertyBase& property);
}
