// The detail grid as an object of the tree: its children, and adding and removing columns, title cells and groups.
#include "grids/detail/DSDetailGrid.h"

#include <ranges>
#include <unordered_map>

#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSCrossTab.h"
#include "grids/groups/DSGroup.h"
#include "model/controls/DSTextBox.h"
#include "model/core/DesignSite.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
namespace
{
// The box comes first: a cell that cannot have one stays a free one.
void MakePlain(CDSCellBase& cell)
{
    cell.EnsureCellTextBox();
    cell.FreeCell = false;
}

void Deselect(CDSObject& object)
{
    // Called before an object is removed, so that the selection keeps neither it nor anything
    // below it.
    object.Selection().RemoveDescendantsOf(object);
    object.Selection().Remove(object);
}
}

// The bands, the recordset and the cross-tab settings are declared last, so they receive a grid
// whose lists and nodes already exist. BackColor is a copy of the report's colour, whereas the
// font is looked up in the report for as long as the grid has none.
CDSDetailGrid::CDSDetailGrid(CDSReport& report)
    : CDSDetailGridBase(report, ExplorerImage::DetailGrid),
      BackColor(report.BackColor),
      m_columnContent(std::make_unique<CDSColumnContent>(*this)),
      m_columnTitle(std::make_unique<CDSColumnTitle>(*this)),
      m_recordset(std::make_unique<CDSRecordset>(*this)),
      m_crossTab(std::make_unique<CDSCrossTab>(*this))
{
}

// A column may look at its cells to the last, so the columns go before the bands.
CDSDetailGrid::~CDSDetailGrid()
{
    // Members are destroyed in reverse order of declaration. Without these calls the two column
    // bands, declared after Columns, would be destroyed before it.
    Groups.Clear();
    Columns.Clear();
}

ObjectType CDSDetailGrid::GetType() const
{
    return {ClassId::DetailGrid, L"DetailGrid", IDS_TYPE_DETAIL_GRID};
}

std::vector<CDSDetailChildSectionBase*> CDSDetailGrid::Bands() const
{
    // With groups A and B, A being the outer one, the result is title, A header, B header,
    // content, B footer, A footer. The pointers are borrowed, and those of a group last only as
    // long as the group.
    std::vector<CDSDetailChildSectionBase*> bands{m_columnTitle.get()};
    for (CDSGroup* group : Groups)
        bands.push_back(&group->Header());
    bands.push_back(m_columnContent.get());
    for (CDSGroup* group : Groups | std::views::reverse)
        bands.push_back(&group->Footer());
    return bands;
}

NameSet CDSDetailGrid::ColumnNames() const
{
    // The title cells include the group cells, so a name used by a group cell counts as taken for
    // columns too.
    return NameSet::Of(m_columnTitle->Cells);
}

CDSColumnBase& CDSDetailGrid::GetColumn(int index) const
{
    return Columns[index];
}

CDSColumnBase* CDSDetailGrid::FindColumn(std::wstring_view name) const
{
    return FindByName(Columns, name);
}

CDSColumn& CDSDetailGrid::AddDetailColumn(bool notify)
{
    const std::wstring name = Report().MakeUniqueColumnName();
    CDSColumn& column = Columns.Add(std::make_unique<CDSColumn>(*this));
    // A column stands only with both its cells, each with its box: one that cannot be made whole goes again.
    CDSColumnContentCell* content = nullptr;
    CDSColumnTitleCell* made = nullptr;
    // Runs only when an exception leaves the function. Both pointers are null until their cell
    // exists, so only what was really added is taken out again, the latest first.
    const ScopeFail unmade([&] {
        if (made)
            m_columnTitle->RemoveCell(*made);
        if (content)
            m_columnContent->Cells.Remove(*content);
        Columns.Remove(column);
    });
    column.AssignName(name);
    column.UpdateRulerScale();
    content = &m_columnContent->Cells.Add(std::make_unique<CDSColumnContentCell>(*m_columnContent, column));
    MakePlain(*content);

    // The cell is appended at the top level. As the title tree decides the order, the new column
    // comes last until its title cell is moved.
    made = &m_columnTitle->AddTitleCell(nullptr, &column);
    CDSColumnTitleCell& title = *made;
    MakePlain(title);
    title.SetText(name);
    title.TextBox().TextFormat.TextAlign = QVTextAlign::MiddleCenter;

    if (notify)
    {
        SyncColumnsWithTitleTree();
        NotifyColumnsChanged();
    }
    return column;
}

