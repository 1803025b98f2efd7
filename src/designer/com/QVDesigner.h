// The control that a host places on its form: the designer window, and its interface and events.
#pragma once

#include "designer/window/DesignerWnd.h"
#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"
#include "platform/ole/OleControl.h"

namespace QVDesign
{
// Before the window exists there is no design; a member that needs one does nothing or answers false, 0 or "".
class CQVDesigner final : public ComObject<Dispatch<IQVDesigner>, OleControl>, public CDesignerWnd
{
public:
    CQVDesigner();
    // Calls Shutdown while the overrides below are still in place.
    ~CQVDesigner() override;

    // By the rules of COM, an interface pointer handed out here carries a reference that the
    // caller releases. As these members override IQVDesigner, their order in this class does not
    // matter: the layout that hosts bind to is that of the interface.
    STDMETHODIMP get_Report(IDispatch** value) override;
    STDMETHODIMP put_Report(IDispatch* value) override;
    // Automation tells assigning an object by reference from assigning a value. Visual Basic's Set
    // statement arrives here, and a plain assignment at put_Report.
    STDMETHODIMP putref_Report(IDispatch* value) override;
    STDMETHODIMP get_Dirty(VARIANT_BOOL* value) override;
    STDMETHODIMP put_Dirty(VARIANT_BOOL value) override;
    STDMETHODIMP get_DesignGridColor(OLE_COLOR* value) override;
    STDMETHODIMP put_DesignGridColor(OLE_COLOR value) override;
    STDMETHODIMP get_DesignEdgeColor(OLE_COLOR* value) override;
    STDMETHODIMP put_DesignEdgeColor(OLE_COLOR value) override;
    STDMETHODIMP get_AsFormUI(VARIANT_BOOL* value) override;
    STDMETHODIMP put_AsFormUI(VARIANT_BOOL value) override;
    STDMETHODIMP get_AsDetailGridWidth(VARIANT_BOOL* value) override;
    STDMETHODIMP put_AsDetailGridWidth(VARIANT_BOOL value) override;
    STDMETHODIMP get_ViewFloatSection(VARIANT_BOOL* value) override;
    STDMETHODIMP put_ViewFloatSection(VARIANT_BOOL value) override;
    STDMETHODIMP get_AutoSaveOnView(VARIANT_BOOL* value) override;
    STDMETHODIMP put_AutoSaveOnView(VARIANT_BOOL value) override;
    STDMETHODIMP get_IsBlank(VARIANT_BOOL* value) override;
    STDMETHODIMP get_IsInsertingControl(VARIANT_BOOL* value) override;
    // The caller owns the returned string and frees it with SysFreeString, as for the other BSTR
    // out parameters of this interface.
    STDMETHODIMP get_DesigningSubReportName(BSTR* value) override;
    // There is no getter beside it. A default action matters while a cancellable event is running,
    // which is when RaiseCancellable waits for the handler's decision.
    STDMETHODIMP put_DefaultAction(VARIANT_BOOL value) override;
    STDMETHODIMP get_PrintViewer(IDispatch** value) override;
    STDMETHODIMP get_DisplayViewer(IDispatch** value) override;
    // From here to ZoomPercent stand the properties that kPersistedProperties lists for saving
    // with the control. One added to them needs a row there, and an id in DispatchIds.h that
    // agrees with the type library.
    STDMETHODIMP get_ShowExplorer(VARIANT_BOOL* value) override;
    STDMETHODIMP put_ShowExplorer(VARIANT_BOOL value) override;
    STDMETHODIMP get_ShowInspector(VARIANT_BOOL* value) override;
    STDMETHODIMP put_ShowInspector(VARIANT_BOOL value) override;
    STDMETHODIMP get_OnlyLayout(VARIANT_BOOL* value) override;
    STDMETHODIMP put_OnlyLayout(VARIANT_BOOL value) override;
    STDMETHODIMP get_AsNativeUI(VARIANT_BOOL* value) override;
    STDMETHODIMP put_AsNativeUI(VARIANT_BOOL value) override;
    // A mask of option bits. Its row in the persisted list says VT_UI4, which has to go on
    // matching the ULONG used here.
    STDMETHODIMP get_Options(ULONG* value) override;
    STDMETHODIMP put_Options(ULONG value) override;
    STDMETHODIMP get_Published(ULONG* value) override;
    STDMETHODIMP put_Published(ULONG value) override;
    // An enumeration, persisted as the integer type VT_I4, as are ViewMode and ViewStyle. The
    // numeric values therefore end up in saved forms and must stay as they are.
    STDMETHODIMP get_WindowLayout(QVDesignerWindowLayout* value) override;
    STDMETHODIMP put_WindowLayout(QVDesignerWindowLayout value) override;
    STDMETHODIMP get_ShowToolbar(VARIANT_BOOL* value) override;
    STDMETHODIMP put_ShowToolbar(VARIANT_BOOL value) override;
    STDMETHODIMP get_EnableQuickEdit(VARIANT_BOOL* value) override;
    STDMETHODIMP put_EnableQuickEdit(VARIANT_BOOL value) override;
    STDMETHODIMP get_ViewMode(QVDesignerViewMode* value) override;
    STDMETHODIMP put_ViewMode(QVDesignerViewMode value) override;
    STDMETHODIMP get_ViewStyle(QVDesignerViewStyle* value) override;
    STDMETHODIMP put_ViewStyle(QVDesignerViewStyle value) override;
    // Persisted as VT_R8 to match the double, so fractions of a percent are kept.
    STDMETHODIMP get_ZoomPercent(double* value) override;
    STDMETHODIMP put_ZoomPercent(double value) override;

