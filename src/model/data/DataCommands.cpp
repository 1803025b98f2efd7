// Inserting fields and parameters, editing their queries, and generating them from a query's columns.
#include "model/data/DataCommands.h"

#include <set>

#include "data/extract/ReadingProgress.h"
#include "data/source/DataScheme.h"
#include "data/source/OleDbSource.h"
#include "model/core/ChangeJournal.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/UndoHistory.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/data/QueryLiterals.h"
#include "model/properties/PropertyKinds.h"
#include "model/properties/PropertyRegistry.h"
#include "model/report/DSReport.h"
#include "model/report/UniqueNames.h"
#include "model/undo/ObjectEdits.h"
#include "platform/ScopeExit.h"
#include "resources/strings/Data.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
struct DataGeneration
{
    AutoGenOption Option;
    DataSchemeColumns Columns;
    std::unique_ptr<DataWaitScope> Wait; // open while what was found is built
};

namespace
{

QueryParameterLookupFn LookupFor(CDSReport& report, const std::wstring& connectionString)
{
    return MakeQueryParameterLookup(report, connectionString, ProviderUsesHashDateLiteral);
}

QueryParameterLookupFn LookupFor(CDSRecordset& recordset, const std::wstring& connectionString)
{
    return MakeQueryParameterLookup(recordset.Report(), connectionString,
                                    [recordset = ObjectRef(&recordset)](const auto& text) {
                                        return recordset && recordset->UsesHashDateLiteral(text);
                                    });
}

// Opens the source, asks what to do with the items that exist, and lists the columns. None when the user has
// cancelled or has been told of a failure.
std::optional<DataGeneration> PrepareGeneration(auto& owner, const std::wstring& connectionString,
                                                const std::wstring& query, bool hasItems, UINT itemWordId)
{
    if (!ValidateConnectionAndQuery(connectionString, query))
        return std::nullopt;
    const ObjectRef alive(&owner);
    const DesignDialogs& dialogs = owner.Designer().Dialogs();
    // One wait from the transfer to the last item built, but for the question, which the user answers at leisure.
    std::unique_ptr<DataWaitScope> wait = dialogs.WaitForData(IDS_FETCHING_DATA);
    const auto scheme = CqvDataSchemeBase::Create(connectionString, query, LookupFor(owner, connectionString));
    if (!scheme->TestOpen() || !alive)
        return std::nullopt;
    AutoGenOption option = AutoGenOption::RegenerateAll;
    if (hasItems)
    {
        wait.reset();
        option = dialogs.AskAutoGenOption(itemWordId);
        if (option == AutoGenOption::Cancel || !alive)
            return std::nullopt;
        wait = dialogs.WaitForData(IDS_PARSING_DATA);
    }
    if (!scheme->RetrieveColumns() || !alive)
        return std::nullopt;
    return DataGeneration{option, scheme->Columns(), std::move(wait)};
}

using NameLookup = std::set<std::wstring, LessNoCase>;

// `columnOf` gives the name of the column that an item stands for.
template <typename Item>
void DeleteUnwanted(const OwnedList<Item>& items, const DataGeneration& generation, auto columnOf)
{
    NameLookup inSourceNames;
    for (const DataSchemeColumn& column : generation.Columns)
        inSourceNames.insert(column.Name);
    for (int index = items.Count() - 1; index >= 0; --index)
    {
        NoteReadingProgress();
        const bool inSource = inSourceNames.contains(std::invoke(columnOf, items[index]));
        if (generation.Option == AutoGenOption::RegenerateAll ||
            (generation.Option == AutoGenOption::Update && !inSource))
            DeleteObject(items[index]);
    }
}

// After a generation that failed, the views list the fields that were put back. The generation's own failure is the
// one that the caller hears of; should this fail as well, the views show the fields at the next change.
void ShowFieldsAgain(CDSRecordset& recordset) noexcept
{
    try
    {
        recordset.NotifyFieldsChanged();
    }
    catch (...)
    {
    }
}

template <typename Owner>
void EditQuery(Owner& owner, std::wstring inheritedConnection)
{
    const ObjectRef<Owner> alive = &owner;
    const QueryOwnerInfo info{
        .FullName = owner.GetFullName(),
        .ShowConnection = owner.Designer().Settings().HasOption(qvdoShowDBConnectionString),
        .InheritedConnection = std::move(inheritedConnection),
        .LookupFor = [alive](const std::wstring& text) { return alive ? LookupFor(*alive, text) : nullptr; },
    };
    const std::optional<QueryTexts> texts =
        owner.Designer().Dialogs().EditQuery(info, {owner.ConnectionString, owner.QuerySQL});
    if (!texts || !alive)
        return;
    if (texts->ConnectionString == owner.ConnectionString && texts->QuerySQL == owner.QuerySQL)
        return;

    const UndoGroup step(owner.History());
    PushPropertyMementoFlags(owner, kRefreshRepaint);
    owner.ConnectionString = texts->ConnectionString;
    owner.QuerySQL = texts->QuerySQL;
    owner.Design().NotifyObservers(kEventValuesChanged, &owner);
}
}

