// Links from their texts and back.
#include "model/data/NamedLinks.h"

#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "resources/strings/Messages.h"
#include "support/util/Names.h"
#include "support/util/QVException.h"
#include "support/util/Strings.h"

namespace QVDesign
{
namespace
{
// Resolves the names of fields and parameters into link targets, and lists the names the inspector
// can offer. Field lookups come through here: a null recordset stands for the detail grid's, and
// if the report has none either, the answer is null. Load passes that null on, while Set sends it
// through Require, which throws. FieldListLink shares one parser for both, with a flag for the
// strict case.
CDSField* FindField(const CDSReport& report, const CDSRecordset* recordset, std::wstring_view name)
{
    if (!recordset)
        recordset = report.DetailRecordset();
    return recordset ? FindByName(recordset->Fields, name) : nullptr;
}

template <typename T>
T* Require(T* found, std::wstring_view name, UINT messageId)
{
    // An empty name is no error: it passes null on, which is how the user clears a link.
    if (!found && !name.empty())
        throw CQVException(messageId, name);
    return found;
}

std::vector<std::wstring> NamesOf(const auto& objects)
{
    std::vector<std::wstring> names;
    for (const CDSObject* object : objects)
        names.push_back(object->Name);
    return names;
}
}

void FieldLink::Load(std::wstring_view name, const CDSRecordset* recordset)
{
    SetTarget(FindField(Report(), recordset, name));
}

void FieldLink::Set(std::wstring_view name, const CDSRecordset* recordset)
{
    // With no recordset to search, Require would throw for every name that is not empty, so this
    // case is taken first.
    if (!recordset && !Report().DetailRecordset())
        Clear();
    else
        SetTarget(Require(FindField(Report(), recordset, name), name, IDS_NO_SUCH_FIELD));
}

std::wstring FieldLink::FormatFieldReferenceText() const
{
    return IsEmpty() ? std::wstring() : L'#' + Text() + L'#';
}

void ParameterLink::Load(std::wstring_view name)
{
    SetTarget(Report().FindParameterByName(name));
}

void ParameterLink::Set(std::wstring_view name)
{
    SetTarget(Require(Report().FindParameterByName(name), name, IDS_NO_SUCH_PARAMETER));
}

std::vector<CDSField*> FieldListLink::Fields() const
{
    std::vector<CDSField*> fields;
    // The cast relies on the entries being fields, which Parse ensures by taking them from
    // FindField.
    for (const Entry& entry : Entries())
        fields.push_back(static_cast<CDSField*>(&entry.Object()));
    return fields;
}

void FieldListLink::Parse(std::wstring_view text, const CDSRecordset* recordset, bool strict)
{
    // Entries are gathered here and assigned only at the end, so a strict parse that throws leaves
    // the old list in place.
    std::vector<Entry> entries;
    for (const std::wstring& item : SplitByDelimiters(text, L";"))
    {
        // Only a list with options splits at blanks: "A desc" gives the name "A" and the option
        // "desc". Without options the whole item is the name, blanks included.
        std::vector<std::wstring> words = m_hasOptions ? SplitByDelimiters(item, L" ") : std::vector{item};
        // Guarantees both words exist, with an empty option when none was typed, and drops any
        // further words.
        words.resize(2);
        if (CDSField* const field = FindField(Report(), recordset, words[0]))
            entries.push_back({field, {.Option = words[1]}});
        else if (strict)
            throw CQVException(IDS_NO_SUCH_FIELD, words[0]);
    }
    Assign(entries);
}

std::vector<std::wstring> FillFieldNameList(const CDSReport& report)
{
    return NamesOf(CollectRecordsetFields(report.DetailRecordset()));
}

std::vector<std::wstring> FillParameterNameList(const CDSReport& report)
{
    return NamesOf(report.Parameters);
}

std::vector<std::wstring> GetRecordsetFieldNames(const CDSRecordset& recordset, bool bracket)
{
    std::vector<std::wstring> names = NamesOf(recordset.Fields);
    if (bracket)
        std::ranges::transform(names, names.begin(), [](const auto& name) { return BracketNameIfNeeded(name); });
    return names;
}

ObjectList CollectRecordsetFields(const CDSRecordset* recordset)
{
    // A null recordset gives an empty list, so callers may pass a report's detail recordset
    // unchecked.
    return recordset ? ObjectList(recordset->Fields.begin(), recordset->Fields.end()) : ObjectList();
}
}