void CDSDetailGrid::RemoveColumn(CDSColumn& column, bool relayout)
{
    // Declared first and so destroyed last, after the removal, the notifications and any new
    // layout.
    const HostEventDeferral deferral(Interaction());
    Deselect(*column.TitleCell);
    Deselect(*column.ContentCell);
    Deselect(column);

    // Both cells are reached through the column, so the column itself goes last and must not be
    // used afterwards. Its title cell is a leaf, so no children move up.
    m_columnTitle->RemoveCell(*column.TitleCell);
    m_columnContent->Cells.Remove(*column.ContentCell);
    Columns.Remove(column);
    // The last index is limited to the range from 0 to the current column, so the position never
    // moves right. With current column 3 and three columns left it becomes 2; with current column
    // 1 and five left it stays 1; with no columns left it is 0.
    m_currentColumn = std::clamp(Columns.Count() - 1, 0, m_currentColumn);
    Designer().Display().UpdateColumnIndexText();

    NotifyColumnsChanged();
    // Without this, TitleDepth and the places of the remaining cells stay as they were until the
    // caller syncs.
    if (relayout)
        SyncColumnsWithTitleTree();
}

// The new cell stands at the top level without children. The grid is not laid out here, so the
// caller moves columns below the cell as needed and then calls SyncColumnsWithTitleTree.
CDSColumnTitleCell& CDSDetailGrid::AddGroupTitleCell()
{
    const std::wstring name = Report().MakeUniqueColumnName();
    CDSColumnTitleCell& cell = m_columnTitle->AddTitleCell(nullptr, nullptr);
    cell.AssignName(name);
    MakePlain(cell);
    cell.SetText(name);
    Design().NotifyObservers(kEventObjectListChanged, m_columnTitle.get());
    return cell;
}

// Meant for group cells only. A column whose title cell was removed this way would get no rank in
// RebuildColumnOrder; RemoveColumn takes the column and both its cells together.
void CDSDetailGrid::RemoveTitleCell(CDSColumnTitleCell& cell, bool relayout)
{
    const HostEventDeferral deferral(Interaction());
    Deselect(cell);
    m_columnTitle->RemoveCell(cell);
    Design().NotifyObservers(kEventObjectListChanged, m_columnTitle.get());
    if (relayout)
        SyncColumnsWithTitleTree();
}

// The title cells are sorted too, so that their paths are the same in a grid that undo has loaded anew.
void CDSDetailGrid::RebuildColumnOrder()
{
    std::unordered_map<const CDSObject*, int> ranks;
    for (int rank = 0; const CDSColumnTitleCell* cell : m_columnTitle->CellsInTreeOrder())
    {
        // Group cells use up ranks too, which leaves gaps but keeps the order. A group over two
        // columns, followed by a single column, gives the group 1 and the columns 2, 3 and 4.
        ranks[cell] = ++rank;
        if (const CDSColumn* const column = cell->Column)
            ranks[column] = ranks[column->ContentCell] = rank;
    }
    // The lookup throws for an object without a rank, so each column and cell in these lists must
    // be reachable from TopCells.
    const auto byRank = [&](const CDSObject* a, const CDSObject* b) { return ranks.at(a) < ranks.at(b); };
    Columns.Sort(byRank);
    m_columnContent->Cells.Sort(byRank);
    m_columnTitle->Cells.Sort(byRank);
}

void CDSDetailGrid::SyncColumnsWithTitleTree()
{
    RebuildColumnOrder();
    const int depth = CDSColumnTitle::ComputeTitleDepth(m_columnTitle->TopCells);
    // The new depth is stored before any layout runs, because the title height is fitted to it:
    // with three levels, 50 pixels become 48. The layout of the whole design is updated only when
    // the depth has changed.
    if (std::exchange(m_columnTitle->TitleDepth, depth) != depth)
        Designer().UpdateLayout();
    RefreshLayout();
}

void CDSDetailGrid::NotifyColumnsChanged()
{
    Design().NotifyObservers(kEventObjectListChanged, &ColumnsNode);
    Design().NotifyObservers(kEventObjectListChanged, m_columnTitle.get());
    Design().NotifyObservers(kEventObjectListChanged, m_columnContent.get());
}

CDSGroup& CDSDetailGrid::AddGroup()
{
    auto group = std::make_unique<CDSGroup>(*this);
    group->AssignName(Report().MakeUniqueGroupName());
    // The name is assigned before the list is touched, so a failure there leaves Groups as it was.
    // The second function takes back the first by removing the last group, which works because Add
    // appends. The new group is thus the innermost.
    ChangeBandList(Report(), [&] { Groups.Add(std::move(group)); }, [&] { Groups.Remove(Groups[Groups.Count() - 1]); });
    return Groups[Groups.Count() - 1];
}

void CDSDetailGrid::SetGroupIndex(const CDSGroup& group, int index)
{
    // The index is the nesting level, 0 being the outermost. Bands reads this list for headers and
    // footers alike, so both move together.
    ChangeBandList(Report(), [&] { Groups.Move(group, index); });
    Designer().Display().RepaintCaptions();
}

