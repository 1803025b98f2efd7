// The methods of IQVDesigner.
#include "designer/com/QVDesigner.h"

#include "designer/controller/DesignerController.h"
#include "designer/window/PreviewViewers.h"
#include "inspector/property/HiddenProperties.h"

namespace QVDesign
{
namespace
{
// Forwards the calls of the automation interface to the designer window, its controller, its
// settings and the hidden-property functions. Work for the controller or the design goes as a
// lambda to RunOnDesign or AskDesign, while work on the window and the settings goes through Run
// or Answer, so the bodies deal in C++ values and the wrappers yield the HRESULT. The font and
// colour methods act on the current selection, so their effect depends on what was selected before
// the call.
COLORREF CheckedColor(OLE_COLOR color)
{
    COLORREF translated = 0;
    // A system colour becomes the RGB value it has now: 0x80000005 turns into the window colour of
    // the moment, so an object coloured with it does not follow a later change of theme. A value
    // that cannot be translated throws here, while the argument is being worked out, so the
    // controller's setter is not entered and the selection keeps its colours.
    ThrowIfFailed(OleTranslateColor(color, nullptr, &translated));
    return translated;
}
}

STDMETHODIMP CQVDesigner::Post()
{
    return Run([&] { CDesignerWnd::Post(); });
}

STDMETHODIMP CQVDesigner::Reload()
{
    return Run([&] { CDesignerWnd::Reload(); });
}

STDMETHODIMP CQVDesigner::PrepareInsertControl(LONG controlType)
{
    return RunOnDesign([&] { Controller().PrepareInsertControl(static_cast<QVControlType>(controlType)); });
}

STDMETHODIMP CQVDesigner::CancelInsertControl()
{
    return RunOnDesign([&] { Controller().CancelInsertControl(); });
}

STDMETHODIMP CQVDesigner::DoAction(QVDesignerAction action)
{
    return Run([&] { RunAction(action); });
}

STDMETHODIMP CQVDesigner::IsActionEnabled(QVDesignerAction action, VARIANT_BOOL* enabled)
{
    // The controller answers false for a code that is not in its action tables and while nothing
    // is selected, so neither case is an error.
    return AskDesign(enabled, [&] { return Controller().IsActionEnabled(action); });
}

STDMETHODIMP CQVDesigner::IsInsertControlEnabled(VARIANT_BOOL* enabled)
{
    return Answer(enabled, CDesignerWnd::IsInsertControlEnabled());
}

// Accepted for the sake of the hosts that call it; it has no effect.
STDMETHODIMP CQVDesigner::PrepareInsertControl2(LONG, BSTR)
{
    return S_OK;
}

STDMETHODIMP CQVDesigner::UpdateLanguage()
{
    return Run([&] { CDesignerWnd::UpdateLanguage(); });
}

STDMETHODIMP CQVDesigner::UpdateUI()
{
    return Run([&] { CDesignerWnd::UpdateUI(); });
}

STDMETHODIMP CQVDesigner::GetOptionValue(QVDesignerOption option, VARIANT_BOOL* value)
{
    return Answer(value, Settings().HasOption(option));
}

STDMETHODIMP CQVDesigner::SetOptionValue(QVDesignerOption option, VARIANT_BOOL value)
{
    // SetOptions takes a whole mask, so the new one is worked out from the current mask and the
    // one option. Unlike put_Options, this path neither compares with the old mask nor names a
    // property id.
    return Run([&] { SetOptions(WithBits(Settings().Options, option, value != VARIANT_FALSE)); });
}

STDMETHODIMP CQVDesigner::EnableAllOptions()
{
    return Run([&] { SetOptions(kAllBits); });
}

STDMETHODIMP CQVDesigner::DisableAllOptions()
{
    return Run([&] { SetOptions(0); });
}

STDMETHODIMP CQVDesigner::GetPublishedValue(QVPropertyCategory propertyCategory, VARIANT_BOOL* value)
{
    return Answer(value, Settings().IsPublished(propertyCategory));
}

STDMETHODIMP CQVDesigner::SetPublishedValue(QVPropertyCategory propertyCategory, VARIANT_BOOL value)
{
    // Works on the Published mask as SetOptionValue does on Options: the other categories keep
    // their state because the new mask starts from the current one.
    return Run([&] { SetPublished(WithBits(Settings().Published, propertyCategory, value != VARIANT_FALSE)); });
}

STDMETHODIMP CQVDesigner::EnableAllPublished()
{
    return Run([&] { SetPublished(kAllBits); });
}

STDMETHODIMP CQVDesigner::DisableAllPublished()
{
    return Run([&] { SetPublished(0); });
}

STDMETHODIMP CQVDesigner::ShowClassProperty(BSTR className, VARIANT_BOOL isShow)
{
    // The call passes nothing of this designer, unlike SetPublishedValue, which changes this
    // designer's own mask.
    return Run([&] { QVProperty::ShowClassProperty(ViewOf(className), isShow != VARIANT_FALSE); });
}

STDMETHODIMP CQVDesigner::ShowOneProperty(BSTR className, BSTR propertyName, VARIANT_BOOL isShow)
{
    return Run([&] { QVProperty::ShowOneProperty(ViewOf(className), ViewOf(propertyName), isShow != VARIANT_FALSE); });
}

STDMETHODIMP CQVDesigner::GetObjectFontName(BSTR* fontName)
{
    return AskDesign(fontName, [&] { return Controller().GetSelectionFontName(); });
}

STDMETHODIMP CQVDesigner::SetObjectFontName(BSTR fontName)
{
    // An empty name changes nothing, since the controller's setter ignores it without throwing.
    return RunOnDesign([&] { Controller().SetSelectionFontName(std::wstring(ViewOf(fontName))); });
}

STDMETHODIMP CQVDesigner::GetObjectFontPoint(double* fontPoint)
{
    return AskDesign(fontPoint, [&] { return Controller().GetSelectionFontSize(); });
}

STDMETHODIMP CQVDesigner::SetObjectFontPoint(double fontPoint)
{
    // The controller ignores a size that is zero, negative, infinite or not a number.
    return RunOnDesign([&] { Controller().SetSelectionFontSize(fontPoint); });
}

STDMETHODIMP CQVDesigner::GetObjectFontBold(VARIANT_BOOL* value)
{
    // The style getters read the first selected object alone, whereas the name and the size are
    // answered only if the selected fonts agree.
    return AskDesign(value, [&] { return Controller().GetSelectionFontStyle(FontStyle::Bold); });
}

STDMETHODIMP CQVDesigner::GetObjectFontItalic(VARIANT_BOOL* value)
{
    return AskDesign(value, [&] { return Controller().GetSelectionFontStyle(FontStyle::Italic); });
}

STDMETHODIMP CQVDesigner::GetObjectFontUnderline(VARIANT_BOOL* value)
{
    return AskDesign(value, [&] { return Controller().GetSelectionFontStyle(FontStyle::Underline); });
}

STDMETHODIMP CQVDesigner::GetObjectFontStrikethrough(VARIANT_BOOL* value)
{
    return AskDesign(value, [&] { return Controller().GetSelectionFontStyle(FontStyle::Strikethrough); });
}

STDMETHODIMP CQVDesigner::IsSetObjectFontEnabled(VARIANT_BOOL* enabled)
{
    // The bold action stands for font changes of every sort: the controller's setters for name and
    // size test the same action, so this answer matches what they will accept.
    return IsActionEnabled(qvdaFormatFontBold, enabled);
}

STDMETHODIMP CQVDesigner::SetObjectForeColor(OLE_COLOR fontColor)
{
    return RunOnDesign([&] { Controller().SetSelectionForeColor(CheckedColor(fontColor)); });
}

STDMETHODIMP CQVDesigner::SetObjectBackColor(OLE_COLOR backColor)
{
    return RunOnDesign([&] { Controller().SetSelectionBackColor(CheckedColor(backColor)); });
}

STDMETHODIMP CQVDesigner::IsSetObjectForeColorEnabled(VARIANT_BOOL* enabled)
{
    return AskDesign(enabled, [&] { return Controller().IsForeColorEnabled(); });
}

STDMETHODIMP CQVDesigner::IsSetObjectBackColorEnabled(VARIANT_BOOL* enabled)
{
    return AskDesign(enabled, [&] { return Controller().IsBackColorEnabled(); });
}

STDMETHODIMP CQVDesigner::GetObjectTextAlign(LONG* value)
{
    return AskDesign(value, [&] { return Controller().GetSelectionTextAlign(); });
}

STDMETHODIMP CQVDesigner::GetObjectTextOrientation(LONG* value)
{
    return AskDesign(value, [&] { return Controller().GetSelectionTextOrientation(); });
}

STDMETHODIMP CQVDesigner::GetObjectCount(LONG* value)
{
    return AskDesign(value, [&] { return Design().Selection().Count(); });
}

STDMETHODIMP CQVDesigner::GetObjectType(QVSelectionObjectType* value)
{
    return AskDesign(value, [&] { return Design().Selection().Kind(); });
}

STDMETHODIMP CQVDesigner::GetObjectName(LONG index, BSTR* name)
{
    return AskDesign(name, [&] {
        const CSelectionList& selection = Design().Selection();
        // The index counts from 0. With three objects selected, 0 to 2 give names, while -1 and 3
        // give an empty string and not an error.
        return index >= 0 && index < selection.Count() ? selection.Objects()[index]->GetName() : std::wstring();
    });
}

STDMETHODIMP CQVDesigner::_Fire_SubReportRequestData(IDispatch* report)
{
    return Run([&] {
        // The event is held back only when the viewers hold a report and the argument is that same
        // report; with no report in the viewers it is raised for whatever is passed.
        if (!Viewers().Report() || EngineReport(report) != Viewers().Report())
            RaiseRequestData(report);
    });
}

STDMETHODIMP CQVDesigner::EnterSubReport(BSTR subReportName)
{
    return Run([&] { CDesignerWnd::EnterSubReport(ViewOf(subReportName)); });
}
}
