// Lays out the parts of the property pane and passes the designer's broadcasts on to them.
#include "designer/inspector/panes/PropertyInspector.h"

#include "designer/inspector/panes/ObjectPicker.h"
#include "designer/inspector/property/PropertyGrid.h"
#include "designer/window/DesignerWnd.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "resources/icons/Icons.h"
#include "resources/strings/Inspector.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"
#include "support/util/ResourceStrings.h"

namespace QVProperty
{
namespace
{
// Posted by ScheduleUpdate and handled by Update, once for a whole run of broadcasts.
constexpr UINT kMessageUpdate = WM_USER + 1;
constexpr int kToolbarId = 10000;

constexpr int kEdge = 2; // A sunken edge, which the system draws as wide on every screen.
// This height, the least description height and the gap go through ScaleToScreen where they are
// used; kEdge does not.
constexpr int kPickerTop = 4;
constexpr int kMinDescriptionHeight = 48;
constexpr int kDescriptionLines = 2;
constexpr int kDescriptionGap = 8;

// The string ids are also the command ids of the buttons: OnCommand and ShowSortMode tell the two
// apart by them.
constexpr ToolbarButton kSortButtons[] = {
    {IDS_SORT_BY_CATEGORY, IDB_BY_CATEGORY, BTNS_CHECKGROUP},
    {IDS_SORT_BY_NAME, IDB_BY_NAME, BTNS_CHECKGROUP},
};

WindowRef CreateLabel(HWND parent, HFONT font, DWORD style)
{
    // SS_NOPREFIX keeps an ampersand in a property's text visible instead of making it an
    // underline.
    const WindowRef label = CreateWindowExW(0, WC_STATICW, nullptr, WS_CHILD | WS_VISIBLE | SS_NOPREFIX | style, 0, 0,
                                            0, 0, parent, nullptr, ThisModule(), nullptr);
    label.SetFont(font);
    return label;
}

// How tall the description's text is when the label wraps it at this width.
int WrappedTextHeight(const std::wstring& text, int width)
{
    const SelectScope selected(GetScreenMemoryDC(), GetInterfaceFont());
    // A very narrow pane gives a width of zero or less once the edges are taken off, so at least
    // one pixel is used for wrapping.
    RECT area{0, 0, std::max(width, 1), 0};
    // DT_EDITCONTROL and DT_WORDBREAK match the SS_EDITCONTROL style of the description label. If
    // the two differed, the measured height would not fit the lines shown.
    DrawTextW(GetScreenMemoryDC(), text.c_str(), static_cast<int>(text.size()), &area,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
    return RectHeight(area);
}

void DrawSunkenEdge(HDC dc, RECT frame)
{
    DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT | BF_FLAT);
}
}

// The grid object exists from here on, though its window is made only in OnCreate. Its sort mode
// can therefore be read before there is a window.
CPropertyInspector::CPropertyInspector(CDesignerWnd& designer)
    : CQVWindowBase({.Name = L"QVPropertyInspector", .Background = std::nullopt}),
      m_designer(designer),
      m_grid(std::make_unique<CPropertyGrid>(*this, designer))
{
}

CPropertyInspector::~CPropertyInspector()
{
    // Done here and not left to the base class, in whose destructor this class's OnDestroy and
    // members are already gone.
    Destroy();
}

void CPropertyInspector::SetPaneOptions(bool objectPicker, bool descriptionPane, bool observe)
{
    m_hasPicker = objectPicker;
    m_hasDescription = descriptionPane;
    m_observes = observe;
}

void CPropertyInspector::Create(HWND parent, bool clientEdge)
{
    Window::Create(parent, {}, nullptr, kChildWindowStyle | WS_TABSTOP,
                   WS_EX_CONTROLPARENT | (clientEdge ? WS_EX_CLIENTEDGE : 0));
}

void CPropertyInspector::OnCreate()
{
    // Tab follows the order of creation: picker, toolbar, grid.
    if (m_hasPicker)
        m_picker = std::make_unique<ObjectPicker>(Handle());
    m_toolbar.Create(Handle(), kSortButtons, kToolbarId);
    ShowSortMode();
    m_toolbar.Show();
    m_grid->Create(Handle(), {}, nullptr, kChildWindowStyle | WS_VSCROLL | WS_TABSTOP, WS_EX_CONTROLPARENT);
    if (m_hasDescription)
    {
        m_titleFont = CreateInterfaceFont(FW_SEMIBOLD);
        m_title = CreateLabel(Handle(), m_titleFont.get(), SS_ENDELLIPSIS);
        m_description = CreateLabel(Handle(), GetInterfaceFont(), SS_EDITCONTROL);
        m_descriptionTip.Create(Handle());
    }
    if (m_observes)
        m_designer.Design().AddObserver(*this);
}

void CPropertyInspector::OnDestroy()
{
    m_designer.Design().RemoveObserver(*this);
    m_grid->Destroy();
    m_descriptionTip.Destroy();
    // A posted update is lost with the window. If the flag stayed set, a pane that is created
    // again would not schedule another.
    m_updateScheduled = false;
}

void CPropertyInspector::OnSize(int width, int height)
{
    // A size can arrive before OnCreate has made the grid. There is nothing to lay out yet.
    if (!m_grid->Handle())
        return;
    const int pickerTop = ScaleToScreen(kPickerTop);
    // With a top of 4 and a closed picker 24 high, the toolbar starts at 28; without a picker it
    // starts at 0.
    const int toolbarTop = m_picker ? pickerTop + m_picker->Place(pickerTop, width) : 0;
    const SIZE toolbar = m_toolbar.IdealSize();
    m_toolbar.SetBounds(RectAt(0, toolbarTop, toolbar.cx, toolbar.cy));

    RECT grid{0, toolbarTop + toolbar.cy + kEdge, width, height};
    if (m_hasDescription)
    {
        // The text takes the lines that it needs, but no more than half the pane unless two lines already do.
        const int titleHeight = MeasureLine(m_titleFont.get(), L"Title").cy;
        // This is the height that the text needs, not the one it gets. OnMouseMove compares the
        // two to see whether text is cut, and UpdateDescription uses it to see whether a new
        // layout is due.
        m_descriptionHeight = DescriptionHeight(width);
        const int gap = ScaleToScreen(kDescriptionGap);
        const auto topFor = [&](int textHeight) {
            return height - std::max(ScaleToScreen(kMinDescriptionHeight), titleHeight + textHeight + kEdge);
        };
        // Take an unscaled pane 400 high, a grid top of 30 and lines of 16. Six lines of text ask
        // for 96 + 16 + 2 = 114, so the description starts at 286. Twenty lines would put it at
        // 62, but the second bound holds it at 200, half the pane, and the text is cut. In a pane
        // 80 high the last bound, 30 + 8, keeps the description from climbing over the toolbar.
        const int top = std::max<int>(
            {topFor(m_descriptionHeight), std::min(topFor(TwoLinesHeight()), height / 2), grid.top + gap});
        m_title.SetBounds({kEdge, top, width - kEdge, top + titleHeight});
        // The bottom is not let above the top, which would happen in a pane too low for the title.
        m_description.SetBounds({kEdge, top + titleHeight, width - kEdge, std::max(height - kEdge, top + titleHeight)});
        grid = {kEdge, grid.top, width - kEdge, top - gap};
    }
    m_grid->SetBounds(grid);
}

int CPropertyInspector::TwoLinesHeight()
{
    return kDescriptionLines * MeasureLine(GetInterfaceFont(), L"Title").cy;
}

int CPropertyInspector::DescriptionHeight(int width) const
{
    // The width leaves out the edge on both sides, as the label's bounds in OnSize do; the
    // wrapping would differ otherwise.
    return std::max(TwoLinesHeight(), WrappedTextHeight(m_description.Text(), width - 2 * kEdge));
}

// The label lets the mouse through to the pane, which sees it over the text.
void CPropertyInspector::OnMouseMove(UINT, int x, int y)
{
    const RECT area = m_description.Bounds();
    // The tip is prepared only when the text needs more height than its label has. It appears
    // later, on WM_MOUSEHOVER.
    if (m_hasDescription && PtInRect(&area, {x, y}) && m_descriptionHeight > RectHeight(area))
        return m_descriptionTip.Prepare({area.left, area.top}, m_description.Text());
    m_descriptionTip.Hide();
}

void CPropertyInspector::OnPaint(HDC dc)
{
    const RECT client = ClientRect();
    FillFaceRect(dc, client);
    // The edges lie outside the child windows, in the strips that OnSize left free, so the pane
    // has to paint them.
    DrawSunkenEdge(dc, Inflated(m_grid->Bounds(), kEdge, kEdge));
    if (m_hasDescription)
        DrawSunkenEdge(dc, {0, m_title.Bounds().top - kEdge, client.right, client.bottom});
}

MessageResult CPropertyInspector::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case kMessageUpdate: Update(); return 0;
    case WM_COMMAND: OnCommand(message.CommandId(), message.CommandCode()); return 0;
    case WM_CONTEXTMENU: OnContextMenu(); return 0;
    case WM_MOUSEHOVER: m_descriptionTip.Show(); return 0;
    case WM_MOUSELEAVE: m_descriptionTip.Hide(); return 0;
    case WM_ERASEBKGND: // Also on behalf of the toolbar, which is transparent.
        FillFaceRect(reinterpret_cast<HDC>(message.WParam), ClientRect());
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(message.WParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetFaceColor());
        SetDCBrushColor(dc, GetFaceColor());
        // The stock brush takes the colour just set on this device context, so there is no brush
        // to create or free.
        return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    }
    default: return AnswerToolbarTip(message) ? MessageResult(0) : CQVWindowBase::OnMessage(message);
    }
}

