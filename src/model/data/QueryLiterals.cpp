// Parameter values as SQL literals.
#include "model/data/QueryLiterals.h"

#include <array>
#include <charconv>

#include "data/source/ConnectionKind.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/data/DSParameter.h"
#include "model/report/DSReport.h"
#include "resources/strings/Data.h"
#include "support/format/DateTimeFormat.h"
#include "support/format/NumericFormat.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Turns a parameter's value into the text that replaces its reference in a query.
// MakeQueryParameterLookup returns a function that finds the parameter by name, works out the
// dialect from the connection string and calls FormatParameterValueForQuery, which picks a writer
// by data type. A parameter without a value yields a sample such as this number, its own name,
// True or the current time.
constexpr wchar_t kSampleNumber[] = L"987456";

std::wstring Quoted(std::wstring text, const QueryDialect& dialect)
{
    // Where a backslash escapes, one left single before a quote would take that quote's doubling
    // apart and end the literal early. So a\'b becomes 'a\\''b'.
    if (dialect.BackslashEscapes)
        text = ReplaceAll(text, L"\\", L"\\\\");
    return L'\'' + ReplaceAll(text, L"'", L"''") + L'\'';
}

// Digits with at most one point among them, after a minus exactly when the value is negative.
bool IsPlainLiteralFor(std::wstring_view text, double value)
{
    // A negative value whose text lacks the minus, for example one shown in parentheses, would
    // otherwise change its sign in the query.
    if (text.starts_with(L'-') != (value < 0))
        return false;
    text.remove_prefix(value < 0 ? 1 : 0);
    const auto digits = std::ranges::count_if(text, [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    const auto points = std::ranges::count(text, L'.');
    return digits > 0 && points <= 1 && digits + points == std::ssize(text);
}

std::wstring NumberLiteral(double value, const std::wstring& format, bool raw)
{
    std::wstring formatted = FormatNumber(ParseNumericFormat(format), value);
    // A format may add separators or symbols. "1234.50" is kept, but "1,234.50" has a comma, which
    // SQL would read as two values, so the plain digits are written instead. A raw value skips
    // this test.
    if (raw || IsPlainLiteralFor(formatted, value))
        return formatted;

    // Fixed notation of a double needs at most some 330 characters, reached by the smallest
    // magnitudes with their long run of zeros, so the conversion always fits.
    constexpr size_t kLongestFixedDouble = 400;
    std::array<char, kLongestFixedDouble> digits;
    const char* const end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
    return FromUtf8({digits.data(), end});
}

// The format is the report author's own, like the query, so what it writes is not escaped.
std::wstring DateLiteral(DATE date, const std::wstring& format, const QueryDialect& dialect)
{
    const wchar_t delimiter = dialect.HashDates ? L'#' : L'\'';
    return delimiter + FormatDateTime(ParseDateTimeFormat(format), date) + delimiter;
}
}

std::wstring FormatParameterValueForQuery(const CDSParameter& parameter, const QueryDialect& dialect, bool raw)
{
    const Variant value = parameter.ValueToVariant();
    const bool empty = value.vt == VT_EMPTY;
    switch (parameter.DataType)
    {
    case QVDataType::String:
        // The sample is quoted even for a raw reference; only a real value is left bare.
        if (empty)
            return Quoted(parameter.Name, dialect);
        return raw ? parameter.Value : Quoted(parameter.Value, dialect);
    case QVDataType::Integer:
    case QVDataType::Float: return empty ? kSampleNumber : NumberLiteral(value.AsDouble(), parameter.Format, raw);
    case QVDataType::Boolean: return empty || value.AsBool() ? L"True" : L"False";
    default: return DateLiteral(empty ? GetCurrentDateTime() : value.date, parameter.Format, dialect);
    }
}

QueryParameterLookupFn MakeQueryParameterLookup(CDSReport& report, const std::wstring& connectionString,
                                                std::function<bool(const std::wstring&)> usesHashDates)
{
    // The function may outlive this call, so it copies the string and the callback. The designer
    // is held by reference and must outlive it; a report reference that has become null makes
    // every name count as undefined.
    return [=, &designer = report.Designer(),
            report = ObjectRef(&report)](const QueryParameterReference& reference) -> std::optional<std::wstring> {
        const CDSParameter* const parameter = report ? report->FindParameterByName(reference.Name) : nullptr;
        if (!parameter)
        {
            if (!reference.InsideQuotes)
                designer.Dialogs().Tell(FormatResString(IDS_QUERY_PARAMETER_UNDEFINED, std::wstring(reference.Name)));
            return std::nullopt;
        }
        // Asking about dates opens the source, so it is done only for a date.
        const QueryDialect dialect{parameter->DataType == QVDataType::DateTime && usesHashDates(connectionString),
                                   GetConnectionKind(connectionString) == ConnectionKind::Mysql};
        return FormatParameterValueForQuery(*parameter, dialect, reference.TwoColons);
    };
}
}
