// The designer's side of the dialogs that design objects open.
#pragma once

#include "model/core/DesignDialogs.h"

namespace QVDesign
{
// Implements the DesignDialogs interface for the designer, so that code holding the interface can
// open dialogs without including any dialog header. The requests fall into those that answer a new
// value, with none for no value to store, those that ask or tell the user something, and those
// that change the object passed in and answer nothing. The one thing kept between calls is a
// reference to the design site.
class DesignSite;

class CDesignerDialogs final : public DesignDialogs
{
public:
    // The site is referenced and not owned, so it must outlive this object.
    explicit CDesignerDialogs(DesignSite& designer) : m_designer(designer) {}

    std::optional<std::wstring> EditEventScript(CDSObject& object, const std::wstring& script,
                                                UINT eventNameId) const override;
    std::optional<std::wstring> EditMemoText(CDSObject& object, const std::wstring& text,
                                             MemoTextMode mode) const override;
    std::optional<std::wstring> EditExpression(CDSObject& object, const std::wstring& expression) const override;
    std::optional<std::wstring> EditRichText(CDSReport& report, const std::wstring& rtf) const override;
    std::optional<std::wstring> EditText(const std::wstring& text, bool evenUnchanged) const override;

    std::optional<std::wstring> EditNumericFormat(const std::wstring& format) const override;
    std::optional<std::wstring> EditDateTimeFormat(const std::wstring& format) const override;
    std::optional<std::wstring> EditBooleanFormat(const std::wstring& format) const override;

    std::optional<std::wstring> ChoosePictureFile() const override;
    std::optional<std::wstring> ChooseReportFile() const override;
    std::optional<EnginePicture> EditPicture(const EnginePicture& picture) const override;

    std::optional<QueryTexts> EditQuery(const QueryOwnerInfo& owner, const QueryTexts& texts) const override;

    AutoGenOption AskAutoGenOption(UINT itemWordId) const override;
    // Keep the returned scope while the data is being fetched; dropping it at once destroys the
    // wait too.
    std::unique_ptr<DataWaitScope> WaitForData(UINT stageId) const override;

    void Tell(const std::wstring& text) const override;
    bool Confirm(const std::wstring& text) const override;
    bool AskYesNo(const std::wstring& text) const override;

    void BrowseScripts(CDSReport& report) const override;
    void EditImageList(CDSImageList& images) const override;
    void EditPaperSettings(CDSReport& report) const override;
    void EditCollection(const QVProperty::CCollectionProperty& collection, CDSObject& owner) const override;
    void EditChartData(CDSChart& chart) const override;
    void EditTitleLayout(CDSDetailGrid& grid) const override;

private:
    // The methods are const, yet can pass this on as a mutable site, because constness does not
    // reach through a reference.
    DesignSite& m_designer;
};
}
