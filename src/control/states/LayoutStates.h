// The interaction states of one controller.
#pragma once

#include "control/states/CreatingState.h"
#include "control/states/FreeGridState.h"
#include "control/states/SelectedState.h"
#include "control/states/UsualState.h"

namespace QVDesign
{
class CDesignerWnd;
// Holds the states by value: all four are built for the same designer, in the order of the members
// below, and destroyed together in reverse.
struct LayoutStates
{
    explicit LayoutStates(CDesignerWnd& designer)
        : Usual(designer), Selected(designer), Creating(designer), FreeGrid(designer)
    {
    }

    CUsualState Usual;
    CSelectedState Selected;
    CCreatingState Creating;
    CFreeGridState FreeGrid;
};
}
