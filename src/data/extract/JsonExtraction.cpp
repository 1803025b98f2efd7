// Two passes over a JSON data document: the first samples its tables, the second delivers them.
#include "data/extract/JsonExtraction.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/extract/DataText.h"
#include "data/extract/JsonScanner.h"
#include "data/extract/ReadingProgress.h"
#include "resources/strings/Data.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
namespace
{
struct TestPass
{
    void Parameter(std::wstring_view, std::wstring_view) {}
    void BeginTable(std::wstring_view name) { Sample = &(Samples[std::wstring(name)] = {}); }
    void BeginRecord() {}
    void Field(std::wstring_view name, std::wstring_view) { Sample->AddFieldName(name); }
    void EndRecord() { ++Sample->RecordCount; }

    TableSampleMap Samples;
    TableSample* Sample = nullptr;
};

// A document without tables holds parameters only, and announces no mode.
struct ParameterPass
{
    void Parameter(std::wstring_view name, std::wstring_view value) { Adaptor.SetParameter(name, value); }
    void BeginTable(std::wstring_view) {}
    void BeginRecord() {}
    void Field(std::wstring_view, std::wstring_view) {}
    void EndRecord() {}

    IqvXmlAdaptorBase& Adaptor;
};

struct SingleTablePass
{
    void Parameter(std::wstring_view name, std::wstring_view value) { Adaptor.SetParameter(name, value); }
    void BeginTable(std::wstring_view) {}
    void BeginRecord() { Adaptor.BeginRecord(); }
    void Field(std::wstring_view name, std::wstring_view value) { Adaptor.SetField(name, value); }
    void EndRecord() { Adaptor.EndRecord(); }

    IqvXmlAdaptorBase& Adaptor;
};

struct MultiTablePass
{
    void Parameter(std::wstring_view name, std::wstring_view value) { Adaptor.SetParameter(name, value); }
    void BeginTable(std::wstring_view name) { Adaptor.BeginTable(name); }
    void BeginRecord() { Adaptor.BeginTableRecord(); }
    void Field(std::wstring_view name, std::wstring_view value) { Adaptor.SetTableField(name, value); }
    void EndRecord() { Adaptor.EndTableRecord(); }

    IqvXmlAdaptorBase& Adaptor;
};

// Calls `each` for every member or element until `closing`, which it takes; the opening is taken already.
void ForEachUntil(JsonScanner& scanner, wchar_t closing, auto each)
{
    if (scanner.Accept(closing))
        return;
    do
    {
        NoteReadingProgress();
        each();
    } while (scanner.NextOrClose(closing));
}

void ScanRecord(JsonScanner& scanner, auto& pass)
{
    scanner.Expect(L'{');
    pass.BeginRecord();
    ForEachUntil(scanner, L'}', [&] {
        const std::wstring_view name = scanner.ScanMemberName();
        pass.Field(name, scanner.ScanJsonValue());
    });
    pass.EndRecord();
}

void ScanJsonObject(std::wstring_view text, auto&& pass)
{
    JsonScanner scanner(text);
    scanner.Expect(L'{');
    ForEachUntil(scanner, L'}', [&] {
        const std::wstring_view name = scanner.ScanMemberName();
        if (!scanner.Accept(L'['))
        {
            pass.Parameter(name, scanner.ScanJsonValue());
            return;
        }
        pass.BeginTable(name);
        ForEachUntil(scanner, L']', [&] { ScanRecord(scanner, pass); });
    });
    scanner.ExpectEnd();
}

// "第 3 行第 7 个字符": where the grammar is broken, counted from 1.
std::wstring PlaceOf(std::wstring_view text, size_t position)
{
    const std::wstring_view before = text.substr(0, position);
    const size_t line = static_cast<size_t>(std::ranges::count(before, L'\n')) + 1;
    const size_t lineStart = before.rfind(L'\n');
    const size_t column = position - (lineStart == before.npos ? 0 : lineStart + 1) + 1;
    return FormatResString(IDS_BAD_JSON_PLACE, std::to_wstring(line), std::to_wstring(column));
}

// The pass that refuses the document, or nothing after it has been read.
std::optional<JsonFormatError> Extract(IqvXmlAdaptorBase& adaptor, std::wstring_view text)
try
{
    TestPass test;
    ScanJsonObject(text, test);
    if (test.Samples.empty())
        ScanJsonObject(text, ParameterPass{adaptor});
    else if (adaptor.WantsRecords() && test.Samples.size() == 1 && test.Samples.begin()->second.RecordCount > 1)
    {
        adaptor.BeginSingleTable();
        ScanJsonObject(text, SingleTablePass{adaptor});
    }
    else
    {
        adaptor.BeginMultiTable();
        adaptor.ChooseTable(test.Samples);
        ScanJsonObject(text, MultiTablePass{adaptor});
    }
    return std::nullopt;
}
catch (const JsonFormatError& error)
{
    return error;
}
}

bool TryExtractJsonData(IqvXmlAdaptorBase& adaptor, std::wstring_view text)
{
    return !Extract(adaptor, text);
}

bool ExtractJsonData(IqvXmlAdaptorBase& adaptor, std::wstring_view text, std::wstring_view source)
{
    const std::optional<JsonFormatError> error = Extract(adaptor, text);
    if (!error)
        return true;
    ShowBadDocumentError(IDS_BAD_JSON_DATA, source, text, PlaceOf(text, error->Position));
    return false;
}
}
