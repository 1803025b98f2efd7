// Field discovery: opens the source that a connection string and a query name, and lists the columns of the result.
#pragma once

#include <memory>
#include <optional>

#include "data/source/ConnectionKind.h"
#include "data/source/DataSchemeColumn.h"
#include "data/source/QueryParameters.h"

namespace QVDesign
{
// Whether there is something to open. Says so in a message when there is not.
bool ValidateConnectionAndQuery(std::wstring_view connectionString, std::wstring_view query);

// Each operation opens the source anew, and one that answers false has told the user why.
class CqvDataSchemeBase
{
public:
    // The scheme for the connection string's kind. The query's parameter references are looked up now, and only now.
    static std::unique_ptr<CqvDataSchemeBase> Create(std::wstring_view connectionString, std::wstring_view query,
                                                     const QueryParameterLookupFn& lookup = {});
    virtual ~CqvDataSchemeBase() = default;

    bool TestOpen() const;
    bool RetrieveColumns();

    // What RetrieveColumns has found, in the order of the result.
    const DataSchemeColumns& Columns() const { return m_columns; }

private:
    virtual std::optional<DataSchemeColumns> ListColumns(const std::wstring& connectionString,
                                                         const std::wstring& query) const = 0;

    std::wstring m_connectionString;
    std::wstring m_expandedQuery;
    DataSchemeColumns m_columns;
};
}
