// A viewer control of the engine (CLSID_QVPrintViewer or CLSID_QVDisplayViewer), as its container drives it.
#pragma once

#include "engine/contract/EngineCall.h"
#include "engine/contract/EngineReport.h"

namespace QVEngine
{
class EngineViewer
{
public:
    EngineViewer() = default;
    // Null when the control is no viewer.
    explicit EngineViewer(IUnknown* control) : m_viewer(TryQuery<IQVViewer>(control)) {}

    explicit operator bool() const { return m_viewer.Get() != nullptr; }

    void SetReport(const EngineReport& report) const { CheckEngineCall(Viewer().SetReport(report.ReportInterface())); }
    // Shows the report as it is now.
    void Refresh() const { CheckEngineCall(Viewer().Refresh()); }
    // Shows nothing until the next Refresh.
    void Reset() const { CheckEngineCall(Viewer().Reset()); }
    void UpdateLanguage() const { CheckEngineCall(Viewer().UpdateLanguage()); }
    void SetBorder(ViewerBorder border) const { CheckEngineCall(Viewer().SetBorder(border)); }

    // For the display viewer only.
    void SetShowBlankRows(bool show) const { CheckEngineCall(Required(Display()).SetShowBlankRows(show)); }
    void SetCenterView(bool center) const { CheckEngineCall(Required(Display()).SetCenterView(center)); }

private:
    IQVViewer& Viewer() const { return Required(m_viewer); }
    ComPtr<IQVDisplayViewer> Display() const { return TryQuery<IQVDisplayViewer>(m_viewer.Get()); }

    ComPtr<IQVViewer> m_viewer;
};
}
