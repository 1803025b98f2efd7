// Replaces the references to report parameters in a query by their values.
#include "data/source/QueryParameters.h"

#include <algorithm>

#include "data/fetch/DataLocation.h"
#include "support/util/MessageBoxes.h"
#include "support/util/Names.h"
#include "support/util/QVException.h"

namespace QVDesign
{
namespace
{
// The number of colons with which a reference begins the text; 0 when none does.
size_t CountReferenceColons(std::wstring_view text)
{
    const size_t colons = text.starts_with(L"::") ? 2 : text.starts_with(L':');
    return colons < text.size() && IsIdentifierStartChar(text[colons]) ? colons : 0;
}

// Takes the colons and the name off the text and answers what is to stand for them.
std::wstring TakeReference(std::wstring_view& text, size_t colons, QueryParameterReference reference,
                           const QueryParameterLookupFn& lookup)
{
    const std::wstring_view written(text.begin(),
                                    std::find_if_not(text.begin() + colons, text.end(), IsIdentifierChar));
    text.remove_prefix(written.size());

    reference.Name = written.substr(colons);
    return (reference.Name.empty() ? std::nullopt : lookup(reference)).value_or(std::wstring(written));
}

void SubstituteIn(std::wstring_view text, const QueryParameterLookupFn& lookup, QueryParameterReference& reference,
                  std::wstring& output)
{
    while (!text.empty())
    {
        if (const size_t colons = CountReferenceColons(text))
        {
            reference.TwoColons = colons == 2;
            output += TakeReference(text, colons, reference, lookup);

            // A colon that ends a name begins the next reference, of the same kind.
            while (text.starts_with(L':'))
                output += TakeReference(text, 1, reference, lookup);
            continue;
        }
        if (text.front() == L'\'' || text.front() == L'"')
            reference.InsideQuotes = !reference.InsideQuotes;
        output += text.front();
        text.remove_prefix(1);
    }
}

std::wstring Substitute(std::wstring_view query, const QueryParameterLookupFn& lookup, QueryText kind)
{
    std::wstring output;
    QueryParameterReference reference;
    size_t start = 0;
    for (const TextRange& literal :
         kind == QueryText::Address ? FindLiteralAddressParts(query) : FindUserInfos(query, true))
    {
        SubstituteIn(query.substr(start, literal.Start - start), lookup, reference, output);
        output += query.substr(literal.Start, literal.Length);
        start = literal.Start + literal.Length;
    }
    SubstituteIn(query.substr(start), lookup, reference, output);
    return output;
}
}

std::wstring SubstituteQueryParameters(std::wstring_view query, const QueryParameterLookupFn& lookup, QueryText kind)
{
    try
    {
        if (!lookup)
            return std::wstring(query);

        return Substitute(query, lookup, kind);
    }
    catch (const CQVException& failure)
    {
        ShowMessage(failure.Message(), MB_ICONERROR);
        return std::wstring(query);
    }
    catch (const std::exception&)
    {
        return std::wstring(query);
    }
}
}
