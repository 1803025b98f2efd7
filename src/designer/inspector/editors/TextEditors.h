// The editors that are an edit field, with or without a button for the kind's dialog.
#pragma once

#include "designer/inspector/editors/PropertyEditor.h"

namespace QVProperty
{
// A plain field for a kind that has no dialog.
std::shared_ptr<PropertyEditor> MakeTextEditor(CPropertyBase& property);
}