    STDMETHODIMP Post() override;
    STDMETHODIMP Reload() override;
    STDMETHODIMP PrepareInsertControl(LONG controlType) override;
    STDMETHODIMP CancelInsertControl() override;
    STDMETHODIMP DoAction(QVDesignerAction action) override;
    STDMETHODIMP IsActionEnabled(QVDesignerAction action, VARIANT_BOOL* enabled) override;
    STDMETHODIMP IsInsertControlEnabled(VARIANT_BOOL* enabled) override;
    // A BSTR passed in still belongs to the caller, so it must be neither freed nor kept without a
    // copy.
    STDMETHODIMP PrepareInsertControl2(LONG controlType, BSTR defaultValues) override;
    STDMETHODIMP UpdateLanguage() override;
    STDMETHODIMP UpdateUI() override;
    STDMETHODIMP GetOptionValue(QVDesignerOption option, VARIANT_BOOL* value) override;
    STDMETHODIMP SetOptionValue(QVDesignerOption option, VARIANT_BOOL value) override;
    STDMETHODIMP EnableAllOptions() override;
    STDMETHODIMP DisableAllOptions() override;
    STDMETHODIMP GetPublishedValue(QVPropertyCategory propertyCategory, VARIANT_BOOL* value) override;
    STDMETHODIMP SetPublishedValue(QVPropertyCategory propertyCategory, VARIANT_BOOL value) override;
    STDMETHODIMP EnableAllPublished() override;
    STDMETHODIMP DisableAllPublished() override;
    STDMETHODIMP ShowClassProperty(BSTR className, VARIANT_BOOL isShow) override;
    STDMETHODIMP ShowOneProperty(BSTR className, BSTR propertyName, VARIANT_BOOL isShow) override;
    STDMETHODIMP GetObjectFontName(BSTR* fontName) override;
    STDMETHODIMP SetObjectFontName(BSTR fontName) override;
    STDMETHODIMP GetObjectFontPoint(double* fontPoint) override;
    STDMETHODIMP SetObjectFontPoint(double fontPoint) override;
    STDMETHODIMP GetObjectFontBold(VARIANT_BOOL* value) override;
    STDMETHODIMP GetObjectFontItalic(VARIANT_BOOL* value) override;
    STDMETHODIMP GetObjectFontUnderline(VARIANT_BOOL* value) override;
    STDMETHODIMP GetObjectFontStrikethrough(VARIANT_BOOL* value) override;
    STDMETHODIMP IsSetObjectFontEnabled(VARIANT_BOOL* enabled) override;
    STDMETHODIMP SetObjectForeColor(OLE_COLOR fontColor) override;
    STDMETHODIMP SetObjectBackColor(OLE_COLOR backColor) override;
    STDMETHODIMP IsSetObjectForeColorEnabled(VARIANT_BOOL* enabled) override;
    STDMETHODIMP IsSetObjectBackColorEnabled(VARIANT_BOOL* enabled) override;
    STDMETHODIMP GetObjectTextAlign(LONG* value) override;
    STDMETHODIMP GetObjectTextOrientation(LONG* value) override;
    STDMETHODIMP GetObjectCount(LONG* value) override;
    STDMETHODIMP GetObjectType(QVSelectionObjectType* value) override;
    STDMETHODIMP GetObjectName(LONG index, BSTR* name) override;
    STDMETHODIMP _Fire_SubReportRequestData(IDispatch* report) override;
    STDMETHODIMP EnterSubReport(BSTR subReportName) override;

private:
    // One object is both the OLE control and its window, so the OLE side gets the object itself as
    // its window.
    Window& ControlWindow() override { return *this; }
    // Runs ahead of the window's creation, so that the messages sent during creation already find
    // a report.
    void BeforeCreateWindow() override { EnsureHostReport(); }
    bool KeepsKey(UINT key) const override;
    void OnDraw(HDC dc, const RECT& bounds) override;
    MessageResult OnMessage(const Message& message) override;

