// The adaptor of field discovery.
#include "data/extract/DesignerDataSourceAdaptor.h"

#include <algorithm>

#include "data/extract/FieldTypeInference.h"

namespace QVDesign
{
void CqvDesignerDataSourceAdaptor::SetParameter(std::wstring_view name, std::wstring_view value)
{
    m_parameters.push_back({InferFieldType(value), std::wstring(name)});
}

void CqvDesignerDataSourceAdaptor::BeginRecord()
{
    m_foundTable = m_foundTable || m_wantsRecords;
    m_foundRecord = m_foundRecord || m_wantsRecords;
    if (m_wantsRecords)
        m_position = 0;
    else
        m_parameters.clear();
}

void CqvDesignerDataSourceAdaptor::SetField(std::wstring_view name, std::wstring_view value)
{
    if (!m_wantsRecords)
    {
        SetParameter(name, value);
        return;
    }

    if (const auto found = m_fields.find(name); found != m_fields.end())
    {
        FieldTypeEntry& field = found->second;
        if (field.Type != QVFieldType::String)
            field.Type = InferFieldType(value, field.Type);
        field.Position = std::max(field.Position, m_position);
    }
    else
    {
        m_fields.emplace(name, FieldTypeEntry{InferFieldType(value), m_position});
    }
    ++m_position;
}

void CqvDesignerDataSourceAdaptor::ChooseTable(const TableSampleMap& samples)
{
    if (samples.empty())
        return;
    m_foundTable = true;

    // The first table is the fallback, whatever it holds.
    const auto qualifies = [this](const auto& table) {
        return m_wantsRecords ? table.second.RecordCount > 1 : table.second.RecordCount == 1;
    };
    const auto chosen = std::find_if(std::next(samples.begin()), samples.end(), qualifies);
    m_chosenTable = (chosen != samples.end() ? chosen : samples.begin())->first;
}

bool CqvDesignerDataSourceAdaptor::BeginTable(std::wstring_view name)
{
    m_tableTaken = name == m_chosenTable;
    return m_tableTaken;
}

void CqvDesignerDataSourceAdaptor::BeginTableRecord()
{
    if (m_tableTaken)
        BeginRecord();
}

void CqvDesignerDataSourceAdaptor::SetTableField(std::wstring_view name, std::wstring_view value)
{
    if (m_tableTaken)
        SetField(name, value);
}
}
