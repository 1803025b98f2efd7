// The one way from the design back up to the designer that shows and edits it. The design keeps its own state
// (CDesignState) and reads the host's switches and the zoom as a value (DesignerSettings); what else it asks of the
// designer is split by role. DesignInteraction raises the host's events and says which actions are enabled and which
// free grid is being edited; BandDisplay shows the bands and repaints what lies between them; DesignSite carries the
// commands that the design gives its window, what the host provides, and the way to the other two. A design object
// reaches them through Designer(), Interaction() and Design(). A new need of the design is a new member here, never an
// include of the window layer.
#pragma once

#include <memory>
#include <string>

#include "engine/contract/EnginePicture.h"
#include "engine/contract/EngineReport.h"
#include "model/core/DesignState.h"
#include "model/core/DesignerSettings.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
class CDSBandObject;
class CDSColumn;
class CDSFreeGrid;
class CDSObject;
class CDSReport;
class CDSSubReport;
class DesignDialogs;

// The bands that the container has set aside with their windows, until they are put back or dropped.
class BandsSetAside
{
public:
    virtual ~BandsSetAside() = default;
};

// The part of the user's interaction with the design: the host's events, held back by HostEventDeferral, and what the
// design asks of the state of the interaction.
class DesignInteraction : public HostEvents
{
public:
    // The inspector's buttons grey out while their actions are disabled.
    virtual bool IsActionEnabled(QVDesignerAction action) const = 0;

    // Free-grid hit tests apply only to the grid that is being edited.
    virtual CDSFreeGrid* EditedFreeGrid() const = 0;

protected:
    DesignInteraction() = default;
    DesignInteraction(const DesignInteraction&) = default;
    DesignInteraction& operator=(const DesignInteraction&) = default;
    ~DesignInteraction() = default;
};

// The part that shows the bands: the window in which the band windows live, which keeps a window for each band that
// it shows, keyed by the band. The design tells it of bands that come and go, and asks it only for repaints.
class BandDisplay
{
public:
    // Repaints a band's window, the whole or an area of the band in pixels at 100 %, with the pixels on its edge that
    // the zoom may have rounded outwards. A detail grid's window is the ruler over its columns. Nothing happens while
    // the band has no window.
    virtual void RepaintBand(const CDSBandObject& band) = 0;
    virtual void RepaintBand(const CDSBandObject& band, const RECT& area) = 0;
    // The container paints the captions between the band windows: a band's own when it is selected or let go, all
    // of them when a band is renamed or moved.
    virtual void RepaintCaption(const CDSBandObject& band) = 0;
    virtual void RepaintCaptions() = 0;
    // The keys go back to the layout, after a dialog of a design object.
    virtual void TakeFocus() = 0;

    // The bands of the tree are about to change, and their windows go; once they have changed, the display lists them
    // again and gives a window to each that has none. The report repaints them all.
    virtual void OnBandsChanging() = 0;
    virtual void OnBandsChanged() = 0;
    virtual void InvalidateAll() = 0;
    // A band that is destroyed takes its window with it.
    virtual void OnBandDestroyed(const CDSBandObject& band) noexcept = 0;
    // A step that replaces the detail grid keeps the old bands and their windows aside, and puts them back should it
    // fail. Putting back null, when nothing was set aside, leaves the bands as they are.
    virtual std::unique_ptr<BandsSetAside> SetBandsAside() = 0;
    virtual void PutBandsBack(std::unique_ptr<BandsSetAside> bands) = 0;
    // The detail grid's caption shows the index of its first column shown.
    virtual void UpdateColumnIndexText() = 0;

protected:
    BandDisplay() = default;
    BandDisplay(const BandDisplay&) = default;
    BandDisplay& operator=(const BandDisplay&) = default;
    ~BandDisplay() = default;
};

// The designer window's part: the commands that the design gives its window, what the host provides, and the way to
// the design's state and to the other two parts.
class DesignSite
{
public:
    // The selection, the undo history and the broadcasts belong to the design's own state, which the controller
    // keeps; the band windows live in the display of the bands.
    virtual CDesignState& Design() const = 0;
    virtual DesignInteraction& Interaction() const = 0;
    virtual BandDisplay& Display() const = 0;
    // Panes, dialogs and mementos find the current tree again, since a reload replaces it. Null before the window
    // exists.
    virtual CDSReport* Report() const = 0;

    // What the host switched changes how the design draws, how far it is zoomed and which rows it offers.
    virtual const DesignerSettings& Settings() const = 0;
    // Page design puts the bands on the paper and hides their captions. Before start-up, the mode asked for counts.
    virtual bool IsPageDesign() const = 0;

    // The window owns the placement of everything: a height, the columns or the page changed.
    virtual void UpdateLayout() = 0;

    // A changed column repaints only its stretch of the ruler over the detail grid's columns.
    virtual void InvalidateColumnRuler(const CDSColumn& column) const = 0;

    // Whole-report undo replaces the tree by one built from a saved report.
    virtual void AttachReport(const EngineReport& report) = 0;
    // Saves, rebuilds and selects again by path.
    virtual void ReloadReportKeepSelection() = 0;
    // Runs an action as a host would: under a lock, only in a design view, and only when it is enabled and the host,
    // which is asked first, agrees.
    virtual void RunAction(QVDesignerAction action) = 0;

    // A double click on a sub-report opens its design. The window replaces the tree with the sub-report's once the
    // click has been handled.
    virtual void OpenSubReport(CDSSubReport& subReport) = 0;
    // Rows that belong only to the outermost report stay hidden.
    virtual bool IsDesigningSubReport() const = 0;
    // A sub-report's recordsets default to the connection of the reports around it.
    virtual std::wstring GetOuterConnectionString() const = 0;

    // System pictures come from the host's report, and addresses load as the host would resolve them.
    virtual const EngineReport& HostReport() const = 0;
    // Null when there is none. Throws std::bad_alloc when memory runs out.
    virtual EnginePicture LoadPicture(const std::wstring& address) const = 0;
    // The dialogs that design objects open.
    virtual const DesignDialogs& Dialogs() const = 0;

protected:
    DesignSite() = default;
    DesignSite(const DesignSite&) = default;
    DesignSite& operator=(const DesignSite&) = default;
    ~DesignSite() = default;
};
}
