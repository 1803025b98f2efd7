// Writes the values of parameters into a query, each as one literal that its value cannot break out of.
#pragma once

#include <functional>
#include <string>

#include "data/source/QueryParameters.h"

namespace QVDesign
{
class CDSParameter;
class CDSReport;

// How a data source wants its literals.
struct QueryDialect
{
    bool HashDates = false;        // #2024-03-01# in place of '2024-03-01'.
    bool BackslashEscapes = false; // A backslash in a string literal is an escape.
};

// A parameter without a value gives a sample of its type, so that the query can be prepared. A `raw` value is
// neither quoted nor escaped.
std::wstring FormatParameterValueForQuery(const CDSParameter& parameter, const QueryDialect& dialect, bool raw);

// Looks references up among the report's parameters, and says so when one outside quotes names none.
QueryParameterLookupFn MakeQueryParameterLookup(CDSReport& report, const std::wstring& connectionString,
                                                std::function<bool(const std::wstring&)> usesHashDates);
}
