// Loading and saving the detail grid. The engine keeps the cells with their columns, and the title tree by name.
#include "engine/contract/TitleLayout.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSCrossTab.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/groups/DSGroup.h"
#include "model/core/DesignSite.h"
#include "model/core/WholeStateScope.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
namespace
{
// The cells that have been made, each with the engine object that it has yet to load.
template <typename Cell>
using UnloadedCells = std::vector<std::pair<Cell*, EngineObject>>;

void BuildTitleLevel(CDSDetailGrid& grid, CDSColumnTitleCell* parent, const std::vector<TitleEntry>& entries,
                     UnloadedCells<CDSColumnTitleCell>& cells)
{
    for (const TitleEntry& entry : entries)
    {
        CDSColumn* const column = entry.IsGroup() ? nullptr : &grid.Columns[entry.Column - 1];
        CDSColumnTitleCell& cell = grid.ColumnTitle().AddTitleCell(parent, column);
        cells.emplace_back(&cell, entry.Cell);
        BuildTitleLevel(grid, &cell, entry.Children, cells);
    }
}

// A template may hide a column in either of its two places.
void LoadTitleCell(CDSColumnTitleCell& cell, const EngineObject& engine)
{
    const bool columnHidden = cell.Column && !cell.Column->Visible;
    cell.AttachEngineObject(engine, true);
    if (columnHidden)
        cell.SetVisible(false);
}

void SaveTitleLevel(const EngineObject& grid, const EngineObject& parent, const TitleCellList& cells)
{
    for (CDSColumnTitleCell* cell : cells)
    {
        const EngineObject engine =
            cell->IsGroupCell() ? AddGroupTitle(parent, cell->Name) : AddColumnTitle(grid, parent, cell->GetName());
        cell->SaveToEngine(engine, true);
        SaveTitleLevel(grid, engine, cell->Children);
    }
}
}

EngineObject CDSDetailGrid::GetEngineObject() const
{
    return Scratch(ObjectKind::DetailGrid);
}

void CDSDetailGrid::Exchange(EngineExchange& engine)
{
    CDSBandObject::Exchange(engine);
    engine.Font(L"Font", Font, Report().GetFont());
    engine.Value(L"BackColor", BackColor);
    engine.Border(L"Border", Border);
    engine.Pen(L"ColLine", ColLine);
    engine.Pen(L"RowLine", RowLine);
    engine.Value(L"PageColumnCount", PageColumnCount);
    engine.Value(L"PageColumnDirection", PageColumnDirection);
    engine.Length(L"PageColumnSpacing", PageColumnSpacing, Axis::X);
    engine.Value(L"PageColumnGroupNA", PageColumnGroupNA);
    engine.Value(L"PrintAdaptMethod", PrintAdaptMethod);
    engine.Value(L"PrintAdaptRepeat", PrintAdaptRepeat);
    engine.Value(L"PrintAdaptFitText", PrintAdaptFitText);
    engine.Value(L"PrintAdaptRFCStep", PrintAdaptRFCStep);
    engine.Value(L"PrintAdaptTryToOnePage", PrintAdaptTryToOnePage);
    engine.Value(L"NewPage", NewPage);
    engine.Value(L"AppendBlankRow", AppendBlankRow);
    engine.Value(L"AppendBlankRowAtLast", AppendBlankRowAtLast);
    engine.Value(L"AppendBlankCol", AppendBlankCol);
    engine.Value(L"AppendBlankColWidth", AppendBlankColWidth);
    engine.Value(L"GrowToBottom", GrowToBottom);
    engine.Value(L"IsCrossTab", IsCrossTab);
    engine.Value(L"FixCols", FixCols);
    engine.Value(L"CenterView", CenterView);
    engine.Value(L"ShowColLine", ShowColLine);
    engine.Value(L"ShowRowLine", ShowRowLine);
    engine.Value(L"BorderPrintType", BorderPrintType);
    engine.Value(L"GridLinePrintType", GridLinePrintType);
}

