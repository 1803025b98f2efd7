// The band container's list of bands, their layout, and the input that lands between them.
#include "designer/layout/BandContainerWnd.h"

#include "designer/bands/BandWindowView.h"
#include "designer/bands/BandWnd.h"
#include "designer/bands/ColumnBandWnd.h"
#include "designer/controller/DesignerController.h"
#include "designer/layout/BandCaptions.h"
#include "designer/layout/DetailGridToolbar.h"
#include "designer/layout/EdgeDrag.h"
#include "designer/layout/LayoutPanelWnd.h"
#include "designer/layout/TrackingTip.h"
#include "designer/rulers/DetailColumnRulerWnd.h"
#include "designer/window/DesignerWnd.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnSection.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/detail/DetailGridCommands.h"
#include "model/bands/DSBandObject.h"
#include "model/bands/DSFloatSection.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
namespace
{
bool IsInput(UINT id)
{
    return (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST) || (id >= WM_KEYFIRST && id <= WM_KEYLAST);
}

struct ShownBandsAside final : BandsSetAside
{
    CBandContainerWnd::ShownBands Shown;
};

void InsertColumnForField(CDSDetailGrid& grid, const std::wstring& fieldName)
{
    const UndoGroup step(grid.History());
    CDSColumn& column = *InsertDetailColumn(grid);
    SetTitleCellText(*column.TitleCell, fieldName);
    SetContentCellDataField(*column.ContentCell, fieldName);
}
}

CBandContainerWnd::CBandContainerWnd(CDesignerWnd& designer, CLayoutPanelWnd& panel)
    : CQVWindowBase({.Name = L"QVBandContainer", .Style = 0, .Background = std::nullopt}),
      m_designer(designer),
      m_panel(panel),
      m_toolbar(std::make_unique<DetailGridToolbar>(designer)),
      m_tip(std::make_unique<TrackingTip>(designer)),
      m_drag(std::make_unique<EdgeDrag>(designer, panel, *this))
{
}

CBandContainerWnd::~CBandContainerWnd()
{
    Destroy();
}

void CBandContainerWnd::OnCreate()
{
    m_toolbar->Create(Handle());
    m_tip->Create(Handle());
}

void CBandContainerWnd::OnDestroy()
{
    m_drag->Cancel();
    m_tip->Destroy();
}

std::vector<CDSBandObject*> CBandContainerWnd::Bands() const
{
    std::vector<CDSBandObject*> bands;
    for (const ObjectRef<CDSBandObject>& band : m_bands)
    {
        if (band)
            bands.push_back(band.Get());
    }
    return bands;
}

std::vector<CDSSectionBase*> CBandContainerWnd::Sections() const
{
    std::vector<CDSSectionBase*> sections;
    for (CDSBandObject* band : Bands())
    {
        if (band->HasBandWindow() && !band->IsKindOf(ClassId::FloatSection))
            sections.push_back(static_cast<CDSSectionBase*>(band));
    }
    return sections;
}

void CBandContainerWnd::BuildBandList()
{
    DestroyBandWindows();
    CDSReport* const report = m_designer.Report();
    if (!report || !Exists())
        return;

    const std::vector<CDSBandObject*> bands = ListBands(*report);
    m_bands.assign(bands.begin(), bands.end());
    std::vector<CDSSectionBase*> sections = Sections();
    sections.push_back(&report->FloatSection());
    for (CDSSectionBase* section : sections)
        CreateBandWindow(*section);
    if (CDSDetailGrid* const grid = DetailGridOf(*report))
        ViewFor(*grid).Create();
    for (CDSSectionBase* section : sections)
        section->UpdateCellRectIfLaidOut();
    UpdateColumnIndexText();
}

BandWindowView& CBandContainerWnd::ViewFor(CDSBandObject& band)
{
    if (BandWindowView* const found = FindView(band))
        return *found;
    std::unique_ptr<Window> window;
    CDetailColumnRulerWnd* ruler = nullptr;
    if (band.IsKindOf(ClassId::DetailGrid))
    {
        auto made = std::make_unique<CDetailColumnRulerWnd>(m_designer, static_cast<CDSDetailGrid&>(band));
        ruler = made.get();
        window = std::move(made);
    }
    else if (band.IsKindOf(ClassId::ColumnSection))
        window = std::make_unique<CColumnBandWnd>(static_cast<CDSColumnSection&>(band));
    else
        window = std::make_unique<CBandWnd>(static_cast<CDSSectionBase&>(band));
    auto view = std::make_unique<BandWindowView>(*this, m_designer.Settings(), std::move(window));
    BandWindow& entry = m_windows[&band];
    entry = {std::move(view), ruler};
    return *entry.View;
}

BandWindowView* CBandContainerWnd::FindView(const CDSBandObject& band) const
{
    const auto found = m_windows.find(&band);
    return found == m_windows.end() ? nullptr : found->second.View.get();
}

CDetailColumnRulerWnd* CBandContainerWnd::FindColumnRuler(const CDSDetailGrid& grid) const
{
    const auto found = m_windows.find(&grid);
    return found == m_windows.end() ? nullptr : found->second.Ruler;
}

