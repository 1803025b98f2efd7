// The links to data objects, each with the text by which the engine and the inspector know it.
//
// Load takes a text from the engine and leaves out what it cannot find. Set takes one from the user: it throws for
// a name that does not exist, and then changes nothing. Names are compared ignoring case.
#pragma once

#include "model/core/ObjectLinks.h"

namespace QVDesign
{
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

// What the inspector offers for these links. All are empty when the report has no such objects.
std::vector<std::wstring> FillFieldNameList(const CDSReport& report);
std::vector<std::wstring> FillParameterNameList(const CDSReport& report);
std::vector<std::wstring> GetRecordsetFieldNames(const CDSRecordset& recordset, bool bracket = false);
ObjectList CollectRecordsetFields(const CDSRecordset* recordset);
}
