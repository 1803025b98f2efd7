// What the content cells and the title cells inherit, hold, accept and save.
#include "grids/columns/DSColumnCell.h"

#include "controls/text/DSFieldBox.h"
#include "controls/text/DSMemoBox.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DetailGridCommands.h"
#include "grids/detail/DetailGridMementos.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/core/UndoHistory.h"
#include "model/data/DSField.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
namespace
{
// Supplies what content and title cells share, then what each kind adds. A cell takes its name
// from its column, its inherited font from the band and its lines from the grid; a group title
// cell, having no column, uses its own name. Constructing a cell also enters it in its column.
// Title cells form a tree through ParentCell and Children, and the columns at its leaves decide
// where to scroll and which width an edge drag changes. Selecting a cell scrolls to its column
// first, but an extending call on a selected cell only deselects it.
void SelectAndReveal(CDSColumnCell& cell, const CDSColumn* column, bool extend, QVSelectionObjectType kind)
{
    if (extend && cell.IsSelected())
    {
        cell.Selection().Remove(cell);
        return;
    }
    // A group cell may lead to no column; it is then selected without scrolling.
    if (column)
        cell.Grid().ScrollToColumn(*column);
    cell.Selection().Add(cell, extend, kind);
}
}

CDSColumnCell::CDSColumnCell(CDSColumnSection& band, CellKind kind, int imageIndex, CDSColumn* column)
    : CDSCellBase(band, kind, imageIndex), Column(column)
{
    // Starting with the band's colour makes the cell a follower: the band's SetBackColor recolours
    // the cells that still match its old colour.
    BackColor = band.BackColor;
}

CDSColumnSection& CDSColumnCell::Band() const
{
    return static_cast<CDSColumnSection&>(*Parent());
}

CDSDetailGrid& CDSColumnCell::Grid() const
{
    return Band().Grid();
}

COLORREF CDSColumnCell::GetParentBackColor() const
{
    return Grid().BackColor;
}

IFont* CDSColumnCell::GetInheritedFont() const
{
    return Band().GetFont();
}

const PenRecord* CDSColumnCell::GetRightLinePen() const
{
    return Grid().ColumnLinePen();
}

const PenRecord* CDSColumnCell::GetBottomLinePen() const
{
    return Grid().RowLinePen();
}

void CDSColumnCell::SelectNeighbour(int step)
{
    const OwnedList<CDSCellRoot>& cells = Band().Cells;
    // Adding the count keeps the index from going negative, so both ends wrap. With 4 cells, a
    // step of -1 from cell 0 gives (0 - 1 + 4) % 4 = 3, and a step of 1 from cell 3 gives 0.
    cells[(cells.IndexOf(*this) + step + cells.Count()) % cells.Count()].Select();
}

std::wstring CDSColumnCell::GetName() const
{
    return Column ? Column->Name : Name;
}

std::wstring CDSColumnCell::GetDisplayName() const
{
    return Column ? Column->Name : CDSCellBase::GetDisplayName();
}

std::wstring CDSColumnCell::GetNameOrTypeName() const
{
    return Column ? Column->Name : CDSCellBase::GetNameOrTypeName();
}

std::wstring CDSColumnCell::GetFullName() const
{
    return Band().GetFullName() + L'.' + GetDisplayName();
}

bool CDSColumnCell::IsNameUnique(std::wstring_view name) const
{
    return Report().IsColumnNameUnique(name);
}

void CDSColumnCell::Rename(const std::wstring& name)
{
    if (Column)
        Column->Rename(name);
    else
        CDSCellBase::Rename(name);
}

CDSObject* CDSColumnCell::GetDeleteTarget()
{
    // A column and its cells go together, so deleting either cell is aimed at the column. A group
    // title cell is its own target.
    return Column ? static_cast<CDSObject*>(Column) : this;
}

void CDSColumnCell::RecalcLayout()
{
    Grid().RecalcGridLayout();
}

void CDSColumnCell::ResetCell()
{
    BorderCustom = false;
    CanGrow = false;
    CanShrink = false;
}

CDSColumnContentCell::CDSColumnContentCell(CDSColumnSection& band, CDSColumn& column)
    : CDSColumnCell(band, CellKind::ColumnContent, ExplorerImage::ColumnContentCell, &column)
{
    // The column keeps one pointer, so a second content cell for the same column would take the
    // place of the first.
    column.ContentCell = this;
}

ObjectType CDSColumnContentCell::GetType() const
{
    return {ClassId::ColumnContentCell, L"ColumnContentCell", IDS_TYPE_COLUMN_CONTENT_CELL};
}

CDSFieldBox& CDSColumnContentCell::FieldBox() const
{
    // The cast holds only for a plain cell, whose text box is of the type GetTextBoxType names.
    // Test FreeCell first, as the two methods below do.
    return static_cast<CDSFieldBox&>(TextBox());
}

CDSField* CDSColumnContentCell::BoundField() const
{
    return FreeCell ? nullptr : FieldBox().DataField.Target();
}

std::wstring CDSColumnContentCell::GetDataField() const
{
    return FreeCell ? std::wstring() : FieldBox().GetDataField();
}

bool CDSColumnContentCell::CanHoldControlType(QVControlType type) const
{
    // A summary box is the one type that depends on the grid: it is accepted only in a cross tab.
    return type != QVControlType::SummaryBox || Grid().IsCrossTab;
}

void CDSColumnContentCell::AssignDroppedItem(CDSObject& item)
{
    SetContentCellDataField(*this, item.Name);
}

void CDSColumnContentCell::Select(bool extend)
{
    SelectAndReveal(*this, Column, extend, qvdssColumnContentCell);
}

