// How a host hides properties from the inspectors of the process, by the English name of a class.
#pragma once

#include <string_view>

#include "model/core/ClassIds.h"

namespace QVProperty
{
// ClassId::Object for a name that is not known. Letter case counts.
DSClassId ObjectTypeNameMap(std::wstring_view typeName);

// Both ignore unknown names, and show their effect when an inspector next builds its rows.
void ShowClassProperty(std::wstring_view typeName, bool show);
void ShowOneProperty(std::wstring_view typeName, std::wstring_view propertyName, bool show);
}
