// The property tables of the cells.
#include "model/cells/DSCellBase.h"
#include "model/controls/ControlProperties.h"
#include "model/controls/DSTextBox.h"
#include "model/properties/PropertyTables.h"
#include "model/undo/ValueMementos.h"

namespace QVDesign
{
namespace
{
using Cell = CDSCellBase;

// Such a cell grows and shrinks with that control.
bool IsFilledByOneControl(const Cell& cell)
{
    // The count is tested before Controls[0] is read, so an empty free cell answers false. A plain
    // cell answers false as well, although its text box fills it, and so keeps its growth flags on
    // show.
    return cell.FreeCell && cell.Controls.Count() == 1 && cell.Controls[0].Dock == QVDockStyle::Fill;
}

// A plain cell keeps the flag both in itself and in its text box, whose value counts.
// clang-format off
auto AddGrowthFlag(const PropertyTable<Cell>& table, const wchar_t* name, bool Cell::* ofCell,
                   bool CDSTextBox::* ofBox, UINT nameId, UINT helpId)
{
    // The lambdas capture by value because the table keeps them after this function has returned.
    const auto flag = [=](Cell& cell) { return cell.FreeCell ? cell.*ofCell : cell.TextBox().*ofBox; };
    return table.Boolean(name, flag, nameId, helpId)
        .In(qvpcAction).Visible(NotApplicableIf<Cell>(IsFilledByOneControl)).Default(false)
        .Store([=](Cell& cell, bool value) {
            // The cell's own flag is stored in both modes. A plain cell that is set to true and
            // then made free loses its box but still has the value.
            cell.*ofCell = value;
            if (!cell.FreeCell)
                cell.TextBox().*ofBox = value;
        });
}
// clang-format on
}

void BuildCellRootPropertyTable()
{
    // The font counts as default when it equals the inherited one, even if it was set on the cell.
    // The cast relies on this table serving only objects derived from CDSCellRoot.
    AddFontProperty(ObjectTable(ClassId::CellRoot)).DefaultIf([](CDSObject& cell) {
        return IsSameFont(cell.GetFont(), static_cast<CDSCellRoot&>(cell).GetInheritedFont());
    });
}

// clang-format off
void BuildCellBasePropertyTable()
{
    const PropertyTable<Cell> table(ClassId::CellBase);
    const auto plainOnly = NotApplicableIf<Cell>(&Cell::FreeCell);

    // The memento is pushed before the flag changes, since ApplyFreeCellMode then removes controls
    // that undo has to bring back. ConvertToFreeCell keeps the same order.
    table.Boolean(L"FreeCell", &Cell::FreeCell, IDS_FREE_CELL, IDS_FREE_CELL_HELP)
        .In(qvpcAction).Refresh(kRefreshObjectChanged).Default(false)
        .Record([](Cell& cell) { cell.History().Push<CFreeCellMemento>(cell); }).Then(&Cell::ApplyFreeCellMode);
    // CanGrow refreshes the object because the shrink-to-fit property below is shown or hidden by
    // it; CanShrink has no such dependant.
    AddGrowthFlag(table, L"CanGrow", &Cell::CanGrow, &CDSTextBox::CanGrow, IDS_CAN_GROW, IDS_CAN_GROW_HELP)
        .Refresh(kRefreshObjectChanged);
    AddGrowthFlag(table, L"CanShrink", &Cell::CanShrink, &CDSTextBox::CanShrink, IDS_CAN_SHRINK, IDS_CAN_SHRINK_HELP);
    AddPrintTypeProperty(table, plainOnly);
    // FreeCell must be tested first: TextBox() casts Controls[0], and a free cell may have no
    // control or one of another class.
    AddShrinkFontToFitProperty(table, NotApplicableIf<Cell>([](Cell& cell) {
        return cell.FreeCell || cell.TextBox().CanGrow;
    }));
    AddCursorProperty(table, plainOnly);

    table.Color(L"BackColor", &Cell::BackColor, IDS_BACK_COLOR, IDS_BACK_COLOR_HELP)
        .In(qvpcAppearance).DefaultFrom(&Cell::GetParentBackColor);
    AddForeColorProperty(table, plainOnly);
    // The refresh is needed because the border properties that follow are shown only while this
    // flag is true.
    table.Boolean(L"BorderCustom", &Cell::BorderCustom, IDS_BORDER_CUSTOM, IDS_BORDER_CUSTOM_HELP)
        .In(qvpcAppearance).Refresh(kRefreshObjectChanged).Default(false);
    // A change of border needs a new layout, because its insets are taken from the cell's slot:
    // with a left inset of 2, a slot starting at 0 gives a cell starting at 2.
    AddBorderProperties(table, kRefreshRelayout, Cell::kDefaultBorderSides)
        .Visible(NotApplicableIf<Cell>(std::not_fn(&Cell::BorderCustom)));
    AddTextDisplayProperties(table, plainOnly);
    AddPaddingProperties(table, plainOnly).VisibilityTest = plainOnly;
}
// clang-format on
}
