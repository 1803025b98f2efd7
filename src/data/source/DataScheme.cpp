// Field discovery, with one scheme for each kind of connection string.
#include "data/source/DataScheme.h"

#include <algorithm>

#include "data/extract/DataText.h"
#include "data/extract/DesignerDataSourceAdaptor.h"
#include "data/fetch/DataRetrieval.h"
#include "data/source/MysqlSource.h"
#include "data/source/OleDbSource.h"
#include "resources/strings/Data.h"
#include "support/util/MessageBoxes.h"

namespace QVDesign
{
namespace
{
// Finds the columns of a data source through one of three subclasses, chosen by the kind of the
// connection string. Create fixes the connection string and the expanded query in the object;
// TestOpen and RetrieveColumns then both reach the source through the virtual ListColumns. A
// successful test leaves its columns in m_tested, which the next retrieval moves into m_columns.
// The OLE DB and MySQL schemes pass the query on to their sources, while the XML and JSON scheme
// fetches a document and derives the columns from its fields.
class CqvOleDBDataScheme final : public CqvDataSchemeBase
{
    std::optional<DataSchemeColumns> ListColumns(const std::wstring& connectionString,
                                                 const std::wstring& query) const override
    {
        return ListOleDbColumns(connectionString, query);
    }
};

class CqvMysqlDataScheme final : public CqvDataSchemeBase
{
    std::optional<DataSchemeColumns> ListColumns(const std::wstring& connectionString,
                                                 const std::wstring& query) const override
    {
        return ListMysqlColumns(connectionString, query);
    }
};

class CqvXmlJsonDataScheme final : public CqvDataSchemeBase
{
    std::optional<DataSchemeColumns> ListColumns(const std::wstring&, const std::wstring& address) const override
    {
        CqvDesignerDataSourceAdaptor adaptor(true);
        if (!FetchAndExtractData(adaptor, {.Address = address}))
            return std::nullopt;
        if (!adaptor.FoundTable() || !adaptor.FoundRecord())
        {
            // A table without records and data without a table get different messages, both naming
            // the address.
            ShowFormattedError(adaptor.FoundTable() ? IDS_EMPTY_TABLE : IDS_NO_TABLE_IN_DATA, address);
            return std::nullopt;
        }

        // Fields that share a position stay in the order of their names.
        std::vector<std::pair<int, DataSchemeColumn>> placed;
        placed.reserve(adaptor.Fields().size());
        for (const auto& [name, field] : adaptor.Fields())
            placed.push_back({field.Position, {name, field.Type}});
        // Sorts by position alone and must be stable to keep the name order among equals: A at 2,
        // B at 1 and C at 1 come out as B, C, A.
        std::ranges::stable_sort(placed, {}, &std::pair<int, DataSchemeColumn>::first);
        DataSchemeColumns columns;
        columns.reserve(placed.size());
        for (auto& [position, column] : placed)
            columns.push_back(std::move(column));
        return columns;
    }
};

// Every kind not tested here gets the OLE DB scheme, so a new ConnectionKind needs its own branch.
std::unique_ptr<CqvDataSchemeBase> MakeScheme(ConnectionKind kind)
{
    if (kind == ConnectionKind::XmlJson)
        return std::make_unique<CqvXmlJsonDataScheme>();
    if (kind == ConnectionKind::Mysql)
        return std::make_unique<CqvMysqlDataScheme>();
    return std::make_unique<CqvOleDBDataScheme>();
}
}

bool ValidateConnectionAndQuery(std::wstring_view connectionString, std::wstring_view query)
{
    if (!connectionString.empty() && !query.empty())
        return true;
    ShowMessageById(IDS_NO_CONNECTION_OR_QUERY, MB_ICONINFORMATION);
    return false;
}

std::unique_ptr<CqvDataSchemeBase> CqvDataSchemeBase::Create(std::wstring_view connectionString,
                                                             std::wstring_view query,
                                                             const QueryParameterLookupFn& lookup)
{
    const ConnectionKind kind = GetConnectionKind(connectionString);
    std::unique_ptr<CqvDataSchemeBase> scheme = MakeScheme(kind);
    scheme->m_connectionString = connectionString;
    // Only the query is expanded; the connection string is stored as given. For "XML" or "TXT"
    // connections the query is an address, so its parameters are substituted as address text.
    scheme->m_expandedQuery = SubstituteQueryParameters(
        query, lookup, kind == ConnectionKind::XmlJson ? QueryText::Address : QueryText::Statement);
    return scheme;
}

bool CqvDataSchemeBase::TestOpen()
{
    // A failed test also discards what an earlier one found, so the next retrieval opens the
    // source again.
    m_tested = ListColumns(m_connectionString, m_expandedQuery);
    return m_tested.has_value();
}

bool CqvDataSchemeBase::RetrieveColumns()
{
    // The exchange leaves m_tested empty. A mere move would leave it engaged with a moved-from
    // list, which the next retrieval would take for a result.
    std::optional<DataSchemeColumns> columns =
        m_tested ? std::exchange(m_tested, std::nullopt) : ListColumns(m_connectionString, m_expandedQuery);
    // After a failure, m_columns keeps the columns of the last successful retrieval.
    if (columns)
        m_columns = std::move(*columns);
    return columns.has_value();
}
}
