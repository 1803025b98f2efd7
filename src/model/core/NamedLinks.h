// The links that reports use, each with the text by which the engine and the inspector know it.
//
// Load takes a text from the engine and leaves out what it cannot find. Set takes one from the user: it throws for
// a name that does not exist, and then changes nothing. Names are compared ignoring case.
#pragma once

#include "model/core/EngineExchange.h"
#include "model/core/ObjectLinks.h"

namespace QVDesign
{
class CDSColumn;
class CDSField;
class CDSParameter;
class CDSRecordset;

// Without a recordset of its own choice a field link looks in the detail grid's. Without either, any name clears it.
class FieldLink : public ObjectLink<CDSField>
{
public:
    using ObjectLink::ObjectLink;

    void Load(std::wstring_view name, const CDSRecordset* recordset = nullptr);
    void Set(std::wstring_view name, const CDSRecordset* recordset = nullptr);
    // "#Name#", as a bound box shows it; empty without a field.
    std::wstring FormatFieldReferenceText() const;
};

class ParameterLink : public ObjectLink<CDSParameter>
{
public:
    using ObjectLink::ObjectLink;

    void Load(std::wstring_view name);
    void Set(std::wstring_view name);
};

// Leads to a column of the detail grid or to one of the grid's edges.
class AlignColumnLink : public CLinkBase
{
public:
    explicit AlignColumnLink(CObjectAttachee& owner) : CLinkBase(owner, Arity::One) {}

    // Null for an edge.
    CDSColumn* Column() const;
    GridEdge Edge() const;
    bool HasSameTarget(const AlignColumnLink& other) const;

    // The engine knows the edges as "(GridLeft)" and "(GridRight)".
    std::wstring Text() const;
    void Load(std::wstring_view text);
    // The user knows them by their words in the string table. Without a detail grid any text clears the link.
    std::wstring DisplayText() const;
    void Set(std::wstring_view text);

private:
    // False, with nothing changed, when the text names neither a column nor an edge.
    bool Resolve(std::wstring_view text, std::wstring_view leftEdge, std::wstring_view rightEdge);
};

// Columns of the detail grid, as "A;B".
class ObjectListLink : public CLinkBase
{
public:
    explicit ObjectListLink(CObjectAttachee& owner) : CLinkBase(owner, Arity::Many) {}

    std::vector<CDSColumn*> Columns() const;
    std::wstring Text() const { return JoinNames(); }
    void Load(std::wstring_view text) { Parse(text, false); }
    void Set(std::wstring_view text) { Parse(text, true); }

private:
    void Parse(std::wstring_view text, bool strict);
};

// Fields, as "A;B". With options a name may be followed by a blank and a word, as in "A desc;B".
class FieldListLink : public CLinkBase
{
public:
    explicit FieldListLink(CObjectAttachee& owner, bool hasOptions = false)
        : CLinkBase(owner, Arity::Many), m_hasOptions(hasOptions)
    {
    }

    std::vector<CDSField*> Fields() const;
    std::wstring Text() const { return JoinNames(); }
    void Load(std::wstring_view text, const CDSRecordset* recordset = nullptr) { Parse(text, recordset, false); }
    void Set(std::wstring_view text, const CDSRecordset* recordset = nullptr) { Parse(text, recordset, true); }

private:
    void Parse(std::wstring_view text, const CDSRecordset* recordset, bool strict);

    const bool m_hasOptions;
};

// A link's line in an Exchange list. `scope` is the recordset of a field link that has one.
template <typename Link>
void ExchangeLink(EngineExchange& engine, const wchar_t* name, Link& link, auto... scope)
{
    const std::wstring text = engine.ValueOf(name, link.Text());
    if (engine.IsLoading())
        link.Load(text, scope...);
}

// What the inspector offers for these links. All are empty when the report has no such objects.
std::vector<std::wstring> FillAlignColumnList(const CDSReport& report);
std::vector<std::wstring> FillFieldNameList(const CDSReport& report);
std::vector<std::wstring> FillParameterNameList(const CDSReport& report);
std::vector<std::wstring> GetRecordsetFieldNames(const CDSRecordset& recordset, bool bracket = false);
ObjectList CollectDetailGridColumns(const CDSReport& report);
ObjectList CollectRecordsetFields(const CDSRecordset* recordset);
}
