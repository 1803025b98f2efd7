// Generating one column for each field of the detail grid's recordset.
#include <set>

#include "controls/text/DSFieldBox.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DetailGridMementos.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/data/DSField.h"
#include "model/data/DSRecordset.h"
#include "resources/strings/Messages.h"
#include "resources/strings/TypeNames.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// The field of a content cell, plain or free, that holds nothing but a field box; null for any other.
const CDSField* ShownField(const CDSColumn& column)
{
    const OwnedList<CDSControl>& controls = column.ContentCell->Controls;
    const auto* const box = controls.Count() == 1 ? dynamic_cast<const CDSFieldBox*>(&controls[0]) : nullptr;
    return box ? box->DataField.Target() : nullptr;
}

void RemoveColumnsIf(CDSDetailGrid& grid, auto unwanted)
{
    for (int index = grid.Columns.Count() - 1; index >= 0; --index)
    {
        if (unwanted(grid.Columns[index]))
            grid.RemoveColumn(grid.Columns[index], false);
    }
}

void RemoveAllColumnsAndTitles(CDSDetailGrid& grid)
{
    RemoveColumnsIf(grid, [](const CDSColumn&) { return true; });
    while (!grid.ColumnTitle().TopCells.empty())
        grid.RemoveTitleCell(*grid.ColumnTitle().TopCells.front(), false);
}

CDSColumn& AddColumnFor(CDSDetailGrid& grid, CDSField& field)
{
    CDSColumn& column = grid.AddDetailColumn(false);
    CDSFieldBox& box = column.ContentCell->FieldBox();
    box.DataField.SetTarget(&field);
    box.TextFormat.TextAlign = GetTextAlignForType(field.Type);
    column.TitleCell->SetText(field.Name);
    return column;
}

// The name of a field gets a number where a column or a group title cell that keeps its own already has it.
void NameAfterFields(CDSDetailGrid& grid, const std::set<const CDSColumn*>& columns)
{
    NameSet names;
    for (const CDSColumnTitleCell* cell : grid.ColumnTitle().CellsInTreeOrder())
    {
        if (!columns.contains(cell->Column))
            names.Add(cell->GetName());
    }
    for (CDSColumn* column : grid.Columns)
    {
        if (!columns.contains(column))
            continue;
        const std::wstring& wanted = ShownField(*column)->Name;
        const std::wstring name = names.Contains(wanted) ? names.MakeUniqueName(wanted) : wanted;
        names.Add(name);
        if (name != column->Name)
            column->Rename(name);
    }
}

void AddMissingColumns(CDSDetailGrid& grid)
{
    std::set<const CDSColumn*> matched;
    for (CDSField* field : grid.Recordset().Fields)
    {
        // Boxes are saved with their field's name, so a field without one can have no column.
        if (field->Name.empty())
            continue;
        const CDSColumn* const column = grid.FindColumnByDataField(field->Name);
        matched.insert(column ? column : &AddColumnFor(grid, *field));
    }
    NameAfterFields(grid, matched);
}
}

CDSColumn* CDSDetailGrid::FindColumnByDataField(std::wstring_view fieldName) const
{
    const auto found = std::ranges::find_if(Columns, [&](const CDSColumn* column) {
        const CDSField* const field = ShownField(*column);
        return field && EqualsNoCase(field->Name, fieldName);
    });
    return found == Columns.end() ? nullptr : *found;
}

bool CDSDetailGrid::AutoGenerateColumns()
{
    if (m_recordset->Fields.IsEmpty())
    {
        Designer().Dialogs().Tell(LoadResString(IDS_NO_FIELDS_DEFINED));
        return false;
    }
    const ObjectRef<CDSDetailGrid> alive = this;
    const AutoGenOption option =
        Columns.IsEmpty() ? AutoGenOption::RegenerateAll : Designer().Dialogs().AskAutoGenOption(IDS_TYPE_COLUMN);
    if (option == AutoGenOption::Cancel || !alive)
        return false;

    const ObjectStateBlob before = SaveObjectState(*this);
    const UndoGroup step(History());
    History().Push<CDetailGridMemento>(*this);
    Select();
    if (option == AutoGenOption::RegenerateAll)
        RemoveAllColumnsAndTitles(*this);
    else if (option == AutoGenOption::Update)
        RemoveColumnsIf(*this, [](const CDSColumn& column) { return !ShownField(column); });
    AddMissingColumns(*this);

    SyncColumnsWithTitleTree();
    // An update of columns that all match their fields already is no step, and the design stays unchanged.
    if (SaveObjectState(*this) == before)
    {
        step.Discard();
        return false;
    }
    SetCurrentColumn(0);
    NotifyColumnsChanged();
    return true;
}
}
