// Pasting recordsets, fields and parameters.
#include "controls/chart/DSChart.h"
#include "designer/clipboard/CopyCutPasteStates.h"
#include "grids/detail/DetailGridMementos.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/undo/ObjectMementos.h"
#include "resources/strings/Messages.h"

namespace QVCopyCutPaste
{
// Finds the recordset that a paste is aimed at, and puts the pasted data there. A pasted recordset
// replaces the content of the target, while fields and parameters are added beside the existing
// ones and renamed where their names are taken. The target is looked up afresh in each step, so
// the selection has to stay the same from the last check to the build.
CDSRecordset* CStateCCPRecordset::TargetRecordset() const
{
    if (Selection().Kind() == qvdssDetailGrid)
        return Report().DetailRecordset();
    if (const auto* const chart = dynamic_cast<CDSChart*>(Selection().Single()))
        return &chart->Recordset();
    // Needs a selection that is not empty, which the manager makes sure of before it asks a state.
    return SelectedOrOwner<CDSRecordset>();
}

bool CStateCCPRecordset::CanPasteInto() const
{
    return TargetRecordset() != nullptr;
}

bool CStateCCPRecordset::ConfirmPaste() const
{
    return ConfirmOverwrite(!TargetRecordset()->Fields.IsEmpty(), IDS_ASK_REPLACE_FIELDS);
}

void CStateCCPRecordset::RecordPasteUndo() const
{
    // Links to the fields lose them when the fields are replaced, so the record takes their owner with all below it.
    CDSRecordset& recordset = *TargetRecordset();
    if (recordset.BelongsToDetailGrid())
        History().Push<CDetailGridMemento>(*DetailGridOf(Report()));
    else
        PushPropertyMementoFlags(*recordset.Parent(), kRefreshRepaint, true);
}

void CStateCCPRecordset::BuildPastedObjects(const ScratchList& pasted) const
{
    CDSRecordset& recordset = *TargetRecordset();
    Designer().SetDirty(true);
    // The old content goes first; the design is already marked as changed, even if the load then
    // fails.
    recordset.Clear();
    LoadPasted(recordset, pasted.front());
    Report().Invalidate();
    Design().NotifyObservers(kEventObjectListChanged | kEventValuesChanged, &recordset);
}

bool CStateCCPField::CanPasteInto() const
{
    return SelectedOrOwner<CDSRecordset>() != nullptr;
}

void CStateCCPField::BuildPastedObjects(const ScratchList& pasted) const
{
    CDSRecordset& recordset = *SelectedOrOwner<CDSRecordset>();
    const SelectionUpdate update(Selection());
    for (const EngineObject& scratch : pasted)
    {
        const auto name = scratch.Get<std::wstring>(L"Name");
        CDSField& field = recordset.AddField();
        // Recorded apart from the load, because the name has to be tested between the two: once
        // loaded, the field would clash with itself.
        RecordAdded(field);
        // The new field's own name, which it has until it is loaded, counts as taken.
        const bool unique = !name.empty() && recordset.IsFieldNameUnique(name);
        LoadPasted(field, scratch);
        field.Rename(unique ? name : recordset.MakeUniqueFieldName());
        field.Select();
    }
}

void CStateCCPParameter::BuildPastedObjects(const ScratchList& pasted) const
{
    const SelectionUpdate update(Selection());
    for (const EngineObject& scratch : pasted)
    {
        const auto name = scratch.Get<std::wstring>(L"Name");
        // Tested before the parameter exists, so its own name cannot count. If two in the block
        // are both called "Year", the first keeps the name and the second finds it taken.
        const bool unique = !name.empty() && Report().IsParameterNameUnique(name);
        CDSParameter& parameter = Report().AddParameter();
        BuildAdded(parameter, scratch);
        parameter.Rename(unique ? name : Report().MakeUniqueParameterName());
        parameter.Select(true);
    }
}
}
