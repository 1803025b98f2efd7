// Values for any property of the registry, given as the inspector gives them, for the tests that edit at random.
#pragma once

#include <vector>

#include "model/core/DSObject.h"
#include "model/core/UndoHistory.h"
#include "model/properties/PropertyBase.h"
#include "model/report/DSReport.h"

namespace QVTest
{
using namespace QVDesign;
using namespace QVUndoRedo;

// False for the rows that hold no value of their own: groups, custom rows and collections.
bool HoldsValue(const CPropertyBase& property);

// Holds the attempt-th value that is worth trying in place of the loaded one. False when there is none left.
bool HoldAnotherValue(CPropertyBase& property, CDSObject& object, size_t attempt);

// Works out which rows apply to the selection from the outermost group down, as the inspector does before it loads
// a row.
void ComputeVisibilityAsTheInspector(CPropertyBase& property, const ObjectList& selection);

// Stores the held value as one step, with the hooks and the refresh that the inspector runs.
void Commit(CUndoHistory& history, CPropertyBase& property, CDSObject& object);

// False when the row cannot be edited, has no such attempt or refuses the value, or when the user says no to the
// question that the value asks.
bool TryAsTheInspector(CUndoHistory& history, CPropertyBase& property, CDSObject& object, size_t attempt);

// The objects that a user can select, in the order of the tree.
std::vector<ObjectPath> SelectablePaths(CDSReport& report);
}