    // The window code raises its events through these virtual members and so needs to know nothing
    // of COM or of dispatch ids.
    void RaiseLayoutPanelContextMenu() override;
    void RaiseInspectorContextMenu() override;
    void RaiseExplorerContextMenu() override;
    void RaiseInspectorChange() override;
    void RaiseDataChange() override;
    // This and the next two return false if the handler cancelled or the window is gone. The
    // caller must then leave out its own action.
    bool RaiseOpenReport() override;
    bool RaiseSaveReport() override;
    bool RaiseBeforeDoAction(QVDesignerAction action) override;
    void RaiseRequestData(IDispatch* report) override;
    IOleObject& ControlObject() const override;
    bool IsUserMode() const override { return AmbientUserMode(); }
    // True from the moment an event is fired until its handler has returned, including during
    // calls that the handler makes into the control.
    bool IsInHostEvent() const override { return m_inHostEvent; }
    void PassControlToReport(const EngineReport& report) override { report.SetDesigner(Identity()); }

    // Fires an event for which no answer is expected. The arguments are taken by value and moved
    // on to the host.
    void Raise(DISPID event, std::vector<Variant> arguments = {});
    // True means that the designer should go on with its own action.
    bool RaiseCancellable(DISPID event, std::vector<Variant> arguments = {});

    // The whole of a member that may change something, during which the host may let go of the control.
    HRESULT Run(const std::function<void()>& body) noexcept;
    // The same for one that needs a design.
    HRESULT RunOnDesign(const std::function<void()>& body) noexcept;
    HRESULT ChangeOption(DISPID property, QVDesignerOption option, VARIANT_BOOL value) noexcept;

    // The whole of a member that answers something about the design.
    template <typename T, typename Query>
    HRESULT AskDesign(T* answer, Query query) const noexcept
    {
        // Without a report the query is not called, so it may use the report freely. Unlike Run,
        // this takes no lock, so a query should just read: one that raised an event could see the
        // host release the control under it.
        return ComAnswer(answer, [&]() -> T {
            // VARIANT_BOOL needs its own branch because true is -1 there, while a converted bool
            // would give 1. It is a typedef of short, so any answer of type short is treated as a
            // truth value too.
            if constexpr (std::is_same_v<T, VARIANT_BOOL>)
                return ToVariantBool(Report() && query());
            else if constexpr (std::is_same_v<T, BSTR>)
                return Bstr(Report() ? query() : std::wstring()).Detach();
            else
                return Report() ? query() : T{};
        });
    }

    static HRESULT Answer(VARIANT_BOOL* answer, bool value) noexcept;

    // Holds the answer of the cancellable event that is running. RaiseCancellable sets it to true
    // for each event and puts the earlier value back afterwards, so nested events do not mix their
    // answers.
    bool m_defaultAction = true;
    // Set by Raise for the length of a handler and read through IsInHostEvent.
    bool m_inHostEvent = false;
};
}