ObjectPathElement CDSColumnContentCell::GetPathElement() const
{
    return {ObjectPathKind::ColumnContentCell, Band().Cells.IndexOf(*this)};
}

EngineObject CDSColumnContentCell::GetEngineObject() const
{
    return Scratch(ObjectKind::ColumnContentCell);
}

CDSColumnTitleCell::CDSColumnTitleCell(CDSColumnTitle& band, CDSColumnTitleCell* parent, CDSColumn* column)
    : CDSColumnCell(band, CellKind::ColumnTitle, ExplorerImage::ColumnTitleCell, column), ParentCell(parent)
{
    if (column)
        column->TitleCell = this;
}

ObjectType CDSColumnTitleCell::GetType() const
{
    return {ClassId::ColumnTitleCell, L"ColumnTitleCell", IDS_TYPE_COLUMN_TITLE_CELL};
}

CDSColumnTitle& CDSColumnTitleCell::Title() const
{
    return static_cast<CDSColumnTitle&>(Band());
}

TitleCellList& CDSColumnTitleCell::Siblings() const
{
    // The answer follows ParentCell at the moment of the call, so code that moves a cell must take
    // it out of the old list before it changes the parent.
    return Title().ChildrenOf(ParentCell);
}

bool CDSColumnTitleCell::IsWithin(const CDSColumnTitleCell& cell) const
{
    // Climbs the parents until it meets the given cell or passes the top level. A cell counts as
    // within itself.
    return this == &cell || (ParentCell && ParentCell->IsWithin(cell));
}

CDSColumn* CDSColumnTitleCell::GetFirstLeafColumn() const
{
    // Follows first children only. If the first child is an empty group, the result is null even
    // when a later child has a column.
    return Children.empty() ? Column : Children.front()->GetFirstLeafColumn();
}

CDSColumn* CDSColumnTitleCell::GetRightmostColumn() const
{
    // The mirror of the above, along the last children: an empty group at the end gives null.
    return Children.empty() ? Column : Children.back()->GetRightmostColumn();
}

std::wstring CDSColumnTitleCell::GetText() const
{
    return FreeCell ? std::wstring() : static_cast<CDSMemoBox&>(TextBox()).Text;
}

void CDSColumnTitleCell::SetText(const std::wstring& text)
{
    if (!FreeCell)
        static_cast<CDSMemoBox&>(TextBox()).Text = text;
}

void CDSColumnTitleCell::SetVisible(bool visible)
{
    // Writes the column's copy as well, as CDSColumn::SetVisible does from the other side. Setting
    // just one would let the two differ.
    Visible = visible;
    if (Column)
        Column->Visible = visible;
}

void CDSColumnTitleCell::OpenTextDialog()
{
    // Kept in a local because the last line runs after the dialog, when this cell may no longer
    // exist to ask.
    DesignSite& designer = Designer();
    if (FreeCell || !designer.Settings().HasOption(qvdoEnableQuickEdit))
        return;

    const HostEventDeferral deferral(Interaction());
    const ObjectRef<CDSColumnTitleCell> alive = this;
    // The order of the tests matters: `alive` must be checked before GetText reads the cell again.
    // No text from the dialog, or the same text, changes nothing.
    if (const auto text = Designer().Dialogs().EditMemoText(*this, GetText()); text && alive && *text != GetText())
        SetTitleCellText(*this, *text);
    designer.Display().TakeFocus();
}

bool CDSColumnTitleCell::CanHoldControlType(QVControlType type) const
{
    return type != QVControlType::SummaryBox && type != QVControlType::SubReport;
}

void CDSColumnTitleCell::AssignDroppedItem(CDSObject& item)
{
    SetTitleCellText(*this, item.GetReferenceText());
}

void CDSColumnTitleCell::AddChildrenToExplorer(ObjectList& children)
{
    CDSColumnCell::AddChildrenToExplorer(children);
    std::ranges::copy(Children, std::back_inserter(children));
}

void CDSColumnTitleCell::AddChildrenToInspectorList(ObjectList& list)
{
    CDSColumnCell::AddChildrenToInspectorList(list);
    for (CDSColumnTitleCell* child : Children)
        child->AddToInspectorList(list);
}

bool CDSColumnTitleCell::RecordOwnDeletion()
{
    History().Push<CDetailGridMemento>(Grid());
    return true;
}

void CDSColumnTitleCell::RemoveFromParent()
{
    // For a leaf the grid removes the whole column; for a group it removes just the title cell.
    if (Column)
        Grid().RemoveColumn(*Column, true);
    else
        Grid().RemoveTitleCell(*this, true);
}

void CDSColumnTitleCell::Select(bool extend)
{
    SelectAndReveal(*this, GetFirstLeafColumn(), extend, qvdssColumnTitleCell);
}

void CDSColumnTitleCell::ResetCell()
{
    CDSColumnCell::ResetCell();
    // Goes through the setter so that the column is shown again too.
    SetVisible(true);
}

ObjectPathElement CDSColumnTitleCell::GetPathElement() const
{
    return {ObjectPathKind::ColumnTitleCell, Band().Cells.IndexOf(*this)};
}

EngineObject CDSColumnTitleCell::GetEngineObject() const
{
    return Scratch(ObjectKind::ColumnTitleCell);
}

void CDSColumnTitleCell::Exchange(EngineExchange& engine)
{
    // A cell with a column goes by the column's name, which the column itself exchanges.
    if (IsGroupCell())
        engine.Value(L"Name", Name);
    engine.Length(L"Height", Height, Axis::Y);
    engine.Value(L"Visible", Visible);
    CDSColumnCell::Exchange(engine);
}
}
