// The main window of the designer, and the owner of all that it shows.
#pragma once

#include <memory>

#include "engine/contract/EngineReport.h"
#include "resources/qvdes6.h"
#include "support/draw/Geometry.h"

namespace QVDesign
{
class CBandContainerWnd;
class CDesignerController;
class CDSReport;

class CDesignerWnd
{
public:
    CDesignerController& Controller() const { return *m_controller; }
    // The design tree; null before the window exists.
    CDSReport* Report() const { return m_report.get(); }
    CBandContainerWnd& BandContainer() const;

    bool AsNativeUI() const;
    bool AsDetailGridWidth() const;
    bool OnlyLayout() const;
    bool ViewFloatSection() const;
    bool HasOption(QVDesignerOption option) const;
    bool IsPageDesign() const;
    COLORREF DesignGridColor() const;
    COLORREF DesignEdgeColor() const;

    // 1 is 100 %. Zoomed and Unzoomed convert from and to pixels at 100 %, rounding half up.
    double Zoom() const { return m_zoom; }
    int Zoomed(int pixels) const { return RoundToInt(pixels * m_zoom); }
    POINT Zoomed(POINT point) const { return {Zoomed(point.x), Zoomed(point.y)}; }
    RECT Zoomed(const RECT& rect) const
    {
        return {Zoomed(rect.left), Zoomed(rect.top), Zoomed(rect.right), Zoomed(rect.bottom)};
    }
    int Unzoomed(int pixels) const { return RoundToInt(pixels / m_zoom); }
    POINT Unzoomed(POINT point) const { return {Unzoomed(point.x), Unzoomed(point.y)}; }

    // True also marks the preview as out of date.
    void SetDirty(bool dirty);
    void MarkPreviewStale();

    // Replaces the design tree by one built from the report.
    void AttachReport(const EngineReport& report);
    void ReloadReportKeepSelection();
    // Computes the design width and places the bands.
    void UpdateLayout();
    // Stores a value that is still open in the inspector. False when it was refused.
    bool CommitPendingEdit();

    bool IsDesigningSubReport() const;
    std::wstring GetOuterConnectionString() const;
    // The picture in a file or at a URL; null when there is none.
    EnginePicture LoadPicture(const std::wstring& address) const;

    // For the controller, which decides when the host may run.
    void OnStateChanged();
    virtual void RaiseDataChange() = 0;

protected:
    CDesignerWnd();
    virtual ~CDesignerWnd();

private:
    double m_zoom = 1;
    std::unique_ptr<CDesignerController> m_controller;
    std::unique_ptr<CDSReport> m_report;
};
}
