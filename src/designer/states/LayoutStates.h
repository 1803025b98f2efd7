// The interaction states of one controller.
#pragma once

#include "designer/states/CreatingState.h"
#include "designer/states/FreeGridState.h"
#include "designer/states/SelectedState.h"
#include "designer/states/UsualState.h"

namespace QVDesign
{
// Holds one object of each state, all built on the same designer, so that a state can pass input
// to another, as CFreeGridState does with Usual and Selected.
class CDesignerWnd;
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
