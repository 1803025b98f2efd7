// The properties of IQVDesigner.
#include "designer/com/QVDesigner.h"

#include <cmath>

#include "designer/com/DispatchIds.h"
#include "designer/controller/DesignerController.h"
#include "designer/window/PreviewViewers.h"
#include "designer/window/Zoom.h"

namespace QVDesign
{
// Reads and writes the designer's properties, whose values mostly live in Settings(). Some setters
// store a value at once, some run a change through Run, and others give ChangeProperty a property
// id, the result of a comparison with the current value, and a lambda that makes the change. The
// options mask is shared by several Boolean properties, and the view mode can be changed through
// ViewMode, AsFormUI and ViewFloatSection, so a change to either has to be thought through for all
// the properties that use it.
STDMETHODIMP CQVDesigner::get_Report(IDispatch** value)
{
    // Detach gives up the smart pointer's reference, which becomes the caller's to release, as COM
    // requires of an interface handed out.
    return ComAnswer(value, [this] { return HostReport().Dispatch().Detach(); });
}

STDMETHODIMP CQVDesigner::put_Report(IDispatch* value)
{
    const EngineReport report(value);
    // A value that leaves the wrapper empty is refused before SetHostReport is reached, so the
    // current report stays.
    return report ? Run([&] { SetHostReport(report); }) : E_INVALIDARG;
}

STDMETHODIMP CQVDesigner::putref_Report(IDispatch* value)
{
    // Script and Basic hosts call this form for an assignment with Set and put_Report for a plain
    // one; both must do the same.
    return put_Report(value);
}

STDMETHODIMP CQVDesigner::get_Dirty(VARIANT_BOOL* value)
{
    return Answer(value, CDesignerWnd::IsDirty());
}

STDMETHODIMP CQVDesigner::put_Dirty(VARIANT_BOOL value)
{
    SetDirty(value != VARIANT_FALSE);
    return S_OK;
}

STDMETHODIMP CQVDesigner::get_DesignGridColor(OLE_COLOR* value)
{
    return ComAnswer(value, [this] { return Settings().DesignGridColor; });
}

STDMETHODIMP CQVDesigner::put_DesignGridColor(OLE_COLOR value)
{
    // Stored without translation, so a system colour is still one when read back, whereas a colour
    // given to the selection is fixed as RGB.
    MutableSettings().DesignGridColor = value;
    return S_OK;
}

STDMETHODIMP CQVDesigner::get_DesignEdgeColor(OLE_COLOR* value)
{
    return ComAnswer(value, [this] { return Settings().DesignEdgeColor; });
}

STDMETHODIMP CQVDesigner::put_DesignEdgeColor(OLE_COLOR value)
{
    MutableSettings().DesignEdgeColor = value;
    return S_OK;
}

STDMETHODIMP CQVDesigner::get_AsFormUI(VARIANT_BOOL* value)
{
    return Answer(value, IsPageDesign());
}

STDMETHODIMP CQVDesigner::put_AsFormUI(VARIANT_BOOL value)
{
    const QVDesignerViewMode mode = value ? qvvmInPageDesign : qvvmInNormalDesign;
    // False asks for normal design from whatever mode is current, not just from page design: in
    // print view the modes differ, so the designer is asked to leave the preview.
    return mode == ViewMode() ? S_OK : Run([&] { RequestViewMode(mode); });
}

STDMETHODIMP CQVDesigner::get_AsDetailGridWidth(VARIANT_BOOL* value)
{
    return Answer(value, Settings().AsDetailGridWidth);
}

STDMETHODIMP CQVDesigner::put_AsDetailGridWidth(VARIANT_BOOL value)
{
    return Run([&] { SetAsDetailGridWidth(value != VARIANT_FALSE); });
}

STDMETHODIMP CQVDesigner::get_ViewFloatSection(VARIANT_BOOL* value)
{
    return Answer(value, Settings().ViewFloatSection);
}

STDMETHODIMP CQVDesigner::put_ViewFloatSection(VARIANT_BOOL value)
{
    const bool view = value != VARIANT_FALSE;
    // The switch to page design is a change of ViewMode, of which the container hears and which it may refuse.
    if (view && ViewMode() != qvvmInPageDesign)
    {
        const HRESULT switched = put_ViewMode(qvvmInPageDesign);
        // Success alone does not prove the switch, so the mode is read again. An error is passed
        // on as it is; S_OK with the mode still at normal design becomes S_FALSE, and the float
        // section setting is left alone.
        if (switched != S_OK || ViewMode() != qvvmInPageDesign)
            return FAILED(switched) ? switched : S_FALSE;
    }
    // Turning the view off comes straight here in any mode and does not change the mode.
    return Run([&] { SetViewFloatSection(view); });
}

STDMETHODIMP CQVDesigner::get_AutoSaveOnView(VARIANT_BOOL* value)
{
    return Answer(value, Settings().AutoSaveOnView);
}

STDMETHODIMP CQVDesigner::put_AutoSaveOnView(VARIANT_BOOL value)
{
    MutableSettings().AutoSaveOnView = value != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP CQVDesigner::get_IsBlank(VARIANT_BOOL* value)
{
    return Answer(value, IsBlank());
}

STDMETHODIMP CQVDesigner::get_IsInsertingControl(VARIANT_BOOL* value)
{
    return AskDesign(value, [this] { return Controller().IsInsertingControl(); });
}

STDMETHODIMP CQVDesigner::get_DesigningSubReportName(BSTR* value)
{
    return AskDesign(value, [this] { return DesigningSubReportName(); });
}

STDMETHODIMP CQVDesigner::put_DefaultAction(VARIANT_BOOL value)
{
    m_defaultAction = value != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP CQVDesigner::get_PrintViewer(IDispatch** value)
{
    return ComAnswer(value, [this] { return Viewers().ControlOf(qvvmInPrint).Detach(); });
}

STDMETHODIMP CQVDesigner::get_DisplayViewer(IDispatch** value)
{
    return ComAnswer(value, [this] { return Viewers().ControlOf(qvvmInDisplay).Detach(); });
}

// Serves the properties that are each one bit of the options mask. The value is reduced to a bool
// first, so 1 and VARIANT_TRUE, which is -1, count as the same state when compared with the
// current bit.
HRESULT CQVDesigner::ChangeOption(DISPID property, QVDesignerOption option, VARIANT_BOOL value) noexcept
{
    const bool on = value != VARIANT_FALSE;
    // The lambda refers to the parameters and to the local flag by reference, so it must run
    // before this method returns and cannot be kept for later.
    return ChangeProperty(property, on != Settings().HasOption(option),
                          [&] { SetOptions(WithBits(Settings().Options, option, on)); });
}

STDMETHODIMP CQVDesigner::get_ShowExplorer(VARIANT_BOOL* value)
{
    return Answer(value, Settings().HasOption(qvdoShowExplorer));
}

STDMETHODIMP CQVDesigner::put_ShowExplorer(VARIANT_BOOL value)
{
    return ChangeOption(PropertyId::ShowExplorer, qvdoShowExplorer, value);
}

STDMETHODIMP CQVDesigner::get_ShowInspector(VARIANT_BOOL* value)
{
    return Answer(value, Settings().HasOption(qvdoShowInspector));
}

STDMETHODIMP CQVDesigner::put_ShowInspector(VARIANT_BOOL value)
{
    return ChangeOption(PropertyId::ShowInspector, qvdoShowInspector, value);
}

STDMETHODIMP CQVDesigner::get_ShowToolbar(VARIANT_BOOL* value)
{
    return Answer(value, Settings().HasOption(qvdoShowToolbar));
}

STDMETHODIMP CQVDesigner::put_ShowToolbar(VARIANT_BOOL value)
{
    return ChangeOption(PropertyId::ShowToolbar, qvdoShowToolbar, value);
}

STDMETHODIMP CQVDesigner::get_EnableQuickEdit(VARIANT_BOOL* value)
{
    return Answer(value, Settings().HasOption(qvdoEnableQuickEdit));
}

STDMETHODIMP CQVDesigner::put_EnableQuickEdit(VARIANT_BOOL value)
{
    return ChangeOption(PropertyId::EnableQuickEdit, qvdoEnableQuickEdit, value);
}

STDMETHODIMP CQVDesigner::get_OnlyLayout(VARIANT_BOOL* value)
{
    return Answer(value, Settings().OnlyLayout);
}

STDMETHODIMP CQVDesigner::put_OnlyLayout(VARIANT_BOOL value)
{
    const bool on = value != VARIANT_FALSE;
    const auto store = [&] { MutableSettings().OnlyLayout = on; };
    // The comparison is worked out as an argument, before the lambda can run, so it still sees the
    // old value.
    return ChangeProperty(PropertyId::OnlyLayout, on != Settings().OnlyLayout, store, Redraw::No);
}

STDMETHODIMP CQVDesigner::get_AsNativeUI(VARIANT_BOOL* value)
{
    return Answer(value, Settings().AsNativeUI);
}

STDMETHODIMP CQVDesigner::put_AsNativeUI(VARIANT_BOOL value)
{
    const bool on = value != VARIANT_FALSE;
    const auto store = [&] {
        // Stored before the update, so that UpdateUI runs with the new value in place.
        MutableSettings().AsNativeUI = on;
        CDesignerWnd::UpdateUI();
    };
    return ChangeProperty(PropertyId::AsNativeUI, on != Settings().AsNativeUI, store, Redraw::No);
}

STDMETHODIMP CQVDesigner::get_Options(ULONG* value)
{
    return ComAnswer(value, [this] { return Settings().Options; });
}

STDMETHODIMP CQVDesigner::put_Options(ULONG value)
{
    // Replaces the whole mask, including the bits behind ShowExplorer, ShowInspector, ShowToolbar
    // and EnableQuickEdit. ChangeProperty gets the Options id alone, however many of those bits
    // flip.
    return ChangeProperty(PropertyId::Options, value != Settings().Options, [&] { SetOptions(value); });
}

STDMETHODIMP CQVDesigner::get_Published(ULONG* value)
{
    return ComAnswer(value, [this] { return Settings().Published; });
}

STDMETHODIMP CQVDesigner::put_Published(ULONG value)
{
    return ChangeProperty(PropertyId::Published, value != Settings().Published, [&] { SetPublished(value); });
}

STDMETHODIMP CQVDesigner::get_WindowLayout(QVDesignerWindowLayout* value)
{
    return ComAnswer(value, [this] { return Settings().WindowLayout; });
}

STDMETHODIMP CQVDesigner::put_WindowLayout(QVDesignerWindowLayout value)
{
    return ChangeProperty(
        PropertyId::WindowLayout, value != Settings().WindowLayout, [&] { SetWindowLayout(value); }, Redraw::No);
}

STDMETHODIMP CQVDesigner::get_ViewMode(QVDesignerViewMode* value)
{
    return ComAnswer(value, [this] { return ViewMode(); });
}

STDMETHODIMP CQVDesigner::put_ViewMode(QVDesignerViewMode value)
{
    // The change is a request that can be refused, so a caller that depends on the new mode has to
    // read ViewMode() afterwards, as put_ViewFloatSection does.
    return ChangeProperty(PropertyId::ViewMode, value != ViewMode(), [&] { RequestViewMode(value); });
}

STDMETHODIMP CQVDesigner::get_ViewStyle(QVDesignerViewStyle* value)
{
    return ComAnswer(value, [this] { return Settings().ViewStyle; });
}

STDMETHODIMP CQVDesigner::put_ViewStyle(QVDesignerViewStyle value)
{
    return ChangeProperty(PropertyId::ViewStyle, value != Settings().ViewStyle, [&] { SetViewStyle(value); });
}

STDMETHODIMP CQVDesigner::get_ZoomPercent(double* value)
{
    return ComAnswer(value, [this] { return ZoomPercent(); });
}

STDMETHODIMP CQVDesigner::put_ZoomPercent(double value)
{
    // The property is in percent and the setting is a factor: with kPercent at 100, a value of 150
    // becomes 1.5.
    const double factor = value / kPercent;
    // Not-a-number fails every ordered comparison and infinity is above zero, so the sign test
    // alone would let both through. Testing the quotient, not the input, also refuses a value so
    // small that the division yields 0.
    if (!std::isfinite(factor) || factor <= 0)
        return E_INVALIDARG;
    // The factors are compared exactly, which works for a repeated value because the same
    // percentage always divides to the same factor.
    return ChangeProperty(PropertyId::ZoomPercent, factor != Settings().Zoom, [&] { SetZoom(factor); });
}
}
