// A recordset's fields, its connection and its stored values.
#include "model/data/DSRecordset.h"

#include "data/source/OleDbSource.h"
#include "model/core/ChangeJournal.h"
#include "model/core/DesignSite.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/data/DSField.h"
#include "model/report/DSReport.h"
#include "model/report/UniqueNames.h"
#include "platform/ScopeExit.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
namespace
{
// Keeps a recordset's list of fields and the connection that its data comes from. Adding, moving
// and deleting a field each end in NotifyFieldsChanged, so the views follow the list, whereas
// Clear and LoadFields change the list without that call. An empty connection string is looked up
// outside the recordset at each request, so it follows changes made there. Exchange loads or saves
// the recordset, and its fields too when children are asked for.
constexpr wchar_t kFieldPrefix[] = L"Field";
}

CDSRecordset::CDSRecordset(CDSObject& owner)
    : CDSObject(owner, ExplorerImage::Recordset), CObjectAttachee(static_cast<CDSObject&>(*this))
{
}

// Defined here because the header only declares CDSField, and destroying the owned fields needs
// the complete type.
CDSRecordset::~CDSRecordset() = default;

ObjectType CDSRecordset::GetType() const
{
    return {ClassId::Recordset, L"Recordset", IDS_TYPE_RECORDSET};
}

bool CDSRecordset::BelongsToDetailGrid() const
{
    return Parent()->IsKindOf(ClassId::DetailGrid);
}

CDSField& CDSRecordset::AddField()
{
    auto added = std::make_unique<CDSField>(*this);
    // Named before it joins the list, so the name is chosen against the other fields alone.
    added->AssignName(MakeUniqueFieldName());
    CDSField& field = Fields.Add(std::move(added));
    // A field that the views could not be told of is taken out again.
    const ScopeFail untold([&] { Fields.Remove(field); });
    NotifyFieldsChanged();
    return field;
}

void CDSRecordset::MoveField(const CDSField& field, int index)
{
    Fields.Move(field, index);
    NotifyFieldsChanged();
}

void CDSRecordset::DeleteField(const CDSField& field)
{
    // Within a journal the field lives on until the journal ends, so that a change that fails can put it back.
    ChangeJournal::Take(Fields, field);
    Report().Invalidate();
    NotifyFieldsChanged();
}

void CDSRecordset::NotifyFieldsChanged()
{
    Design().NotifyObservers(kEventObjectListChanged, this);
}

void CDSRecordset::Clear()
{
    // The selection lets go of the fields first, while they still exist; after the next line it
    // would refer to destroyed objects.
    Selection().RemoveDescendantsOf(*this);
    Fields.Clear();
    SkipQuery = false;
    SortAsc = true;
    SortCaseSensitive = false;
    Editable = true;
}

CDSField* CDSRecordset::FindField(std::wstring_view name) const
{
    return FindByName(Fields, name);
}

CDSField* CDSRecordset::FindFieldByDBName(std::wstring_view columnName) const
{
    // Compares ColumnName and not DBFieldName, so that a field whose DBFieldName is empty is still
    // found by its Name. The first match wins.
    const auto found = std::ranges::find_if(
        Fields, [&](const CDSField* field) { return EqualsNoCase(field->ColumnName(), columnName); });
    return found == Fields.end() ? nullptr : *found;
}

std::wstring CDSRecordset::MakeUniqueFieldName() const
{
    // This set lasts for one call. Code that names several fields in a row shares one set through
    // the other overload, so that each name counts against the next.
    NameSet names = NameSet::Of(Fields);
    return MakeUniqueFieldName(names);
}

std::wstring CDSRecordset::MakeUniqueFieldName(NameSet& names) const
{
    return names.MakeUniqueName(kFieldPrefix);
}

std::wstring CDSRecordset::GetConnectionString() const
{
    return ConnectionString.empty() ? GetInheritedConnectionString() : ConnectionString;
}