void CPropertyInspector::OnCommand(int id, int code)
{
    // Taking the focus and opening the list may both arrive for one click. FillForUse refills only
    // a stale or partial list, so the second costs little.
    if (id == ObjectPicker::kId && (code == CBN_SETFOCUS || code == CBN_DROPDOWN))
        return m_picker->FillForUse(m_designer.Report(), m_designer.Design().Selection().Objects());
    const bool sorts = id == IDS_SORT_BY_CATEGORY || id == IDS_SORT_BY_NAME;
    const bool picks = id == ObjectPicker::kId && code == CBN_SELCHANGE;
    if (!sorts && !picks)
        return;

    const HostEventDeferral deferral(m_designer.Controller());
    // Storing an edit may destroy this pane. The copy on the stack can still be asked whether the
    // window exists, before a member is touched again.
    const WindowRef window = *this;
    // Read before the commit, which can change the report and so the picker. The reference turns
    // null if the commit destroys the picked object.
    const ObjectRef<CDSObject> picked = picks ? m_picker->ChosenObject() : nullptr;
    const bool committed = CommitPendingEdit();
    if (!window.Exists())
        return;
    if (committed && sorts)
        m_grid->SetSortMode(id == IDS_SORT_BY_NAME ? PropertySortMode::ByName : PropertySortMode::ByCategory);
    if (committed && picked)
        picked->Select();
    // Also needed after a refusal: the toolbar has checked the clicked button by itself, while the
    // grid's mode is still the old one.
    ShowSortMode();
    // Only a refusal puts the picker back: the arrow keys must get past an item that selects nothing.
    if (!committed)
        ScheduleUpdate();
}

