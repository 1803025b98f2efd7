// Replaces the references to report parameters in a query, ":Name" and "::Name", by their values.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Namespaces.h"

namespace QVDesign
{
struct QueryParameterReference
{
    std::wstring_view Name;
    bool TwoColons = false;    // the value is wanted raw, not as a literal
    bool InsideQuotes = false; // it may well be no reference at all, as in 'hh:mm'
};

// The text that takes the place of a reference; nothing when there is no such parameter.
using QueryParameterLookupFn = std::function<std::optional<std::wstring>(const QueryParameterReference&)>;

// What a query is: a statement for a database, or the file name or URL of data.
enum class QueryText
{
    Statement,
    Address,
};

// An unresolved reference stays as written. So does the whole query when there is no lookup or the lookup throws;
// the text of a CQVException is shown. The password of a URL is never a reference; in an address, neither are a host
// in brackets and the stream of a file.
std::wstring SubstituteQueryParameters(std::wstring_view query, const QueryParameterLookupFn& lookup,
                                       QueryText kind = QueryText::Statement);
}
