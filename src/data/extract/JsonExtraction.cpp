// Two passes over a JSON data document: the first samples its tables, the second delivers them.
#include "data/extract/JsonExtraction.h"

#include "data/extract/DataText.h"
#include "data/extract/JsonScanner.h"
#include "resources/strings/Data.h"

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

void ScanRecord(JsonScanner& scanner, auto& pass)
{
    scanner.Expect(L'{');
    pass.BeginRecord();
    for (; !scanner.Accept(L'}'); scanner.AcceptSeparator(L'}'))
    {
        const std::wstring_view name = scanner.ScanMemberName();
        pass.Field(name, scanner.ScanJsonValue());
    }
    pass.EndRecord();
}

void ScanJsonObject(std::wstring_view text, auto&& pass)
{
    JsonScanner scanner(text);
    scanner.Expect(L'{');
    for (; !scanner.Accept(L'}'); scanner.AcceptSeparator(L'}'))
    {
        const std::wstring_view name = scanner.ScanMemberName();
        if (!scanner.Accept(L'['))
        {
            pass.Parameter(name, scanner.ScanJsonValue());
            continue;
        }
        pass.BeginTable(name);
        for (; !scanner.Accept(L']'); scanner.AcceptSeparator(L']'))
            ScanRecord(scanner, pass);
    }
}
}

bool TryExtractJsonData(IqvXmlAdaptorBase& adaptor, std::wstring_view text)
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
    return true;
}
catch (const JsonFormatError&)
{
    return false;
}

bool ExtractJsonData(IqvXmlAdaptorBase& adaptor, std::wstring_view text, std::wstring_view source)
{
    if (TryExtractJsonData(adaptor, text))
        return true;
    ShowBadDocumentError(IDS_BAD_JSON_DATA, source, text);
    return false;
}
}
