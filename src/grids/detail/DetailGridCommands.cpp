// Each command records what it is about to change. A change of structure records the whole grid.
#include "grids/detail/DetailGridCommands.h"

#include "controls/text/DSFieldBox.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DetailGridMementos.h"
#include "grids/groups/DSGroup.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/data/DSField.h"
#include "model/data/DSRecordset.h"
#include "model/data/DataCommands.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectEdits.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
namespace
{
// Records the grid and runs `insert`. Answers its object if that has survived the host's handler. An insertion is
// whole or none: one that fails part of the way, even after the object is in place, gives the grid back as recorded.
template <typename T>
T* InsertAsStep(CDSDetailGrid& grid, auto insert)
{
    // Declared outside the block because the step ends at the inner brace. Only after that is the
    // reference asked whether the object still exists.
    ObjectRef<T> inserted;
    {
        const UndoGroup step(grid.History());
        grid.History().Push<CDetailGridMemento>(grid);
        // Declared after `step`, so it is destroyed first: on an exception the revert runs while
        // the step is still open.
        const ScopeFail revert([&step] { step.Revert(); });
        inserted = &insert();
    }
    return inserted.Get();
}

void ChangeCell(CDSCellBase& cell, auto change)
{
    const UndoGroup step(cell.History());
    // The record must be taken while the cell still holds its old values, so it comes before
    // `change`.
    PushPropertyMementoFlags(cell, kRefreshRepaint);
    change();
    cell.Invalidate();
    cell.Design().NotifyObservers(kEventValuesChanged);
}
}

CDSColumn* InsertDetailColumn(CDSDetailGrid& grid)
{
    return InsertAsStep<CDSColumn>(grid, [&]() -> CDSColumn& {
        CDSColumn& column = grid.AddDetailColumn(true);
        // Selecting and scrolling belong to the step too: if either throws, the new column is
        // taken back.
        column.Select();
        grid.ScrollToColumn(column);
        return column;
    });
}

CDSGroup* InsertDetailGroup(CDSDetailGrid& grid)
{
    // The cast holds because the lambda hands over nothing but the result of AddGroup. A null
    // passes through it unchanged.
    return static_cast<CDSGroup*>(AddObjectWithUndo(grid, [&]() -> CDSObject& { return grid.AddGroup(); }));
}

CDSColumnTitleCell* InsertGroupTitleCell(CDSDetailGrid& grid)
{
    return InsertAsStep<CDSColumnTitleCell>(grid, [&]() -> CDSColumnTitleCell& { return grid.AddGroupTitleCell(); });
}

void DeleteDetailColumn(CDSColumn& column)
{
    DeleteObject(column);
}

void DeleteGroupTitleCell(CDSColumnTitleCell& cell)
{
    DeleteObject(cell);
}

void MoveTitleCell(CDSColumnTitleCell& cell, CDSColumnTitleCell* parent, CDSColumnTitleCell* after)
{
    // A cell cannot follow itself. Returning here, ahead of the undo group, leaves no empty step
    // behind.
    if (after == &cell)
        return;
    CDSDetailGrid& grid = cell.Grid();
    const UndoGroup step(grid.History());
    grid.History().Push<CDetailGridMemento>(grid);
    grid.ColumnTitle().MoveCell(cell, parent, after);
    // The tree is changed first, the columns are then brought into line with it, and observers
    // hear of it only when both agree.
    grid.SyncColumnsWithTitleTree();
    grid.NotifyColumnsChanged();
}

void SetColumnWidth(CDSColumn& column, int pixels)
{
    // A copy is changed, because the memento below reads the old width from the column itself.
    GeometryPair width = column.Width;
    // With a printable width of 700, a request for 900 gives 700 and one for -5 gives 0.
    width.SetPixelsX(std::max(std::min(pixels, column.Report().Page.PrintableWidth()), 0), column.Scale());

    const UndoGroup step(column.History());
    column.History().Push<CColumnWidthMemento>(column);
    column.SetWidth(width);
    column.Design().NotifyObservers(kEventValuesChanged);
}

void SetTitleCellText(CDSColumnTitleCell& cell, const std::wstring& text)
{
    ChangeCell(cell, [&] { cell.SetText(text); });
}

void SetContentCellDataField(CDSColumnContentCell& cell, const std::wstring& fieldName)
{
    // Looked up ahead of the step, so an unknown name records nothing.
    const CDSField* const field = cell.Grid().Recordset().FindField(fieldName);
    if (!field)
        return;
    ChangeCell(cell, [&] {
        cell.FieldBox().SetDataField(fieldName);
        cell.FieldBox().TextFormat.TextAlign = GetTextAlignForType(field->Type);
    });
}

void CDSDetailGrid::ShowColumnCollectionDlg()
{
    EditCollection(*this, L"Columns");
}

void CDSDetailGrid::ShowGroupCollectionDlg()
{
    EditCollection(*this, L"Groups");
}

void CDSDetailGrid::ShowTitleLayoutDlg()
{
    Designer().Dialogs().EditTitleLayout(*this);
}
}
