// An adaptor that writes down what it is told: records as (a=1;) or, of tables, [.a=1;], parameters as $a=1;.
#pragma once

#include "data/extract/DataAdaptor.h"

namespace QVTest
{
using namespace ZERudov;

struct RecordingAdaptor final : IqvTextDataAdaptorBase
{
    void SetParameter(std::wstring_view name, std::wstring_view value) override { Pair("$", name, value); }
    void BeginSingleTable() override { Log += "single "; }
    void BeginRecord() override { Log += "("; }
    void SetField(std::wstring_view name, std::wstring_view value) override { Pair("", name, value); }
    void EndRecord() override { Log += ")"; }
    void BeginMultiTable() override { Log += "multi "; }
    void BeginTableRecord() override { Log += "["; }
    void SetTableField(std::wstring_view name, std::wstring_view value) override { Pair(".", name, value); }
    void EndTableRecord() override { Log += "]"; }
    bool WantsRecords() const override { return true; }
    bool SupportsMultiTable() const override { return MultiTable; }
    void Reset() override { Log = "reset "; }
    void BeforeRequest(std::wstring_view) override { Log += "request "; }
    void OnResponse(CBaseHTTPRequestXMLHelper&, std::wstring&) override { Log += "response "; }
    void ShowProgress(UINT stringId) override { Log += std::to_string(stringId) + ' '; }
    void EndProgress() override { Log += "end"; }

    void ChooseTable(const TableSampleMap& samples) override
    {
        for (const auto& [name, sample] : samples)
            Log += ToUtf8(name) + '*' + std::to_string(sample.RecordCount) + ' ';
    }

    bool BeginTable(std::wstring_view name) override
    {
        Log += ToUtf8(name);
        return true;
    }

    bool LoadText(std::wstring_view text) override
    {
        Pair("", L"text", text);
        return true;
    }

    void Pair(const char* mark, std::wstring_view name, std::wstring_view value)
    {
        Log += mark + ToUtf8(name) + '=' + ToUtf8(value) + ';';
    }

    bool MultiTable = true;
    std::string Log;
};
}
