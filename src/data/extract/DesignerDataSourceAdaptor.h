// The adaptor of field discovery: keeps no data, only the names, types and places of the fields that it meets.
#pragma once

#include <vector>

#include "data/extract/DataAdaptor.h"
#include "support/vocabulary/Enums.h"

namespace QVDesign
{
struct FieldTypeEntry
{
    QVFieldType Type;
    int Position; // the largest index at which the field has occurred within a record
};

struct ParameterTypeEntry
{
    QVFieldType Type;
    std::wstring Name;
};

class CqvDesignerDataSourceAdaptor final : public IqvTextDataAdaptorBase
{
public:
    using FieldMap = std::map<std::wstring, FieldTypeEntry, LessNoCase>;

    // An adaptor that wants no records takes the fields of the last record as parameters.
    explicit CqvDesignerDataSourceAdaptor(bool wantsRecords) : m_wantsRecords(wantsRecords) {}

    const FieldMap& Fields() const { return m_fields; }
    const std::vector<ParameterTypeEntry>& Parameters() const { return m_parameters; }

    // Whether the data held a table, even one without records or fields.
    bool FoundTable() const { return m_foundTable; }
    // Whether the table that was taken held a record, even one without fields.
    bool FoundRecord() const { return m_foundRecord; }

    void SetParameter(std::wstring_view name, std::wstring_view value) override;
    void BeginRecord() override;
    void SetField(std::wstring_view name, std::wstring_view value) override;
    void ChooseTable(const TableSampleMap& samples) override;
    bool BeginTable(std::wstring_view name) override;
    void BeginTableRecord() override;
    void SetTableField(std::wstring_view name, std::wstring_view value) override;
    bool WantsRecords() const override { return m_wantsRecords; }
    bool SupportsMultiTable() const override { return true; }
    // Plain text is taken, and holds no table.
    bool LoadText(std::wstring_view) override { return true; }

    void BeginSingleTable() override { m_foundTable = true; }
    void EndRecord() override {}
    void BeginMultiTable() override {}
    void EndTableRecord() override {}
    void Reset() override {}
    void BeforeRequest(std::wstring_view) override {}
    void OnResponse(CBaseHTTPRequestXMLHelper&, std::wstring&) override {}
    void ShowProgress(UINT) override {}
    void EndProgress() override {}

private:
    bool m_wantsRecords;
    bool m_tableTaken = false;
    bool m_foundTable = false;
    bool m_foundRecord = false;
    std::wstring m_chosenTable;
    int m_position = 0;
    FieldMap m_fields;
    std::vector<ParameterTypeEntry> m_parameters;
};
}