void CDSDetailGrid::LoadFromEngine(const EngineObject& engine, bool withChildren)
{
    const bool wasCrossTab = IsCrossTab;
    CDSBandObject::LoadFromEngine(engine, withChildren);
    // A divisor, and a template can hold anything.
    PageColumnCount = std::clamp(PageColumnCount, 1, kMaxPageColumns);

    if (withChildren)
        LoadChildren(engine);
    else if (IsCrossTab != wasCrossTab)
        Design().NotifyObservers(kEventObjectListChanged, this);
}

// Every column stands in its place, with both its cells, before the first control loads and aligns itself to one.
void CDSDetailGrid::LoadChildren(const EngineObject& engine)
{
    m_recordset->AttachEngineObject(engine.Child(L"Recordset"), true);
    m_columnContent->AttachEngineObject(engine.Child(L"ColumnContent"), true);
    m_columnTitle->AttachEngineObject(engine.Child(L"ColumnTitle"), true);

    const std::vector<TitleEntry> titleLayout = ReadTitleLayout(engine);
    UnloadedCells<CDSColumnContentCell> contentCells;
    for (const EngineObject& item : engine.Collection(L"Columns"))
    {
        CDSColumn& column = Columns.Add(std::make_unique<CDSColumn>(*this));
        // A column stands only with its content cell: one whose cell cannot be made goes again.
        auto& cell = [&]() -> CDSColumnContentCell& {
            const ScopeFail unmade([&] { Columns.Remove(column); });
            return m_columnContent->Cells.Add(std::make_unique<CDSColumnContentCell>(*m_columnContent, column));
        }();
        contentCells.emplace_back(&cell, item.Child(L"ContentCell"));
        column.AttachEngineObject(item, true);
    }
    UnloadedCells<CDSColumnTitleCell> titleCells;
    BuildTitleLevel(*this, nullptr, titleLayout, titleCells);
    RebuildColumnOrder();
    m_columnTitle->TitleDepth = CDSColumnTitle::ComputeTitleDepth(m_columnTitle->TopCells);

    for (const auto& [cell, item] : contentCells)
        cell->AttachEngineObject(item, true);
    for (const auto& [cell, item] : titleCells)
        LoadTitleCell(*cell, item);
    for (const EngineObject& item : engine.Collection(L"Groups"))
        Groups.Add(std::make_unique<CDSGroup>(*this)).AttachEngineObject(item, true);
    // A state that kept the cross-tab while it was switched off gives it back; a template leaves it at the defaults.
    m_crossTab->AttachEngineObject(engine.Child(L"CrossTab"), true);
    NameColumns();
}

// The title tree and the links are saved by name, so no column may go without one of its own.
void CDSDetailGrid::NameColumns()
{
    NameSet names = ColumnNames();
    NameSet seen;
    for (CDSColumn* column : Columns)
    {
        if (column->Name.empty() || seen.Contains(column->Name))
            column->AssignName(names.MakeUniqueName(L"Column"));
        seen.Add(column->Name);
    }
}

void CDSDetailGrid::SaveToEngine(const EngineObject& engine, bool withChildren)
{
    CDSBandObject::SaveToEngine(engine, withChildren);
    if (withChildren)
        SaveChildren(engine);
}

void CDSDetailGrid::SaveChildren(const EngineObject& engine)
{
    m_recordset->SaveToEngine(engine.Child(L"Recordset"), true);
    if (IsCrossTab || WholeStateScope::IsActive())
        m_crossTab->SaveToEngine(engine.Child(L"CrossTab"), true);
    for (CDSColumn* column : Columns)
    {
        const EngineObject item = engine.Collection(L"Columns").Add();
        column->SaveToEngine(item, true);
        column->ContentCell->SaveToEngine(item.Child(L"ContentCell"), true);
    }
    m_columnContent->SaveToEngine(engine.Child(L"ColumnContent"), true);
    m_columnTitle->SaveToEngine(engine.Child(L"ColumnTitle"), true);
    SaveTitleLevel(engine, engine.Child(L"ColumnTitle"), m_columnTitle->TopCells);
    for (CDSGroup* group : Groups)
        group->SaveToEngine(engine.Collection(L"Groups").Add(), true);
}
}