void CPropertyInspector::ShowSortMode() const
{
    const bool byName = m_grid->Rows().SortMode() == PropertySortMode::ByName;
    m_toolbar.SetState(IDS_SORT_BY_CATEGORY, TBSTATE_ENABLED | (byName ? 0 : TBSTATE_CHECKED));
    m_toolbar.SetState(IDS_SORT_BY_NAME, TBSTATE_ENABLED | (byName ? TBSTATE_CHECKED : 0));
}

void CPropertyInspector::OnContextMenu()
{
    // The event raised below may destroy the pane, so the code after it works with locals and
    // reads no member.
    CDesignerWnd& designer = m_designer;
    const DesignerLock lock(designer);
    const WindowRef window = *this;
    designer.RaiseInspectorContextMenu();
    if (window.Exists() && !designer.Settings().OnlyLayout)
        designer.Controller().OnContextMenu(window.ToScreen(window.CursorPosition()), window);
}

void CPropertyInspector::SetObjects(const ObjectList& objects)
{
    // Nothing sets this back, so from now on the pane ignores changes of the designer's selection.
    m_followsSelection = false;
    m_grid->SetObjects(objects);
    ScheduleUpdate();
}

bool CPropertyInspector::CommitPendingEdit()
{
    return m_grid->EndEdit(true);
}

