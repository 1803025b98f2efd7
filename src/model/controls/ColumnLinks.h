// The links to columns of the detail grid, each with the text by which the engine and the inspector know it.
//
// Load takes a text from the engine and leaves out what it cannot find. Set takes one from the user: it throws for
// a name that does not exist, and then changes nothing. Names are compared ignoring case.
#pragma once

#include "model/core/ObjectLinks.h"

namespace QVDesign
{
class CDSColumnBase;
class CDSReport;

// Leads to a column of the detail grid or to one of the grid's edges.
class AlignColumnLink : public CLinkBase
{
public:
    explicit AlignColumnLink(CObjectAttachee& owner) : CLinkBase(owner, Arity::One) {}

    // Null for an edge.
    CDSColumnBase* Column() const;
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

    std::vector<CDSColumnBase*> Columns() const;
    std::wstring Text() const { return JoinNames(); }
    void Load(std::wstring_view text) { Parse(text, false); }
    void Set(std::wstring_view text) { Parse(text, true); }

private:
    void Parse(std::wstring_view text, bool strict);
};

// What the inspector offers for these links: the columns, and before them the grid's edges. Empty without columns.
std::vector<std::wstring> FillAlignColumnList(const CDSReport& report);
ObjectList CollectDetailGridColumns(const CDSReport& report);
}