void CDSDetailGrid::RemoveGroup(const CDSGroup& group)
{
    ChangeBandList(Report(), [&] { Groups.Remove(group); });
}

CDSObject* CDSDetailGrid::FindChild(const ObjectPathElement& step)
{
    switch (step.Kind)
    {
    case ObjectPathKind::Recordset: return m_recordset.get();
    case ObjectPathKind::Column: return Columns.At(step.Index);
    case ObjectPathKind::ColumnContent: return m_columnContent.get();
    case ObjectPathKind::ColumnTitle: return m_columnTitle.get();
    case ObjectPathKind::Group: return Groups.At(step.Index);
    case ObjectPathKind::CrossTab: return m_crossTab.get();
    default: return nullptr;
    }
}

// Columns and title cells come back only with the whole grid.
CDSObject* CDSDetailGrid::CreateChild(const ObjectPathElement& step)
{
    if (step.Kind != ObjectPathKind::Group)
        return nullptr;
    // AddGroup appends, so the group is then moved to where the path says: with three groups
    // present and index 1, it goes in as the fourth and ends up second.
    CDSGroup& group = AddGroup();
    SetGroupIndex(group, static_cast<int>(step.Index));
    return &group;
}

CDSObject* CDSDetailGrid::GetChild(const ObjectPathElement& step)
{
    // A band without cells answers for itself, so a path to a cell still leads to an object when
    // the last cell is gone. Columns and groups use AtOrLast here, where FindChild uses At.
    const auto cellOrBand = [&](CDSColumnSection& band) { return band.Cells.IsEmpty() ? &band : band.GetChild(step); };
    switch (step.Kind)
    {
    case ObjectPathKind::Column: return Columns.AtOrLast(step.Index);
    case ObjectPathKind::ColumnContentCell: return cellOrBand(*m_columnContent);
    case ObjectPathKind::ColumnTitleCell: return cellOrBand(*m_columnTitle);
    case ObjectPathKind::Group: return Groups.AtOrLast(step.Index);
    default: return nullptr;
    }
}

void CDSDetailGrid::ForEachChild(const ObjectVisitor& visit)
{
    visit(*m_recordset);
    for (CDSColumn* column : Columns)
        visit(*column);
    visit(*m_columnContent);
    visit(*m_columnTitle);
    for (CDSGroup* group : Groups)
        visit(*group);
    visit(*m_crossTab);
}

void CDSDetailGrid::ForEachObject(const ObjectVisitor& visit)
{
    // Unlike ForEachChild, this starts with the grid itself and goes down through the bands and
    // groups. It does not pass on the columns, the recordset or the cross-tab settings.
    visit(*this);
    m_columnContent->ForEachObject(visit);
    m_columnTitle->ForEachObject(visit);
    for (CDSGroup* group : Groups)
        group->ForEachObject(visit);
}

void CDSDetailGrid::AddChildrenToExplorer(ObjectList& children)
{
    children.insert(children.end(), {&ColumnsNode, &ColumnContent(), &ColumnTitle(), &GroupsNode, &Recordset()});
    // The settings object exists in every grid, and FindChild and ForEachChild reach it regardless
    // of this flag. Only the lists shown to the user depend on it.
    if (IsCrossTab)
        children.push_back(m_crossTab.get());
}

void CDSDetailGrid::AddChildrenToInspectorList(ObjectList& list)
{
    ColumnsNode.AddChildrenToInspectorList(list);
    m_columnContent->AddToInspectorList(list);
    m_columnTitle->AddToInspectorList(list);
    GroupsNode.AddChildrenToInspectorList(list);
    m_recordset->AddToInspectorList(list);
    if (IsCrossTab)
        m_crossTab->AddToInspectorList(list);
}

void CDSDetailGrid::RemoveFromParent()
{
    Report().DeleteDetailGrid();
}

void CDSDetailGrid::Select(bool)
{
    // The argument is ignored here as well: the grid is added with false in any case.
    Selection().Add(*this, false, qvdssDetailGrid);
}

IFont* CDSDetailGrid::GetFont() const
{
    return Font ? Font.Get() : Report().GetFont();
}

void CDSDetailGrid::ConvertLengths(const UnitChange& change)
{
    change.Convert(PageColumnSpacing.Units);
    change.Convert(AppendBlankColWidth);
}

std::unique_ptr<CDSDetailGridBase> MakeDetailGrid(CDSReport& report)
{
    return std::make_unique<CDSDetailGrid>(report);
}

CDSDetailGrid* DetailGridOf(const CDSReport& report)
{
    // The cast is unchecked and relies on the report's grid having been made by MakeDetailGrid. A
    // null pointer stays null.
    return static_cast<CDSDetailGrid*>(report.DetailGrid());
}
}
