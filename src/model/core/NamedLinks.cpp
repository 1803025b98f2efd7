// Links from their texts and back.
#include "model/core/NamedLinks.h"

#include "grids/columns/DSColumn.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "resources/strings/Inspector.h"
#include "resources/strings/Messages.h"
#include "support/util/Names.h"
#include "support/util/QVException.h"
#include "support/util/Strings.h"

namespace QVDesign
{
namespace
{
constexpr std::wstring_view kGridLeft = L"(GridLeft)";
constexpr std::wstring_view kGridRight = L"(GridRight)";

// Answers null both when there is no recordset to search and when the name is unknown. A caller
// that must tell the two apart has to test for the recordset itself, as FieldLink::Set does.
CDSField* FindField(const CDSReport& report, const CDSRecordset* recordset, std::wstring_view name)
{
    if (!recordset)
        recordset = report.DetailRecordset();
    return recordset ? FindByName(recordset->Fields, name) : nullptr;
}

CDSColumn* FindColumn(const CDSReport& report, std::wstring_view name)
{
    return report.DetailGrid() ? FindByName(report.DetailGrid()->Columns, name) : nullptr;
}

template <typename T>
T* Require(T* found, std::wstring_view name, UINT messageId)
{
    // An empty name passes through as null, which is how a user clears a link. Only a name that
    // was given and not found throws.
    if (!found && !name.empty())
        throw CQVException(messageId, name);
    return found;
}

// Takes any range whose items convert to CDSObject pointers, and keeps its order.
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
    // An unknown name gives a null target, which clears the link instead of leaving the old field
    // in place.
    SetTarget(FindField(Report(), recordset, name));
}

void FieldLink::Set(std::wstring_view name, const CDSRecordset* recordset)
{
    // This test has to come before Require, which would throw for any name but an empty one when
    // there is no recordset to search.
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
    // Require runs before SetTarget, so a throw leaves the old target in place.
    SetTarget(Require(Report().FindParameterByName(name), name, IDS_NO_SUCH_PARAMETER));
}

CDSColumn* AlignColumnLink::Column() const
{
    // The edge must be ruled out before the cast: the entry of an edge leads to the grid itself,
    // which is no CDSColumn.
    return IsEmpty() || Edge() != GridEdge::None ? nullptr : static_cast<CDSColumn*>(&Entries().front().Object());
}

GridEdge AlignColumnLink::Edge() const
{
    // None stands for an empty link and for a link to a column alike; IsEmpty tells them apart.
    return IsEmpty() ? GridEdge::None : Entries().front().Detail.Edge;
}

bool AlignColumnLink::HasSameTarget(const AlignColumnLink& other) const
{
    // Both halves are needed. Links to the left and to the right edge both have a null column, and
    // links to two different columns both have the edge None. Two empty links count as the same.
    return Column() == other.Column() && Edge() == other.Edge();
}

std::wstring AlignColumnLink::Text() const
{
    // JoinNames covers a column and the empty link, whose text is empty. For an edge it would give
    // the grid's name, from which Resolve could not tell the side.
    if (Edge() == GridEdge::None)
        return JoinNames();
    return std::wstring(Edge() == GridEdge::Left ? kGridLeft : kGridRight);
}

std::wstring AlignColumnLink::DisplayText() const
{
    if (Edge() == GridEdge::None)
        return JoinNames();
    return LoadResString(Edge() == GridEdge::Left ? IDS_CHOICE_GRID_LEFT : IDS_CHOICE_GRID_RIGHT);
}

void AlignColumnLink::Load(std::wstring_view text)
{
    if (!Resolve(text, kGridLeft, kGridRight))
        Clear();
}

void AlignColumnLink::Set(std::wstring_view text)
{
    if (!Resolve(text, LoadResString(IDS_CHOICE_GRID_LEFT), LoadResString(IDS_CHOICE_GRID_RIGHT)))
        throw CQVException(IDS_NO_SUCH_COLUMN, text);
}

bool AlignColumnLink::Resolve(std::wstring_view text, std::wstring_view leftEdge, std::wstring_view rightEdge)
{
    // The order of the tests matters. A column is looked for before the edges, so a column that is
    // itself named "(GridLeft)" wins over the edge. The edge words must match exactly, case
    // included. An edge is stored as an entry for the grid, with the side in its detail.
    CDSDetailGrid* const grid = Report().DetailGrid();
    if (!grid || text.empty())
        Clear();
    else if (CDSColumn* const column = FindColumn(Report(), text))
        Assign({{column}});
    else if (text == leftEdge || text == rightEdge)
        Assign({{grid, {.Edge = text == leftEdge ? GridEdge::Left : GridEdge::Right}}});
    else
        return false;
    // Clearing counts as success too, so an empty text from the user does not throw in Set.
    return true;
}

std::vector<CDSColumn*> ObjectListLink::Columns() const
{
    // The cast below relies on Parse putting nothing but columns into the list.
    std::vector<CDSColumn*> columns;
    for (const Entry& entry : Entries())
        columns.push_back(static_cast<CDSColumn*>(&entry.Object()));
    return columns;
}

void ObjectListLink::Parse(std::wstring_view text, bool strict)
{
    // The entries are gathered apart and assigned only at the end, so a throw halfway leaves the
    // old list untouched. With "A;X;B" and no column X, Load keeps A and B, while Set throws for
    // X. A name given twice is kept twice.
    std::vector<Entry> entries;
    for (const std::wstring& name : SplitByDelimiters(text, L";"))
    {
        if (CDSColumn* const column = FindColumn(Report(), name))
            entries.push_back({column});
        else if (strict)
            throw CQVException(IDS_NO_SUCH_COLUMN, name);
    }
    Assign(entries);
}

std::vector<CDSField*> FieldListLink::Fields() const
{
    std::vector<CDSField*> fields;
    for (const Entry& entry : Entries())
        fields.push_back(static_cast<CDSField*>(&entry.Object()));
    return fields;
}

void FieldListLink::Parse(std::wstring_view text, const CDSRecordset* recordset, bool strict)
{
    std::vector<Entry> entries;
    for (const std::wstring& item : SplitByDelimiters(text, L";"))
    {
        // Without options the whole item is the name, so a field called "Unit Price" stays in one
        // piece.
        std::vector<std::wstring> words = m_hasOptions ? SplitByDelimiters(item, L" ") : std::vector{item};
        // Makes sure that words[0] and words[1] both exist: "A" gets an empty option, "A desc"
        // keeps its two words, and further words are dropped.
        words.resize(2);
        if (CDSField* const field = FindField(Report(), recordset, words[0]))
            entries.push_back({field, {.Option = words[1]}});
        else if (strict)
            throw CQVException(IDS_NO_SUCH_FIELD, words[0]);
    }
    Assign(entries);
}

std::vector<std::wstring> FillAlignColumnList(const CDSReport& report)
{
    std::vector<std::wstring> names = NamesOf(CollectDetailGridColumns(report));
    // The edges are offered only along with columns, and ahead of them: columns A and B give the
    // left edge, the right edge, A, B.
    if (!names.empty())
        names.insert(names.begin(), {LoadResString(IDS_CHOICE_GRID_LEFT), LoadResString(IDS_CHOICE_GRID_RIGHT)});
    return names;
}

std::vector<std::wstring> FillFieldNameList(const CDSReport& report)
{
    // The detail recordset may be null; CollectRecordsetFields turns that into an empty list.
    return NamesOf(CollectRecordsetFields(report.DetailRecordset()));
}

std::vector<std::wstring> FillParameterNameList(const CDSReport& report)
{
    return NamesOf(report.Parameters);
}

std::vector<std::wstring> GetRecordsetFieldNames(const CDSRecordset& recordset, bool bracket)
{
    std::vector<std::wstring> names = NamesOf(recordset.Fields);
    // Overwrites the names in place, so they still match the recordset's fields in number and
    // order.
    if (bracket)
        std::ranges::transform(names, names.begin(), [](const auto& name) { return BracketNameIfNeeded(name); });
    return names;
}

ObjectList CollectDetailGridColumns(const CDSReport& report)
{
    const CDSDetailGrid* const grid = report.DetailGrid();
    return grid ? ObjectList(grid->Columns.begin(), grid->Columns.end()) : ObjectList();
}

ObjectList CollectRecordsetFields(const CDSRecordset* recordset)
{
    return recordset ? ObjectList(recordset->Fields.begin(), recordset->Fields.end()) : ObjectList();
}
}
