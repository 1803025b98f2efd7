// Which objects have which scripts, and the walk that finds them all.
#include "inspector/scripts/ScriptListing.h"

#include <span>

#include "controls/chart/DSChart.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "grids/groups/DSGroup.h"
#include "model/controls/DSTextBox.h"
#include "model/data/DSField.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "resources/strings/PropertyNames.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
template <typename Owner>
std::wstring& MemberOf(CDSObject& owner, std::wstring Owner::* script)
{
    // The cast is not checked, so an event may be applied only to an object of the class that
    // declares its script.
    return static_cast<Owner&>(owner).*script;
}

// Turns a pointer to a member into a plain function with the signature of ScriptEvent::ScriptOf,
// so that one table type can serve scripts of different classes. MemberOf deduces the owner's
// class from the pointer.
template <auto Script>
std::wstring& Stored(CDSObject& owner)
{
    return MemberOf(owner, Script);
}

// A cell's display script is stored in its text box, while the cell remains the owner that the
// listing names. The cast is unchecked; AddCell passes only cells whose FreeCell is not set.
std::wstring& StoredInCellBox(CDSObject& cell)
{
    return static_cast<CDSCellBase&>(cell).TextBox().GetDisplayTextScript;
}

// clang-format off
constexpr ScriptEvent kReportEvents[] = {
    {L"InitializeScript",     IDS_INITIALIZE_SCRIPT,       Stored<&CDSReport::InitializeScript>},
    {L"ProcessBeginScript",   IDS_PROCESS_BEGIN_SCRIPT,    Stored<&CDSReport::ProcessBeginScript>},
    {L"ProcessEndScript",     IDS_PROCESS_END_SCRIPT,      Stored<&CDSReport::ProcessEndScript>},
    {L"PageStartScript",      IDS_PAGE_START_SCRIPT,       Stored<&CDSReport::PageStartScript>},
    {L"PageEndScript",        IDS_PAGE_END_SCRIPT,         Stored<&CDSReport::PageEndScript>},
    {L"BeforeSortScript",     IDS_BEFORE_SORT_SCRIPT,      Stored<&CDSReport::BeforeSortScript>},
    {L"ExportBeginScript",    IDS_EXPORT_BEGIN_SCRIPT,     Stored<&CDSReport::ExportBeginScript>},
    {L"ExportEndScript",      IDS_EXPORT_END_SCRIPT,       Stored<&CDSReport::ExportEndScript>},
    {L"PrintBeginScript",     IDS_PRINT_BEGIN_SCRIPT,      Stored<&CDSReport::PrintBeginScript>},
    {L"PrintEndScript",       IDS_PRINT_END_SCRIPT,        Stored<&CDSReport::PrintEndScript>},
    {L"PrintPageScript",      IDS_PRINT_PAGE_SCRIPT,       Stored<&CDSReport::PrintPageScript>},
    {L"ShowPreviewWndScript", IDS_SHOW_PREVIEW_WND_SCRIPT, Stored<&CDSReport::ShowPreviewWndScript>},
};
constexpr ScriptEvent kRecordsetEvents[] = {
    {L"FetchRecordScript",       IDS_FETCH_RECORD_SCRIPT,        Stored<&CDSRecordset::FetchRecordScript>},
    {L"BeforePostRecordScript",  IDS_BEFORE_POST_RECORD_SCRIPT,  Stored<&CDSRecordset::BeforePostRecordScript>},
    {L"ProcessRecordScript",     IDS_PROCESS_RECORD_SCRIPT,      Stored<&CDSRecordset::ProcessRecordScript>},
    {L"PageProcessRecordScript", IDS_PAGE_PROCESS_RECORD_SCRIPT, Stored<&CDSRecordset::PageProcessRecordScript>},
};
constexpr ScriptEvent kGroupEvents[] = {
    {L"GroupBeginScript", IDS_GROUP_BEGIN_SCRIPT, Stored<&CDSGroup::GroupBeginScript>},
    {L"GroupEndScript",   IDS_GROUP_END_SCRIPT,   Stored<&CDSGroup::GroupEndScript>},
};
// This event and the next two share a name and a title but not the place where the script is
// stored. Each needs its own accessor, since using one with another's owner would make a wrong
// cast.
constexpr ScriptEvent kFieldEvent
    {L"GetDisplayTextScript", IDS_GET_DISPLAY_TEXT_SCRIPT, Stored<&CDSField::GetDisplayTextScript>};
constexpr ScriptEvent kTextBoxEvent
    {L"GetDisplayTextScript", IDS_GET_DISPLAY_TEXT_SCRIPT, Stored<&CDSTextBox::GetDisplayTextScript>};
constexpr ScriptEvent kCellEvent{L"GetDisplayTextScript", IDS_GET_DISPLAY_TEXT_SCRIPT, StoredInCellBox};
constexpr ScriptEvent kBandEvent{L"FormatScript", IDS_FORMAT_SCRIPT, Stored<&CDSSectionBase::FormatScript>};
constexpr ScriptEvent kControlEvent{L"CustomDrawScript", IDS_CUSTOM_DRAW_SCRIPT, Stored<&CDSControl::CustomDrawScript>};
// clang-format on

