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

std::wstring Substitute(std::wstring_view text, const QueryParameterLookupFn& lookup)
{
    std::wstring output;
    QueryParameterReference reference;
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
    return output;
}
}

std::wstring SubstituteQueryParameters(std::wstring_view query, const QueryParameterLookupFn& lookup)
{
    try
    {
        if (!lookup)
            return std::wstring(query);

        // In "http://user:password@host/" the password is no reference.
        const std::optional<TextRange> userInfo = FindUrlUserInfo(query);
        const size_t kept = userInfo ? userInfo->Start + userInfo->Length : 0;
        return std::wstring(query.substr(0, kept)) + Substitute(query.substr(kept), lookup);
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
