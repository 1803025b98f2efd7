// The dialog in which the columns and the group title cells are arranged as a tree. Every change goes to the grid at
// once, as an undo step of its own.
#include "designer/dialogs/EditingDialogs.h"
#include "designer/dialogs/TitleTreeView.h"
#include "designer/inspector/panes/PropertyInspector.h"
#include "designer/window/DesignerWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/DetailGridCommands.h"
#include "model/core/DesignSite.h"
#include "platform/com/Module.h"
#include "resources/dialogs/DetailGrid.h"
#include "resources/strings/Common.h"
#include "resources/strings/Dialogs.h"
#include "support/ui/PopupPosition.h"
#include "support/ui/QVDialog.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
using TitleCell = CDSColumnTitleCell;
// Where a command would put the cell; none when it cannot go that way.
using PlaceFn = std::optional<TitlePlace> (*)(const TitleCell& cell);

// The sibling that stands so many places further on; null when there is none.
TitleCell* SiblingAt(const TitleCell& cell, int distance)
{
    const TitleCellList& siblings = cell.Siblings();
    // The cell has to be among its own siblings. For the second of five, a distance of -2 gives
    // index -1 and so null.
    const auto index = std::ranges::find(siblings, &cell) - siblings.begin() + distance;
    return index >= 0 && index < std::ssize(siblings) ? siblings[index] : nullptr;
}

// A place names the parent and the cell to stand behind, where null means the first position.
// Among A, B, C, moving C up puts it behind A, while B has nothing two places before it and so
// becomes the first. A has no previous sibling and cannot move.
std::optional<TitlePlace> BeforePrevious(const TitleCell& cell)
{
    return SiblingAt(cell, -1) ? std::optional(TitlePlace{cell.ParentCell, SiblingAt(cell, -2)}) : std::nullopt;
}

// Among A, B, C, moving B down puts it behind C, and C itself has no place to go.
std::optional<TitlePlace> AfterNext(const TitleCell& cell)
{
    return SiblingAt(cell, 1) ? std::optional(TitlePlace{cell.ParentCell, SiblingAt(cell, 1)}) : std::nullopt;
}

// Lifts the cell out of its group and puts it right behind that group. When the group stands at
// the top level, the new parent is null, which means the top level. A cell that is there already
// has no parent and stays.
std::optional<TitlePlace> AfterParent(const TitleCell& cell)
{
    return cell.ParentCell ? std::optional(TitlePlace{cell.ParentCell->ParentCell, cell.ParentCell}) : std::nullopt;
}

// Walks back over plain columns to the nearest group. Among a group G and the columns A and B,
// demoting B skips A and makes B the last child of G. In an empty group the cell becomes the
// first.
std::optional<TitlePlace> LastInPreviousGroup(const TitleCell& cell)
{
    for (TitleCell* sibling = SiblingAt(cell, -1); sibling; sibling = SiblingAt(*sibling, -1))
    {
        if (sibling->IsGroupCell())
            return TitlePlace{sibling, sibling->Children.empty() ? nullptr : sibling->Children.back()};
    }
    return std::nullopt;
}

// The buttons, the menu and a drop in the tree all go through Run, which commits the inspector's
// pending edit, makes the change and refills the tree. The selection in the tree then leads the
// inspector to the cell through FollowTreeSelection. A host's handler may replace the design
// meanwhile, so m_grid is tested after steps that can let one run.
class CColumnTitleLayoutDlg final : public CQVDialog, public CObserverBase
{
public:
    explicit CColumnTitleLayoutDlg(CDSDetailGrid& grid)
        : CQVDialog(IDD_TITLE_LAYOUT, IDS_TITLE_LAYOUT_CAPTION),
          m_design(grid.Design()),
          m_grid(&grid),
          m_inspector(DesignerWindowOf(grid))
    {
    }

private:
    void OnInitDialog() override;
    void OnOk() override;
    void OnDestroy() override { m_design.RemoveObserver(*this); }
    MessageResult OnMessage(const Message& message) override;
    void OnObjectRenamed() override { m_tree.RefreshLabels(); }
    void OnReportReloaded() override;

