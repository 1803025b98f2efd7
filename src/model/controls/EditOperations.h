// The undoable changes to controls and bands that the mouse, the keyboard and the actions share.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
class CDSCellRoot;
class CDSControl;
class CDSSectionBase;

// `rect` is in cell coordinates. Does nothing for a locked control.
void SetControlRectWithUndo(CDSControl& control, const RECT& rect);

// Appends a control and tells the observers. Records nothing.
CDSControl& CreateControlInCell(CDSCellRoot& cell, QVControlType type, bool named);

// Creates and selects a control for a rectangle in cell coordinates; a very small one stands for the default size.
// A plain cell first asks to become free. Null when it does not, or when a host's handler has removed the control.
CDSControl* CreateControlFromDrag(CDSCellRoot& cell, RECT rect, QVControlType type);

// A height below 0 is taken as 0.
void SetSectionHeight(CDSSectionBase& band, int pixels);
}
