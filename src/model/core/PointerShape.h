// The shape of the mouse pointer over the design, which says what a press there would do. The design answers it
// from its hit tests; the window that has the mouse shows it.
#pragma once

namespace QVDesign
{
enum class PointerShape
{
    Arrow,
    Move,
    // Sizing along one axis or across a corner, named by the directions of the arrows.
    SizeWE,
    SizeNS,
    SizeNWSE,
    SizeNESW,
    // Moving an end point of a line.
    Cross,
    // A press on a free grid's top or left strip selects the column or the row below or beside it.
    SelectColumn,
    SelectRow,
    // Nothing there has a shape of its own: the pointer stays as it is.
    Unchanged,
};
}
