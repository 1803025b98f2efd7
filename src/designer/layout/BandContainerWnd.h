// The window as large as the laid-out report: it stacks the band windows and paints what lies between them.
#pragma once

#include <unordered_map>

#include "designer/layout/BandPlacement.h"
#include "model/core/DSObject.h"
#include "model/core/DesignSite.h"
#include "support/ui/QVWindowBase.h"

namespace QVDesign
{
class BandWindowView;
class CDesignerWnd;
class CDetailColumnRulerWnd;
class CDSBandObject;
class CDSDetailGrid;
class CDSControl;
class CDSSectionBase;
class CLayoutPanelWnd;
class DetailGridToolbar;
class EdgeDrag;
class TrackingTip;

// The windows of the layout take the keys that a host's dialog would otherwise keep for itself.
inline constexpr LRESULT kLayoutDialogCode = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;

// It keeps the window of each band that it lists, keyed by the band, until the band is destroyed. It clips its
// children, so invalidating it does not reach the bands; InvalidateAll does.
class CBandContainerWnd final : public CQVWindowBase, public BandDisplay
{
public:
    CBandContainerWnd(CDesignerWnd& designer, CLayoutPanelWnd& panel);
    ~CBandContainerWnd() override;

    void RepaintBand(const CDSBandObject& band) final;
    void RepaintBand(const CDSBandObject& band, const RECT& area) final;
    void RepaintCaption(const CDSBandObject& band) final;
    void RepaintCaptions() final { Invalidate(); }
    void TakeFocus() final;

    // Lists the bands of the current tree and creates the windows that they do not have yet.
    void BuildBandList();
    void DestroyBandWindows();
    void OnBandsChanging() final { DestroyBandWindows(); }
    void OnBandsChanged() final { BuildBandList(); }
    void OnBandDestroyed(const CDSBandObject& band) noexcept final;
    // The view of a band's window; null until the band is first listed. A detail grid's is its column ruler's.
    BandWindowView* FindView(const CDSBandObject& band) const;
    // The window of the ruler over the grid's columns; null until the grid is first listed.
    CDetailColumnRulerWnd* FindColumnRuler(const CDSDetailGrid& grid) const;

    // What the container shows of a tree: its bands, whose windows live as long as the tree, and where they stand.
    struct ShownBands
    {
        std::vector<ObjectRef<CDSBandObject>> Bands;
        BandPlacement Placement;
    };
    // Lets go of the bands listed now without destroying their windows, so that another tree can be listed beside
    // them and these be put back should that fail.
    ShownBands SetAsideBands();
    // Destroys the windows of the bands listed now that were not set aside, and lists and shows again those that were,
    // as they stood.
    void PutBackBands(ShownBands&& shown);
    // Destroys the windows of bands that were set aside and are not coming back.
    void DestroyBandWindows(const ShownBands& shown);
    std::unique_ptr<BandsSetAside> SetBandsAside() final;
    void PutBandsBack(std::unique_ptr<BandsSetAside> bands) final;
    // In the order in which they are shown, the float section last.
    std::vector<CDSBandObject*> Bands() const;
    // Those of them that have a window, without the float section.
    std::vector<CDSSectionBase*> Sections() const;
    // Places every band and sizes this window. For CDesignerWnd::UpdateLayout.
    void LayoutBands();
    // Repaints the container and every band.
    void InvalidateAll() final;
    // The paper of page design with its picture and its lines, which the bands paint behind themselves.
    void PaintPage(HDC dc) const;

    // Steps the selection to the next or the previous band, round the ends.
    void SelectAdjacentBand(bool backward);
    // Drops an item of the explorer at a screen point, or only tests whether it would be taken.
    bool DropExplorerItem(CDSObject& item, POINT screenPoint, bool testOnly);

    // The toolbar in the detail grid's caption.
    WindowRef GridToolbar() const;
    // The height of the detail grid's caption while it holds the toolbar.
    int ToolbarStripHeight() const;
    // Shows or hides the toolbar's buttons as the options say.
    void UpdateToolbarButtons();
    void UpdateColumnIndexText() final;

    // The mouse in the resize zone of a band window, in the coordinates of this window.
    void SetEdgeCursor(POINT point);
    void OnEdgeButtonDown(UINT flags, POINT point);

    // The tooltip that shows the whole text of a control that is too small for it.
    CDSControl* TipObject() const;
    void SetTipObject(CDSControl& control);
    void ShowTrackingTip();
    void HideTrackingTip();
    void EndTrackingTip();

private:
    MessageResult OnMessage(const Message& message) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPaint(HDC dc) override;
    void OnSetCursor(int x, int y) override { SetEdgeCursor({x, y}); }
    void OnMouseDown(UINT flags, int x, int y) override;
    void OnMouseMove(UINT flags, int x, int y) override;
    void OnMouseUp(UINT flags, int x, int y) override;
    void OnKeyDown(UINT flags, UINT key) override;
    void OnKillFocus();

    // A band's window, and the ruler's own class for a detail grid.
    struct BandWindow
    {
        std::unique_ptr<BandWindowView> View;
        CDetailColumnRulerWnd* Ruler = nullptr;
    };

    // The view of the band's window, made when the band has none yet.
    BandWindowView& ViewFor(CDSBandObject& band);
    // Creates the band's window unless it has one: a band that was set aside with its window and is listed again keeps
    // it.
    void CreateBandWindow(CDSSectionBase& section);
    // Sizes this window and places what is not a band's own, as m_placement says.
    void ShowPlacement();
    void PaintCaptions(HDC dc, const RECT& area) const;
    void PaintPageLines(HDC dc) const;
    RECT GridDropArea() const;

    CDesignerWnd& m_designer;
    CLayoutPanelWnd& m_panel;
    std::vector<ObjectRef<CDSBandObject>> m_bands;
    std::unordered_map<const CDSBandObject*, BandWindow> m_windows;
    BandPlacement m_placement;
    std::unique_ptr<DetailGridToolbar> m_toolbar;
    std::unique_ptr<TrackingTip> m_tip;
    std::unique_ptr<EdgeDrag> m_drag;
};
}