void CPropertyInspector::UpdateDescription(const CPropertyBase* property)
{
    if (!m_hasDescription)
        return;
    std::wstring title;
    std::wstring text;
    // Without a property, or with one that has no description, both labels are emptied.
    if (property && property->DescriptionId != 0)
    {
        // In the native interface a display name "Caption text" of the property "Caption" gives
        // "Caption text(Caption)".
        title = m_designer.Settings().AsNativeUI ? property->GetDisplayName() + L'(' + property->Name + L')'
                                                 : property->Name;
        text = LoadResString(property->DescriptionId);
    }
    // The tip holds the old text and must go before the label changes.
    m_descriptionTip.Hide();
    m_title.SetText(title);
    m_description.SetText(text);

    // A longer text may need more lines, and a shorter one gives them back to the grid.
    const RECT client = ClientRect();
    // Texts of one and of two lines both count as two, so moving between such properties leaves
    // the layout alone.
    if (DescriptionHeight(RectWidth(client)) == m_descriptionHeight)
        return;
    // The pane's size is unchanged and no size message will come, so the layout is called
    // directly. The edges move with it and are painted by the pane, hence the repaint.
    OnSize(RectWidth(client), RectHeight(client));
    Invalidate();
}

// Going forward from the grid wraps round to the picker; going back reaches the toolbar. Without a
// picker the toolbar is the target both ways.
void CPropertyInspector::FocusNextControl(bool backward) const
{
    if (m_picker && !backward)
        m_picker->Focus();
    else
        m_toolbar.Focus();
}

void CPropertyInspector::OnSelectionChanged()
{
    if (!m_followsSelection)
        return;
    m_grid->FollowSelection();
    ScheduleUpdate();
}

void CPropertyInspector::OnValuesChanged()
{
    m_grid->ReloadValues();
    ScheduleUpdate();
}

void CPropertyInspector::OnObjectsModified()
{
    OnValuesChanged();
}

// ForgetRows also reaches a pane with objects of its own, where OnSelectionChanged returns at
// once.
void CPropertyInspector::OnReportReloaded()
{
    OnObjectListChanged();
    OnSelectionChanged();
    m_grid->ForgetRows();
}

void CPropertyInspector::OnObjectListChanged()
{
    // Only a mark: the list is refilled by the Update that the next call schedules, or earlier if
    // the user goes to the picker.
    if (m_picker)
        m_picker->MarkStale();
    OnValuesChanged();
}

// An object's name is also part of the items of its children.
void CPropertyInspector::OnObjectRenamed()
{
    OnObjectListChanged();
}

void CPropertyInspector::ScheduleUpdate()
{
    // The flag takes the result of the post. If posting fails it stays false, and the next
    // broadcast tries again.
    if (Handle() && !m_updateScheduled)
        m_updateScheduled = PostMessageW(Handle(), kMessageUpdate, 0, 0);
}

void CPropertyInspector::Update()
{
    // Cleared before the work, so that a broadcast during the update can schedule another one.
    m_updateScheduled = false;
    m_grid->Update();
    if (m_picker)
        m_picker->Update(m_designer.Report(), m_designer.Design().Selection().Objects());
}
}
