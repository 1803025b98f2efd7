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

// An operation that answers false has told the user why. A test opens the source and lists its columns, which the
// retrieval that follows takes over, so that a generation reads its source once; a retrieval without a test, or
// after another retrieval, opens the source anew.
class CqvDataSchemeBase
{
public:
    // The scheme for the connection string's kind. The query's parameter references are looked up now, and only now.
    static std::unique_ptr<CqvDataSchemeBase> Create(std::wstring_view connectionString, std::wstring_view query,
                                                     const QueryParameterLookupFn& lookup = {});
    virtual ~CqvDataSchemeBase() = default;

    bool TestOpen();
    bool RetrieveColumns();

    // What RetrieveColumns has found, in the order of the result.
    const DataSchemeColumns& Columns() const { return m_columns; }

private:
    virtual std::optional<DataSchemeColumns> ListColumns(const std::wstring& connectionString,
                                                         const std::wstring& query) const = 0;

    std::wstring m_connectionString;
    std::wstring m_expandedQuery;
    DataSchemeColumns m_columns;
    std::optional<DataSchemeColumns> m_tested; // what the last test found, until a retrieval takes it
};
}