void CBandContainerWnd::CreateBandWindow(CDSSectionBase& section)
{
    BandWindowView& view = ViewFor(section);
    if (view.Exists())
        return;
    view.Create();
    // What the new window's WM_SIZE would do, here where a failure reaches the caller.
    section.UpdateCellRectIfLaidOut(true);
}

void CBandContainerWnd::OnBandDestroyed(const CDSBandObject& band) noexcept
{
    m_windows.erase(&band);
}

void CBandContainerWnd::RepaintBand(const CDSBandObject& band)
{
    if (BandWindowView* const view = FindView(band))
        view->Invalidate();
}

void CBandContainerWnd::RepaintBand(const CDSBandObject& band, const RECT& area)
{
    if (BandWindowView* const view = FindView(band))
        view->Invalidate(area);
}

void CBandContainerWnd::DestroyBandWindows()
{
    m_drag->Cancel();
    EndTrackingTip();
    DestroyBandWindows({std::exchange(m_bands, {}), {}});
}

void CBandContainerWnd::DestroyBandWindows(const ShownBands& shown)
{
    for (const ObjectRef<CDSBandObject>& band : shown.Bands)
    {
        if (BandWindowView* const view = band ? FindView(*band) : nullptr)
            view->Destroy();
    }
}

CBandContainerWnd::ShownBands CBandContainerWnd::SetAsideBands()
{
    m_drag->Cancel();
    EndTrackingTip();
    return {std::exchange(m_bands, {}), m_placement};
}

void CBandContainerWnd::PutBackBands(ShownBands&& shown)
{
    m_drag->Cancel();
    EndTrackingTip();
    std::vector<ObjectRef<CDSBandObject>> listed = std::exchange(m_bands, std::move(shown.Bands));
    // A band that is listed again keeps its window.
    std::erase_if(listed, [this](const ObjectRef<CDSBandObject>& band) {
        return std::ranges::any_of(m_bands,
                                   [&](const ObjectRef<CDSBandObject>& kept) { return kept.Get() == band.Get(); });
    });
    DestroyBandWindows({std::move(listed), {}});
    m_placement = shown.Placement;
    if (!m_bands.empty())
        ShowPlacement();
}

std::unique_ptr<BandsSetAside> CBandContainerWnd::SetBandsAside()
{
    auto aside = std::make_unique<ShownBandsAside>();
    aside->Shown = SetAsideBands();
    return aside;
}

void CBandContainerWnd::PutBandsBack(std::unique_ptr<BandsSetAside> bands)
{
    if (bands)
        PutBackBands(std::move(static_cast<ShownBandsAside&>(*bands).Shown));
}

void CBandContainerWnd::LayoutBands()
{
    const CDSReport* const report = m_designer.Report();
    if (!report || m_bands.empty())
        return;

    m_placement = m_designer.IsPageDesign() ? PlaceBandsOnPage(*report) : PlaceBandsInStack(*report);
    ShowPlacement();
}

void CBandContainerWnd::ShowPlacement()
{
    const CDSReport* const report = m_designer.Report();
    SetClientSize(m_placement.Size.cx, m_placement.Size.cy);
    PlaceFloatSection(report->FloatSection(), ClientRect());

    CDSDetailGrid* const grid = DetailGridOf(*report);
    const bool showsGridTools = grid && !m_designer.IsPageDesign() && !m_designer.Settings().ViewFloatSection;
    m_toolbar->Place(m_placement.GridToolbar,
                     showsGridTools && m_designer.Settings().HasOption(qvdoShowDetailGridToolbar));
    if (grid && !showsGridTools)
    {
        if (const BandWindowView* const ruler = FindView(*grid))
            ruler->GetWindow().Show(false);
    }

    InvalidateAll();
    m_panel.RecalcScrollBars();
}

