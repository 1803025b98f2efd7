// The engine's two viewer controls in their host windows, and the report that they show.
#pragma once

#include <optional>

#include "engine/contract/EngineViewer.h"
#include "platform/ole/ControlContainer.h"
#include "resources/qvdes6.h"

namespace QVDesign
{
// A viewer is named by its view mode, qvvmInPrint or qvvmInDisplay.
class PreviewViewers
{
public:
    ~PreviewViewers();

    // A viewer that cannot be created is left out, and its preview is refused later.
    void CreateViewerHosts(HWND parent);
    void DestroyViewerHosts();

    // Answers whether the report had to be created. Throws when it cannot be, or when the viewer is missing.
    bool EnsureReport(QVDesignerViewMode mode);
    // Null before the first preview.
    const EngineReport& Report() const { return m_report; }

    WindowRef HostOf(QVDesignerViewMode mode) const { return SlotOf(mode).Host; }
    // Null while there is no such viewer.
    ComPtr<IDispatch> ControlOf(QVDesignerViewMode mode) const { return SlotOf(mode).Host.Control<IDispatch>(); }

    void Place(const RECT& area) const;
    // Raises the viewer of that mode, if it has one, above the panes, and hides the other.
    void Show(std::optional<QVDesignerViewMode> mode) const;
    void Refresh(QVDesignerViewMode mode) const;
    void Reset() const;
    void UpdateLanguage() const;

private:
    struct Slot
    {
        QVDesignerViewMode Mode;
        const CLSID& ClassId;
        ControlContainer Host;
        EngineViewer Viewer;
        HRESULT Status = E_UNEXPECTED;
    };

    const Slot& SlotOf(QVDesignerViewMode mode) const { return m_slots[mode == qvvmInPrint ? 0 : 1]; }
    void CreateViewer(Slot& slot) const;

    EngineReport m_report;
    Slot m_slots[2]{{qvvmInPrint, CLSID_QVPrintViewer}, {qvvmInDisplay, CLSID_QVDisplayViewer}};
};
}