std::wstring CDSRecordset::GetInheritedConnectionString() const
{
    // The report falls back on the detail grid's recordset, which must not inherit from itself.
    if (BelongsToDetailGrid() && Report().ConnectionString.empty())
        return Designer().GetOuterConnectionString();
    // Taken by a recordset outside a detail grid, and by a detail grid's own when the report has a
    // connection string, as the report then has no need to look back here.
    return Report().GetInheritedConnectionString();
}

bool CDSRecordset::UsesHashDateLiteral(const std::wstring& connectionString)
{
    // Just the last answer is kept: asking for A, A, B, A consults the provider three times.
    if (!m_hashDateState || m_hashDateState->ConnectionString != connectionString)
        m_hashDateState = {connectionString, ProviderUsesHashDateLiteral(connectionString)};
    return m_hashDateState->UsesHash;
}

CDSObject* CDSRecordset::FindChild(const ObjectPathElement& step)
{
    return Fields.At(step.Index);
}

CDSObject* CDSRecordset::CreateChild(const ObjectPathElement& step)
{
    CDSField& field = AddField();
    // The new field has to end up at the step's index, or the path that asked for it would lead to
    // another field. Observers are told twice, once by each call.
    MoveField(field, static_cast<int>(step.Index));
    return &field;
}

CDSObject* CDSRecordset::GetChild(const ObjectPathElement& step)
{
    return Fields.AtOrLast(step.Index);
}

void CDSRecordset::ForEachChild(const ObjectVisitor& visit)
{
    for (CDSField* field : Fields)
        visit(*field);
}

void CDSRecordset::AddChildrenToExplorer(ObjectList& children)
{
    children.insert(children.end(), Fields.begin(), Fields.end());
}

void CDSRecordset::Select(bool)
{
    // A request to extend the selection is ignored: the list is given false whatever the caller
    // passes.
    Selection().Add(*this, false, qvdssRecordset);
}

EngineObject CDSRecordset::GetEngineObject() const
{
    return Scratch(ObjectKind::Recordset);
}

void CDSRecordset::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Value(L"ConnectionString", ConnectionString);
    engine.Value(L"QuerySQL", QuerySQL);
    engine.Value(L"SkipQuery", SkipQuery);
    engine.Value(L"XmlTableName", XmlTableName);
    // Without children the fields are neither read nor written, and a load leaves the present ones
    // in place.
    if (engine.WithChildren())
    {
        const EngineCollection items = engine.Object().Collection(L"Fields");
        if (engine.IsLoading())
            LoadFields(items);
        else
            ForEachChild([&](CDSObject& field) { field.SaveToEngine(items.Add(), false); });
    }
    // Comes after the fields, so that links being loaded meet the new fields and not those that
    // LoadFields drops.
    ExchangeLink(engine, L"SortFields", SortFields, this);
    engine.Value(L"SortAsc", SortAsc);
    engine.Value(L"SortCaseSensitive", SortCaseSensitive);
    engine.Value(L"Editable", Editable);
    engine.Value(L"FetchRecordScript", FetchRecordScript);
    engine.Value(L"BeforePostRecordScript", BeforePostRecordScript);
    engine.Value(L"ProcessRecordScript", ProcessRecordScript);
    engine.Value(L"PageProcessRecordScript", PageProcessRecordScript);
}

void CDSRecordset::LoadFields(const EngineCollection& items)
{
    Fields.Clear();
    for (const EngineObject& item : items)
        Fields.Add(std::make_unique<CDSField>(*this)).AttachEngineObject(item, true);

    // Names are filled in only after all the items are loaded. Done during the first loop, a
    // made-up name could equal one that a later item brings along.
    NameSet names = NameSet::Of(Fields);
    for (CDSField* field : Fields)
    {
        // The set takes in each name it makes, so two nameless fields get different ones.
        if (field->Name.empty())
            field->AssignName(names.MakeUniqueName(kFieldPrefix));
    }
}
}
