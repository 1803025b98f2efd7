// The sink to which the XML extraction, the JSON scanner and the retrieval report what they read.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace ZERudov
{
class CBaseHTTPRequestXMLHelper;

// What a first pass over a document found out about one of its tables.
struct TableSample
{
    // One search, and a copy of the name only when it is new.
    void AddFieldName(std::wstring_view name)
    {
        const auto place = FieldNames.lower_bound(name);
        if (place == FieldNames.end() || FieldNames.key_comp()(name, *place))
            FieldNames.emplace_hint(place, name);
    }

    int RecordCount = 0;
    std::set<std::wstring, LessNoCase> FieldNames;
};

using TableSampleMap = std::map<std::wstring, TableSample, LessNoCase>;

// A producer announces one mode before its first record; one that announces none uses the single-table operations.
// Texts are valid during the call only, and an absent value is an empty one.
class IqvXmlAdaptorBase
{
public:
    // May come at any time, in either mode.
    virtual void SetParameter(std::wstring_view name, std::wstring_view value) = 0;

    virtual void BeginSingleTable() = 0;
    virtual void BeginRecord() = 0;
    virtual void SetField(std::wstring_view name, std::wstring_view value) = 0;
    virtual void EndRecord() = 0;

    // ChooseTable follows BeginMultiTable. Every table is delivered, whether or not BeginTable takes it.
    virtual void BeginMultiTable() = 0;
    virtual void ChooseTable(const TableSampleMap& samples) = 0;
    virtual bool BeginTable(std::wstring_view name) = 0;
    virtual void BeginTableRecord() = 0;
    virtual void SetTableField(std::wstring_view name, std::wstring_view value) = 0;
    virtual void EndTableRecord() = 0;

    // False when the adaptor collects parameters only.
    virtual bool WantsRecords() const = 0;
    virtual bool SupportsMultiTable() const = 0;

    // A failed pass is about to be repeated by another method.
    virtual void Reset() = 0;

protected:
    ~IqvXmlAdaptorBase() = default;
};

// An adaptor that also follows the retrieval of its data.
class IqvTextDataAdaptorBase : public IqvXmlAdaptorBase
{
public:
    // The data is neither XML nor JSON. Answers whether it is accepted.
    virtual bool LoadText(std::wstring_view text) = 0;

    virtual void BeforeRequest(std::wstring_view url) = 0;

    // The response is about to be decoded into `text`.
    virtual void OnResponse(CBaseHTTPRequestXMLHelper& response, std::wstring& text) = 0;

    virtual void ShowProgress(UINT stringId) = 0;
    virtual void EndProgress() = 0;

protected:
    ~IqvTextDataAdaptorBase() = default;
};
}