void EditCollection(CDSObject& owner, std::wstring_view name)
{
    owner.Designer().Dialogs().EditCollection(dynamic_cast<CCollectionProperty&>(*FindProperty(owner, name)), owner);
}

CDSObject* InsertReportParameter(CDSReport& report)
{
    return AddObjectWithUndo(report, [&]() -> CDSObject& { return report.AddParameter(); });
}

CDSObject* InsertRecordsetField(CDSRecordset& recordset)
{
    return AddObjectWithUndo(recordset, [&]() -> CDSObject& { return recordset.AddField(); });
}

bool CDSRecordset::GenerateFieldsFromQuery()
{
    const std::wstring query = QuerySQL.empty() && BelongsToDetailGrid() ? Report().QuerySQL : QuerySQL;
    const auto generation = PrepareGeneration(*this, GetConnectionString(), query, !Fields.IsEmpty(), IDS_TYPE_FIELD);
    if (!generation)
        return false;
    try
    {
        AddGeneratedFields(*generation);
    }
    catch (const TransferCancelled&)
    {
        // The user stopped the generation, or the host went away; the fields are as they were.
        return false;
    }
    NotifyFieldsChanged();
    return true;
}

void CDSRecordset::AddGeneratedFields(const DataGeneration& generation)
{
    const UndoGroup step(History());
    Select();
    // The fields change whole or not at all. A failure puts back the fields taken out and takes out those added, by
    // swaps that need no memory, and then forgets the step's records, which hold some of the values put back.
    ChangeJournal journal;
    try
    {
        DeleteUnwanted(Fields, generation, &CDSField::ColumnName);
        // Looked up in sets, so that a source of many columns takes time in proportion to them.
        NameLookup columnsHeld;
        for (const CDSField* field : Fields)
            columnsHeld.insert(field->ColumnName());
        NameSet names = NameSet::Of(Fields);
        for (const DataSchemeColumn& column : generation.Columns)
        {
            NoteReadingProgress();
            if (!columnsHeld.insert(column.Name).second)
                continue;
            const bool nameIsFree = !names.Contains(column.Name);
            if (nameIsFree)
                names.Add(column.Name);
            const std::wstring name = nameIsFree ? column.Name : MakeUniqueFieldName(names);
            CDSField& field = ChangeJournal::Add(Fields, std::make_unique<CDSField>(*this));
            field.AssignName(name);
            field.DBFieldName = column.Name;
            field.Type = column.Type;
            History().Push<CAddObjectMemento>(field);
        }
    }
    catch (...)
    {
        // Should showing the fields that are back fail, that is the failure that the caller hears of.
        const ScopeExit forget([&] {
            step.Discard();
            ShowFieldsAgain(*this);
        });
        journal.PutBack([](CDSObject& object) { object.Invalidate(); });
        throw;
    }
    journal.Keep();
}

void CDSReport::GenerateParametersFromQuery()
{
    auto generation =
        PrepareGeneration(*this, GetInheritedConnectionString(), QuerySQL, !Parameters.IsEmpty(), IDS_TYPE_PARAMETER);
    if (!generation)
        return;
    // A source has few parameters, and they are built at once; nothing cancels them half built.
    generation->Wait.reset();

    const UndoGroup step(History());
    Select();
    DeleteUnwanted(Parameters, *generation, &CDSParameter::Name);
    NameSet names = NameSet::Of(Parameters);
    for (const DataSchemeColumn& column : generation->Columns)
    {
        if (column.Type == QVFieldType::Binary || names.Contains(column.Name))
            continue;
        names.Add(column.Name);
        CDSParameter& parameter = Parameters.Add(std::make_unique<CDSParameter>(*this));
        parameter.AssignName(column.Name);
        parameter.DataType =
            column.Type == QVFieldType::Currency ? QVDataType::Float : static_cast<QVDataType>(column.Type);
        History().Push<CAddObjectMemento>(parameter);
    }
    Design().NotifyObservers(kEventObjectListChanged, this);
}

void CDSRecordset::EditQuerySettings()
{
    EditQuery(*this, GetInheritedConnectionString());
}

void CDSReport::EditQuerySettings()
{
    const CDSRecordset* const detail = DetailRecordset();
    const bool fromDetail = detail && !detail->ConnectionString.empty();
    EditQuery(*this, fromDetail ? detail->ConnectionString : m_owner.GetOuterConnectionString());
}

void CDSRecordset::EditFieldsCollection()
{
    EditCollection(*this, L"Fields");
}

void CDSReport::EditParametersCollection()
{
    EditCollection(*this, L"Parameters");
}
}