    void CreateInspector();
    void BindTree();
    void BindCommands();
    void ShowAddMenu() const;
    void Run(const std::function<TitleCell*()>& change);
    void ShowTree(TitleCell* selected);
    void FollowTreeSelection();
    TitleCell* AddColumn() const;
    TitleCell* DeleteSelected() const;
    TitleCell* MoveSelected(PlaceFn findPlace) const;

    // Kept apart from m_grid, because OnDestroy still has to remove the observer when the grid has
    // gone.
    CDesignState& m_design;
    const ObjectRef<CDSDetailGrid> m_grid;
    TitleTreeView m_tree;
    CPropertyInspector m_inspector;
};

void CColumnTitleLayoutDlg::OnInitDialog()
{
    SetLabels({{IDC_TITLE_NODES_LABEL, IDS_TITLE_LAYOUT_NODES},
               {IDC_TITLE_ADD, IDS_ADD},
               {IDC_TITLE_REMOVE, IDS_REMOVE},
               {IDC_TITLE_PROPERTIES_LABEL, IDS_PROPERTIES_LABEL},
               {IDC_TITLE_MOVE_UP, IDS_MOVE_UP},
               {IDC_TITLE_MOVE_DOWN, IDS_MOVE_DOWN},
               {IDC_TITLE_PROMOTE, IDS_TITLE_LAYOUT_PROMOTE},
               {IDC_TITLE_DEMOTE, IDS_TITLE_LAYOUT_DEMOTE},
               {IDC_TITLE_COLUMNS, IDS_TITLE_LAYOUT_COLUMNS},
               {IDC_TITLE_HINT, IDS_TITLE_LAYOUT_HINT}});
    // Comes before the anchoring, which finds the inspector by the id that it takes over here.
    CreateInspector();
    AnchorItems({IDC_TITLE_TREE}, Anchors::Left);
    AnchorItems({IDC_TITLE_INSPECTOR}, Anchors::Fill);
    AnchorItems({IDC_TITLE_HINT, IDC_TITLE_SEPARATOR}, Anchors::Bottom);
    AnchorItems({IDC_TITLE_ADD, IDC_TITLE_REMOVE, IDC_TITLE_COLUMNS}, Anchors::BottomLeft);
    AnchorItems({IDOK}, Anchors::BottomRight);

    // The handlers must be bound before ShowTree, whose selection of the first cell fills the
    // inspector through them.
    BindTree();
    BindCommands();
    ShowTree(nullptr);
    m_design.AddObserver(*this, kEventObjectRenamed | kEventReportReloaded);
}

