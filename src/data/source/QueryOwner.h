// What the editor of a query is told of the recordset, or the report, whose query it edits, and what it answers.
#pragma once

#include <functional>
#include <string>

#include "data/source/QueryParameters.h"

namespace QVDesign
{
struct QueryOwnerInfo
{
    std::wstring FullName;

    // The designer option qvdoShowDBConnectionString. Without it the connection string is neither shown nor changed.
    bool ShowConnection = true;

    // What the owner connects to when it has no connection string of its own.
    std::wstring InheritedConnection;

    // Gives the lookup of parameters for a test. How a value is written depends on the connection string being
    // tested, which the owner has not stored yet.
    std::function<QueryParameterLookupFn(const std::wstring& connectionString)> LookupFor;
};

// The connection string and the query of an owner.
struct QueryTexts
{
    std::wstring ConnectionString;
    std::wstring QuerySQL;
};
}
