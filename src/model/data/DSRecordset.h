// The data of a detail grid or a chart: where it comes from, how it is sorted, and its fields.
#pragma once

#include <optional>

#include "model/core/OwnedList.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSField;
struct DataGeneration;
class NameSet;

class CDSRecordset final : public CDSObject, public CObjectAttachee
{
public:
    explicit CDSRecordset(CDSObject& owner);
    ~CDSRecordset() override;

    std::wstring ConnectionString; // Empty while it is inherited.
    std::wstring QuerySQL;         // For XML and JSON data, the file name or the URL.
    std::wstring XmlTableName;
    bool SkipQuery = false;
    bool SortAsc = true;
    bool SortCaseSensitive = false;
    bool Editable = true;
    std::wstring FetchRecordScript;
    std::wstring BeforePostRecordScript;
    std::wstring ProcessRecordScript;
    std::wstring PageProcessRecordScript;
    OwnedList<CDSField> Fields;
    FieldListLink SortFields{*this, true};

    bool BelongsToDetailGrid() const;

    // These three tell the observers, but record no undo.
    CDSField& AddField();
    void MoveField(const CDSField& field, int index);
    void DeleteField(const CDSField& field);
    void NotifyFieldsChanged();
    // Drops the fields and the sorting.
    void Clear();

    // Names are compared ignoring case.
    CDSField* FindField(std::wstring_view name) const;
    CDSField* FindFieldByDBName(std::wstring_view columnName) const;
    bool IsFieldNameUnique(std::wstring_view name) const { return !FindField(name); }
    std::wstring MakeUniqueFieldName() const;
    // The same among `names`, which the new name joins.
    std::wstring MakeUniqueFieldName(NameSet& names) const;

    std::wstring GetConnectionString() const;
    std::wstring GetInheritedConnectionString() const;
    // Whether the source writes dates as #2024-03-01#. It is asked once for each connection string.
    bool UsesHashDateLiteral(const std::wstring& connectionString);

    // These run dialogs and record their changes. False when nothing was generated, and the user knows why.
    bool GenerateFieldsFromQuery();
    void EditQuerySettings();
    void EditFieldsCollection();

    ObjectType GetType() const override;
    CDSObject* FindChild(const ObjectPathElement& step) override;
    CDSObject* CreateChild(const ObjectPathElement& step) override;
    CDSObject* GetChild(const ObjectPathElement& step) override;
    void ForEachChild(const ObjectVisitor& visit) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override { AddChildrenToExplorer(list); }
    CDSObject* GetDeleteTarget() override { return nullptr; }
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;

private:
    // Whole or not at all; may throw TransferCancelled.
    void AddGeneratedFields(const DataGeneration& generation);

    struct HashDateAnswer
    {
        std::wstring ConnectionString;
        bool UsesHash;
    };

    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::Recordset}; }
    // Loading with children replaces the fields.
    void Exchange(EngineExchange& engine) override;
    void LoadFields(const EngineCollection& items);

    std::optional<HashDateAnswer> m_hashDateState;
};
}