// The inspector takes the place, the id and the tab position of the template's placeholder.
void CColumnTitleLayoutDlg::CreateInspector()
{
    const WindowRef placeholder = Item(IDC_TITLE_INSPECTOR);
    m_inspector.SetPaneOptions(false, false, true);
    m_inspector.Create(Handle(), true);
    m_inspector.SetBounds(placeholder.Bounds());
    // Puts the inspector right behind the placeholder in the window order, which is also the tab
    // order, so the placeholder must still exist.
    SetWindowPos(m_inspector, placeholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DestroyWindow(placeholder);
    // The id is given only after the placeholder has gone, so that no two items share it.
    SetWindowLongPtrW(m_inspector, GWLP_ID, IDC_TITLE_INSPECTOR);
}

void CColumnTitleLayoutDlg::BindTree()
{
    m_tree.Attach(Item(IDC_TITLE_TREE), [this](TitleCell& cell, const TitlePlace& place) {
        // Capturing by reference is enough, because Run calls the change before it returns.
        Run([&] {
            MoveTitleCell(cell, place.Parent, place.After);
            return &cell;
        });
    });
    OnNotify(IDC_TITLE_TREE, TVN_SELCHANGEDW, [this](NMHDR&) {
        // Filling the tree shifts its selection too; ShowTree selects the right cell once that is
        // over.
        if (!m_tree.IsFilling())
            FollowTreeSelection();
    });
    for (const UINT code : {TVN_BEGINDRAGW, TVN_BEGINRDRAGW})
    {
        OnNotify(IDC_TITLE_TREE, code, [this](NMHDR& header) {
            const auto& drag = reinterpret_cast<NMTREEVIEWW&>(header);
            m_tree.BeginDrag(drag.itemNew.hItem, drag.ptDrag);
        });
    }
}

void CColumnTitleLayoutDlg::BindCommands()
{
    // The change is captured by copy, since the handler outlives this call.
    const auto bind = [this](int id, std::function<TitleCell*()> change) { OnClick(id, [=, this] { Run(change); }); };
    OnClick(IDC_TITLE_ADD, [this] { ShowAddMenu(); });
    // The entries of the add menu arrive as commands to the dialog and are bound like its buttons.
    bind(ID_TITLE_ADD_COLUMN, [this] { return AddColumn(); });
    bind(ID_TITLE_ADD_GROUP, [this] { return InsertGroupTitleCell(*m_grid); });
    bind(IDC_TITLE_REMOVE, [this] { return DeleteSelected(); });
    bind(IDC_TITLE_MOVE_UP, [this] { return MoveSelected(BeforePrevious); });
    bind(IDC_TITLE_MOVE_DOWN, [this] { return MoveSelected(AfterNext); });
    bind(IDC_TITLE_PROMOTE, [this] { return MoveSelected(AfterParent); });
    bind(IDC_TITLE_DEMOTE, [this] { return MoveSelected(LastInPreviousGroup); });
    // The collection dialog makes its changes itself. Without a cell to answer, the tree goes to
    // its first one.
    bind(IDC_TITLE_COLUMNS, [this] {
        m_grid->ShowColumnCollectionDlg();
        return nullptr;
    });
}

void CColumnTitleLayoutDlg::OnOk()
{
    // A refused value keeps the dialog open.
    if (m_inspector.CommitPendingEdit())
        End(IDOK);
}

// The system gives the focus back to whichever item has it when the dialog is left, and the inspector's editors
// come and go with the dialogs that they open.
MessageResult CColumnTitleLayoutDlg::OnMessage(const Message& message)
{
    if (message.Id == WM_ACTIVATE && LOWORD(message.WParam) == WA_INACTIVE && m_inspector.ContainsFocus())
        m_inspector.Focus();
    // A refused value that the user goes back to edit keeps the tree on its cell, and the editor what was typed.
    if (message.Id == WM_NOTIFY && message.As<NMHDR>().idFrom == IDC_TITLE_TREE &&
        message.As<NMHDR>().code == TVN_SELCHANGINGW && !m_tree.IsFilling())
    {
        const HostEventDeferral deferral(m_design.Host());
        // Answering TRUE to TVN_SELCHANGINGW forbids the change of selection.
        if (!m_inspector.CommitPendingEdit())
            return TRUE;
    }
    return {};
}

// A host's handler has replaced the design.
void CColumnTitleLayoutDlg::OnReportReloaded()
{
    // A reload that leaves the grid alive does not close the dialog.
    if (!m_grid)
        End(IDCANCEL);
}

void CColumnTitleLayoutDlg::ShowAddMenu() const
{
    const UniqueMenu menu(LoadMenuW(ThisModule(), MAKEINTRESOURCEW(IDR_TITLE_ADD_MENU)));
    // The menu resource is only a frame around the popup, which is destroyed along with it.
    const HMENU popup = GetSubMenu(menu.get(), 0);
    ModifyMenuResText(popup, ID_TITLE_ADD_COLUMN, IDS_TITLE_LAYOUT_ADD_COLUMN);
    ModifyMenuResText(popup, ID_TITLE_ADD_GROUP, IDS_TITLE_LAYOUT_ADD_GROUP);
    SetMenuDefaultItem(popup, ID_TITLE_ADD_GROUP, FALSE);

    const RECT button = Item(IDC_TITLE_ADD).ScreenRect();
    const int x = ClampXToMonitorWorkArea({button.left, button.bottom});
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN, x, button.bottom, 0, Handle(), nullptr);
}