// A line may end in CR LF, CR or LF. Empty lines stay empty.
std::wstring IndentLines(std::wstring_view script)
{
    // Rewrites every line end as CR LF while it indents. For "a\r\n\r\nb" the passes add an
    // indented a, a line end, a second line end for the empty line, and an indented b.
    std::wstring indented;
    while (true)
    {
        const size_t end = script.find_first_of(L"\r\n");
        if (const std::wstring_view line = script.substr(0, end); !line.empty())
            indented.append(kScriptIndent).append(line);
        if (end == script.npos)
            return indented;
        indented += L"\r\n";
        // CR LF must be consumed as a pair. Taking only the CR would leave the LF to count as
        // another line end and add an empty line to the script.
        script.remove_prefix(end + (script.substr(end).starts_with(L"\r\n") ? 2 : 1));
    }
}

// Appends one script as a function under a title comment and records where it lies. The event must
// outlive the listing, because the item keeps its address; the constant tables above meet this.
void AddScriptItem(ScriptListing& listing, CDSObject& owner, const ScriptEvent& event)
{
    const std::wstring& script = event.ScriptOf(owner);
    if (script.empty())
        return;
    const std::wstring function = owner.GetQualifiedName() + L'.' + event.Name;
    const std::wstring title =
        FormatText(L"%s(%s.%s)", function, owner.GetTypeDisplayName(), LoadResString(event.DisplayNameId));

    std::wstring& text = listing.Text;
    // The previous block already ends in a line break, so this one makes an empty line between the
    // two.
    if (!text.empty())
        text += L"\r\n";
    // Taken after the separator, so Start points at the title's slashes. End is the index of the
    // block's last character, not one past it. If the first block has 100 characters it spans 0 to
    // 99, the separator takes 100 and 101, and the second block starts at 102.
    const auto start = static_cast<int>(text.size());
    text += L"//" + title + L"\r\nfunction " + function + L"(Report, Sender)\r\n{\r\n";
    text += IndentLines(script) + L"\r\n}\r\n";
    listing.Items.push_back({&owner, &event, title, start, static_cast<int>(text.size()) - 1});
}

void AddScriptItems(ScriptListing& listing, CDSObject& owner, std::span<const ScriptEvent> events)
{
    for (const ScriptEvent& event : events)
        AddScriptItem(listing, owner, event);
}

// The guard has to come before the accessor, which treats the cell as one that has a text box.
void AddCell(ScriptListing& listing, CDSCellRoot& cell)
{
    if (!cell.FreeCell)
        AddScriptItem(listing, cell, kCellEvent);
}

// Serves detail grids and charts alike: the recordset's own scripts come first, then those of its
// fields.
void AddRecordset(ScriptListing& listing, CDSRecordset& recordset)
{
    AddScriptItems(listing, recordset, kRecordsetEvents);
    for (CDSField* field : recordset.Fields)
        AddScriptItem(listing, *field, kFieldEvent);
}

// The order of these calls is the order of the blocks in the text: title cells, content cells, the
// recordset with its fields, then the groups.
void AddDetailGrid(ScriptListing& listing, const CDSDetailGrid& grid)
{
    for (CDSCellRoot* cell : grid.ColumnTitle().Cells)
        AddCell(listing, *cell);
    for (CDSCellRoot* cell : grid.ColumnContent().Cells)
        AddCell(listing, *cell);
    AddRecordset(listing, grid.Recordset());
    for (CDSGroup* group : grid.Groups)
        AddScriptItems(listing, *group, kGroupEvents);
}

void AddFreeGrid(ScriptListing& listing, const CDSFreeGrid& grid)
{
    // Rows and columns count from 1, and FindCell may give null for a position.
    for (int row = 1; row <= grid.RowCount; ++row)
    {
        for (int column = 1; column <= grid.ColumnCount; ++column)
        {
            // A covered cell is not saved, so a change to its script would be lost.
            if (CDSFreeGridCell* const cell = grid.FindCell(row, column); cell && !cell->CoveringCell)
                AddCell(listing, *cell);
        }
    }
}

void AddControl(ScriptListing& listing, CDSControl& control)
{
    AddScriptItem(listing, control, kControlEvent);
    // The pointer cast yields null for another class, so it also guards the unchecked cast inside
    // kTextBoxEvent's accessor. A control that is neither a text box, a chart nor a free grid
    // contributes only its custom drawing script.
    if (dynamic_cast<CDSTextBox*>(&control))
        AddScriptItem(listing, control, kTextBoxEvent);
    else if (const auto* const chart = dynamic_cast<CDSChart*>(&control))
        AddRecordset(listing, chart->Recordset());
    else if (const auto* const grid = dynamic_cast<CDSFreeGrid*>(&control))
        AddFreeGrid(listing, *grid);
}
}

// Lists the report's own scripts, then the detail grid's, then those of bands and controls met in
// the walk. Because text is only ever appended, the items are in ascending order of Start and
// their ranges do not overlap.
ScriptListing ListScripts(CDSReport& report)
{
    ScriptListing listing;
    AddScriptItems(listing, report, kReportEvents);
    // A report may have no detail grid, in which case the listing goes straight on to the walk.
    if (const CDSDetailGrid* const grid = DetailGridOf(report))
        AddDetailGrid(listing, *grid);
    // The walk picks out just bands and controls. Scripts of fields, groups and cells are reached
    // through the grid or chart that holds them.
    report.ForEachObject([&](CDSObject& object) {
        if (dynamic_cast<CDSSectionBase*>(&object))
            AddScriptItem(listing, object, kBandEvent);
        else if (auto* const control = dynamic_cast<CDSControl*>(&object))
            AddControl(listing, *control);
    });
    return listing;
}
}
