// How a field names, addresses and saves itself.
#include "model/data/DSField.h"

#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
// Ties a recordset's field to the report around it. Name checks, moves and removal go to the
// owning recordset, which keeps the list and tells the observers, while repainting goes to the
// report. Exchange carries the stored properties both ways, for loading and for saving.
CDSField::CDSField(CDSRecordset& recordset)
    : CDSObject(recordset, ExplorerImage::DataTypeBase), CObjectAttacher(static_cast<CDSObject&>(*this))
{
}

CDSRecordset& CDSField::Recordset() const
{
    // The constructor takes nothing but a recordset as owner, which makes this unchecked cast
    // valid.
    return static_cast<CDSRecordset&>(*Parent());
}

ObjectType CDSField::GetType() const
{
    return {ClassId::Field, L"Field", IDS_TYPE_FIELD};
}

int CDSField::GetImageIndex() const
{
    // The images follow the enum's order from DataTypeBase on; clamping keeps a type outside
    // String to Binary within that run.
    return ExplorerImage::DataTypeBase + static_cast<int>(std::clamp(Type, QVFieldType::String, QVFieldType::Binary));
}

std::wstring CDSField::GetFullName() const
{
    return Recordset().GetFullName() + L'.' + Name;
}

bool CDSField::IsNameUnique(std::wstring_view name) const
{
    return Recordset().IsFieldNameUnique(name);
}

void CDSField::Rename(const std::wstring& name)
{
    CDSObject::Rename(name);
    Invalidate();
}

void CDSField::Select(bool extend)
{
    Selection().Add(*this, extend, qvdssField);
}

void CDSField::MoveToIndex(int index)
{
    Recordset().MoveField(*this, index);
}

void CDSField::RemoveFromParent()
{
    // Outside a journal this may destroy the field, so nothing may touch it afterwards.
    Recordset().DeleteField(*this);
}

EngineObject CDSField::GetEngineObject() const
{
    return Scratch(ObjectKind::Field);
}

void CDSField::Invalidate()
{
    Report().Invalidate();
}

void CDSField::ReloadReport()
{
    Invalidate();
    Recordset().NotifyFieldsChanged();
}

ObjectPathElement CDSField::GetPathElement() const
{
    return {ObjectPathKind::Field, Recordset().Fields.IndexOf(*this)};
}

void CDSField::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    // Name goes first, because the column below falls back on it: a field loaded as Total without
    // a DBFieldName gets the column Total, and renaming it to Sum later leaves that column alone.
    engine.Value(L"Name", Name);
    engine.Value(L"Type", Type);
    engine.Value(L"Format", Format);
    engine.Value(L"Length", Length);
    engine.Value(L"RTrimBlankChars", RTrimBlankChars);
    engine.Value(L"GetDisplayTextScript", GetDisplayTextScript);

    // A loaded field keeps its column when it is renamed, and a new one is saved as it would be loaded.
    std::wstring column = engine.ValueOf(L"DBFieldName", ColumnName());
    if (engine.IsLoading())
        ChangeJournal::Store(DBFieldName, column.empty() ? Name : std::move(column));
}
}