// `change` answers the cell that is to be selected afterwards.
void CColumnTitleLayoutDlg::Run(const std::function<TitleCell*()>& change)
{
    const HostEventDeferral deferral(m_design.Host());
    // The pending edit belongs to the cell that is selected now, so it is committed before the
    // change moves the selection. A refused value stops the change, and the grid is tested after
    // the commit, which may have cost it its life.
    if (!m_inspector.CommitPendingEdit() || !m_grid)
        return;
    // The change may itself open a dialog or reach a host's handler, hence the second test of the
    // grid.
    TitleCell* const selected = change();
    if (!m_grid)
        return;
    ShowTree(selected);
    FocusItem(IDC_TITLE_TREE);
}

// Without a cell to select, the first one is.
void CColumnTitleLayoutDlg::ShowTree(TitleCell* selected)
{
    const TitleCellList& topCells = m_grid->ColumnTitle().TopCells;
    m_tree.Fill(topCells);
    // An empty tree raises no change of selection, so the inspector is emptied by a direct call.
    if (topCells.empty())
        FollowTreeSelection();
    else
        m_tree.SelectCell(selected ? *selected : *topCells.front());
}

void CColumnTitleLayoutDlg::FollowTreeSelection()
{
    const HostEventDeferral deferral(m_design.Host());
    // Has to come before SetObjects turns the inspector to other objects. The answer is not used,
    // since the tree's selection has already changed.
    m_inspector.CommitPendingEdit();
    TitleCell* const cell = m_tree.SelectedCell();
    if (cell)
        cell->Select();
    m_inspector.SetObjects(cell ? ObjectList{cell} : ObjectList());
}

TitleCell* CColumnTitleLayoutDlg::AddColumn() const
{
    const CDSColumn* const column = InsertDetailColumn(*m_grid);
    // When no column was inserted, the null makes ShowTree fall back on the first cell.
    return column ? column->TitleCell : nullptr;
}

// Answers the cell that has taken the deleted one's row.
TitleCell* CColumnTitleLayoutDlg::DeleteSelected() const
{
    TitleCell* const cell = m_tree.SelectedCell();
    if (!cell)
        return nullptr;
    // The title and the row are read while the cell still exists, because both are needed after it
    // is deleted.
    const CDSColumnTitle& title = cell->Title();
    const int row = title.Cells.IndexOf(*cell);
    // A group cell is deleted as such, while a column's cell goes by deleting the column.
    if (cell->IsGroupCell())
        DeleteGroupTitleCell(*cell);
    else
        DeleteDetailColumn(*cell->Column);
    // If row 3 of rows 0 to 4 goes, the former row 4 now stands there and is selected. If row 4
    // goes, the last remaining row is taken instead.
    return static_cast<TitleCell*>(title.Cells.AtOrLast(row));
}

TitleCell* CColumnTitleLayoutDlg::MoveSelected(PlaceFn findPlace) const
{
    TitleCell* const cell = m_tree.SelectedCell();
    // The beep covers both cases without a move: no cell is selected, or the cell cannot go that
    // way.
    if (const std::optional<TitlePlace> place = cell ? findPlace(*cell) : std::nullopt)
        MoveTitleCell(*cell, place->Parent, place->After);
    else
        MessageBeep(MB_OK);
    // Answered even when nothing moved, so that refilling the tree does not throw the selection
    // back to the first cell.
    return cell;
}
}

void EditTitleLayoutInDialog(CDSDetailGrid& grid)
{
    // Lasts as long as the dialog, which is a temporary that ends with the next statement.
    const DesignerLock lock(grid.Designer());
    CColumnTitleLayoutDlg(grid).DoModal();
}
}