void CBandContainerWnd::InvalidateAll()
{
    if (Exists())
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CBandContainerWnd::SelectAdjacentBand(bool backward)
{
    const std::vector<CDSBandObject*> bands = Bands();
    const auto selected = std::ranges::find_if(bands, &CDSBandObject::IsSelected);
    const std::ptrdiff_t last = std::ssize(bands) - 2; // The float section takes no part.
    if (m_designer.IsPageDesign() || selected == bands.end() || last < 0)
        return;

    const std::ptrdiff_t index = selected - bands.begin();
    if (backward)
        bands[index == 0 ? last : index - 1]->Select();
    else
        bands[index >= last ? 0 : index + 1]->Select();
}

RECT CBandContainerWnd::GridDropArea() const
{
    RECT area{0, m_placement.GridTop, ClientRect().right, m_placement.GridBottom};
    if (m_designer.IsPageDesign())
    {
        area.left = MarginLinePosition(*m_designer.Report(), MarginLinePart::Left);
        area.right = MarginLinePosition(*m_designer.Report(), MarginLinePart::Right);
    }
    return area;
}

bool CBandContainerWnd::DropExplorerItem(CDSObject& item, POINT screenPoint, bool testOnly)
{
    const CDSReport* const report = m_designer.Report();
    const POINT point = ToClient(screenPoint);
    if (!report || !Contains(ClientRect(), point) || !Contains(m_panel.ClientRect(), m_panel.ToClient(screenPoint)))
        return false;

    const HostEventDeferral deferral(m_designer.Controller());
    const auto dropOn = [&](CDSSectionBase& band) {
        const WindowRef window = BandWindowOf(band);
        if (!window.Exists())
            return false;
        const POINT local = window.ToClient(screenPoint);
        return Contains(window.ClientRect(), local) &&
               band.DropItem(item, m_designer.Settings().Unzoomed(local), testOnly);
    };
    if (m_designer.Settings().ViewFloatSection)
        return dropOn(report->FloatSection());
    if (std::ranges::any_of(Sections(), [&](CDSSectionBase* band) { return dropOn(*band); }))
        return true;

    if (!report->DetailGrid() || item.GetDataKind() != DataKind::Field || !Contains(GridDropArea(), point))
        return false;
    if (!testOnly)
        InsertColumnForField(*DetailGridOf(*report), item.Name);
    return true;
}

WindowRef CBandContainerWnd::GridToolbar() const
{
    return m_toolbar->ToolbarWindow();
}

int CBandContainerWnd::ToolbarStripHeight() const
{
    return m_toolbar->StripHeight();
}

void CBandContainerWnd::UpdateToolbarButtons()
{
    m_toolbar->UpdateButtons();
}

void CBandContainerWnd::UpdateColumnIndexText()
{
    m_toolbar->ShowColumnNumber();
}

CDSControl* CBandContainerWnd::TipObject() const
{
    return m_tip->Control();
}

void CBandContainerWnd::SetTipObject(CDSControl& control)
{
    m_tip->SetControl(&control);
}

void CBandContainerWnd::ShowTrackingTip()
{
    m_tip->Show();
}

void CBandContainerWnd::HideTrackingTip()
{
    m_tip->Hide();
}

void CBandContainerWnd::EndTrackingTip()
{
    m_tip->SetControl(nullptr);
}

MessageResult CBandContainerWnd::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_ERASEBKGND: m_toolbar->FillBackground(reinterpret_cast<HDC>(message.WParam)); return TRUE;
    case WM_GETDLGCODE: return DefaultProc(message) | kLayoutDialogCode;
    case WM_TIMER: m_drag->OnAutoScrollTimer(); return TRUE;
    case WM_CAPTURECHANGED: m_drag->OnCaptureChanged(); return 0;
    case WM_SETFOCUS: return 0;
    case WM_KILLFOCUS: OnKillFocus(); return 0;
    case WM_COMMAND: m_toolbar->OnCommand(message.CommandId()); return 0;
    case WM_NOTIFY: return m_tip->OnNotify(message) || AnswerToolbarTip(message) ? MessageResult(0) : std::nullopt;
    case WM_SETCURSOR:
        // The toolbar and its edit field have cursors of their own.
        if (reinterpret_cast<HWND>(message.WParam) != Handle())
            return FALSE;
        break;
    default: break;
    }

    std::optional<HostEventDeferral> deferral;
    if (IsInput(message.Id))
        deferral.emplace(m_designer.Controller());
    return CQVWindowBase::OnMessage(message);
}

void CBandContainerWnd::OnKillFocus()
{
    EndTrackingTip();
    if (!m_drag->IsRunning())
        m_designer.Controller().ReleaseMouse();
    m_designer.Controller().CancelInsertControl();
}

void CBandContainerWnd::RepaintCaption(const CDSBandObject& band)
{
    Invalidate(CaptionRect(band), false);
}

void CBandContainerWnd::TakeFocus()
{
    if (Handle())
        Focus();
}

void CBandContainerWnd::SetEdgeCursor(POINT point)
{
    SetCursor(LoadCursorW(nullptr, m_drag->CursorAt(point)));
}

void CBandContainerWnd::OnMouseDown(UINT flags, int x, int y)
{
    if (m_designer.CommitPendingEdit())
        OnEdgeButtonDown(flags, {x, y});
}

void CBandContainerWnd::OnEdgeButtonDown(UINT, POINT point)
{
    if (m_drag->IsRunning())
        return;
    m_designer.Controller().CancelInsertControl();
    Focus();
    if (m_drag->Begin(point))
        return;
    for (CDSBandObject* band : Bands())
    {
        if (!band->IsKindOf(ClassId::FloatSection) && ClickCaption(*band, point))
            break;
    }
}

void CBandContainerWnd::OnMouseMove(UINT, int x, int y)
{
    EndTrackingTip();
    m_drag->OnMouseMove({x, y});
}

void CBandContainerWnd::OnMouseUp(UINT, int, int)
{
    m_drag->End();
}

void CBandContainerWnd::OnKeyDown(UINT flags, UINT key)
{
    HideTrackingTip();
    if (!m_designer.Controller().OnKeyDown(flags, key))
        m_panel.OnScrollKey(flags, key);
}
}
