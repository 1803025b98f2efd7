// The actions that add bands and data to the report, order its bands and open its dialogs.
#include "designer/actions/Action.h"
#include "designer/dialogs/EditingDialogs.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/DetailGridCommands.h"
#include "model/bands/ReportBands.h"
#include "model/data/DSRecordset.h"
#include "model/data/DataCommands.h"
#include "model/undo/ObjectEdits.h"
#include "model/undo/ObjectMementos.h"

namespace QVDesign
{
namespace
{
// Where a command finds its object.
CDesignerWnd& TheDesigner(const ActionContext& context)
{
    return context.Designer;
}

CDSReport& TheReport(const ActionContext& context)
{
    return context.Report;
}

// Dereferences the grid without a test, so a table row may use this only with a rule that includes
// HasDetailGrid, as CanEditGrid does.
CDSDetailGrid& TheGrid(const ActionContext& context)
{
    return *DetailGridOf(context.Report);
}

// Bound by the same condition as TheGrid: the rules of the rows that use it all include
// HasDetailGrid.
CDSRecordset& TheGridData(const ActionContext& context)
{
    return *context.Report.DetailRecordset();
}

// `Command` is a member of the object, or a function that takes it.
template <auto Object, auto Command>
void On(const ActionContext& context)
{
    // std::invoke accepts both forms. On<TheGrid, InsertDetailGroup> calls
    // InsertDetailGroup(grid), while On<TheReport, &CDSReport::EditParametersCollection> calls
    // report.EditParametersCollection().
    std::invoke(Command, Object(context));
}

template <auto Create>
void InsertBand(const ActionContext& context)
{
    // The creation is handed over as a function, so that AddObjectWithUndo can run it as part of
    // the undo step. The stated return type turns the various band types into the one that it
    // takes.
    AddObjectWithUndo(context.Report, [&]() -> CDSObject& { return (context.Report.*Create)(); });
}

// For parts of which the report has at most one: `Band` returns the present one, and anything but
// null turns the action off. Report headers and footers can be several, so their rows ask for
// Editable alone.
template <auto Band>
bool CanCreate(const ActionContext& context)
{
    return Editable(context) && !(context.Report.*Band)();
}

int GetFirstIndex(const ActionContext& context)
{
    // The last element of the path is the object's place among its siblings. As an int it can go
    // below 0 when a step of -1 is added, which the range test in CanMoveBand depends on.
    return static_cast<int>(context.Selection.First()->GetPath().back().Index);
}

template <int Step>
bool CanMoveBand(const ActionContext& context)
{
    if (!Selected<qvdssReportHeader, qvdssReportFooter>(context))
        return false;
    // Headers and footers are ordered each within their own collection. What is not a header here
    // must be a footer, since everything else has been refused above.
    const int count = Selected<qvdssReportHeader>(context) ? context.Report.ReportHeaders.Count()
                                                           : context.Report.ReportFooters.Count();
    const int index = GetFirstIndex(context) + Step;
    // Bands count from 0, unlike the tracks of a free grid. Of three headers, the one at 0 cannot
    // move up to -1 and the one at 2 cannot move down to 3.
    return index >= 0 && index < count;
}

// Does not test the new index, so CanMoveBand must have passed for the same step.
template <int Step>
void MoveBand(const ActionContext& context)
{
    MoveObjectToIndex(*context.Selection.First(), GetFirstIndex(context) + Step);
}

// Does not ask for Editable, so a subreport that may not be edited can still be left.
bool InSubReport(const ActionContext& context)
{
    return context.Designer.IsDesigningSubReport();
}

constexpr ActionRule CanEditGrid = AllOf<Editable, HasDetailGrid>;
constexpr ActionRule CanEditQueries = AllOf<Editable, Allowed<qvdoCanModifyDBSettings>>;
// Rules build on one another and keep the conditions of those they start from: this one needs an
// editable report, the database option and a detail grid.
constexpr ActionRule CanEditGridQuery = AllOf<CanEditQueries, HasDetailGrid>;
constexpr ActionRule CanEditSelectedQuery = AllOf<CanEditQueries, Selected<qvdssRecordset, qvdssField>>;
constexpr ActionRule CanGenerateColumns = AllOf<CanEditGrid, Allowed<qvdoCanAutoGenColumns>>;
constexpr ActionRule CanGenerateFields = AllOf<CanEditGrid, Allowed<qvdoCanAutoGenFields>>;
// Asks for no detail grid, because the parameters belong to the report itself.
constexpr ActionRule CanGenerateParameters = AllOf<Editable, Allowed<qvdoCanAutoGenParameters>>;

// clang-format off
constexpr Action kActions[] = {
    {qvdaSectionMoveUp,   CanMoveBand<-1>, MoveBand<-1>},
    {qvdaSectionMoveDown, CanMoveBand<+1>, MoveBand<+1>},

    {qvdaAutoGenColumn,         CanGenerateColumns,    On<TheGrid, &CDSDetailGrid::AutoGenerateColumns>},
    {qvdaAutoGenField,          CanGenerateFields,     On<TheGridData, &CDSRecordset::GenerateFieldsFromQuery>},
    {qvdaAutoGenParameter,      CanGenerateParameters, On<TheReport, &CDSReport::GenerateParametersFromQuery>},
    {qvdaAutoGenRecordsetField, CanEditSelectedQuery,  On<SelectedRecordset, &CDSRecordset::GenerateFieldsFromQuery>},

    {qvdaSetupDBQuery,          CanEditGridQuery,     On<TheGridData, &CDSRecordset::EditQuerySettings>},
    {qvdaSetupParamDBQuery,     CanEditQueries,       On<TheReport, &CDSReport::EditQuerySettings>},
    {qvdaSetupRecordsetDBQuery, CanEditSelectedQuery, On<SelectedRecordset, &CDSRecordset::EditQuerySettings>},

    {qvdaReportPaperSetting,        Editable,    On<TheReport, EditPaperSettingsInDialog>},
    {qvdaReportParameterCollection, Editable,    On<TheReport, &CDSReport::EditParametersCollection>},
    {qvdaReportGroupCollection,     CanEditGrid, On<TheGrid, &CDSDetailGrid::ShowGroupCollectionDlg>},
    {qvdaReportColumnCollection,    CanEditGrid, On<TheGrid, &CDSDetailGrid::ShowColumnCollectionDlg>},
    {qvdaReportFieldCollection,     CanEditGrid, On<TheGridData, &CDSRecordset::EditFieldsCollection>},
    {qvdaReportColumnTitleLayout,   CanEditGrid, On<TheGrid, &CDSDetailGrid::ShowTitleLayoutDlg>},
    {qvdaBrowseScriptCode,          Editable,    On<TheReport, ShowBrowseScriptDlg>},
    {qvdaExitSubReportDesign,       InSubReport, On<TheDesigner, &CDesignerWnd::LeaveSubReportDesign>},
    {qvdaZoomSetting,               Always,      On<TheDesigner, &CDesignerWnd::ShowZoomDialog>},

    {qvdaInsertReportHeader, Editable,                          InsertBand<&CDSReport::AddReportHeader>},
    {qvdaInsertReportFooter, Editable,                          InsertBand<&CDSReport::AddReportFooter>},
    {qvdaInsertPageHeader,   CanCreate<&CDSReport::PageHeader>, InsertBand<&CDSReport::CreatePageHeader>},
    {qvdaInsertPageFooter,   CanCreate<&CDSReport::PageFooter>, InsertBand<&CDSReport::CreatePageFooter>},
    {qvdaInsertDetailGrid,   CanCreate<&CDSReport::DetailGrid>, InsertBand<&CDSReport::CreateDetailGrid>},
    {qvdaInsertGroup,        CanEditGrid,                       On<TheGrid, InsertDetailGroup>},
    {qvdaInsertField,        CanEditGrid,                       On<TheGridData, InsertRecordsetField>},
    {qvdaInsertColumn,       CanEditGrid,                       On<TheGrid, InsertDetailColumn>},
    {qvdaInsertParameter,    Editable,                          On<TheReport, InsertReportParameter>},
};
// clang-format on
}

// For a field, the recordset is its parent. Any other object is cast as it is, without a check, so
// callers need a rule that admits recordsets and fields only, such as CanEditSelectedQuery.
CDSRecordset& SelectedRecordset(const ActionContext& context)
{
    CDSObject* const first = context.Selection.First();
    return static_cast<CDSRecordset&>(Selected<qvdssField>(context) ? *first->Parent() : *first);
}

std::span<const Action> GetReportActions()
{
    return kActions;
}
}
