// Each way in opens the dialog of the designer that serves it.
#include "designer/dialogs/DesignerDialogs.h"

#include "data/dialogs/SetupDBQueryDlg.h"
#include "data/dialogs/TransferProgressDlg.h"
#include "designer/dialogs/AutoGenOptionDlg.h"
#include "designer/dialogs/EditingDialogs.h"
#include "designer/dialogs/FormatDialogs.h"
#include "designer/inspector/property/CollectionDialog.h"
#include "resources/strings/Common.h"
#include "support/ui/CenterFileDialog.h"
#include "support/util/MessageBoxes.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Answers the dialog requests of design objects by passing each on to a free function or a dialog
// class. Where that function reports in another form, such as an empty path or a button code, the
// method turns it into the optional or bool that the interface promises. The methods share no
// changing state; EditPicture alone uses the designer reference. A data wait differs from the
// rest, since it hands the caller an object that holds the wait.
class DesignDataWait final : public DataWaitScope
{
public:
    // The stage is set on construction, so the caller gets a wait that already has its stage.
    explicit DesignDataWait(UINT stageId) { m_wait.SetStage(stageId); }

private:
    // Held by value, so it is destroyed together with the scope object that the caller owns.
    DataWait m_wait;
};
}

std::optional<std::wstring> CDesignerDialogs::EditEventScript(CDSObject& object, const std::wstring& script,
                                                              UINT eventNameId) const
{
    // The namespace must be written out. Inside the class the plain name finds this member first,
    // which takes the same arguments and would call itself without end. The other calls qualified
    // with QVDesign:: need it for the same reason.
    return QVDesign::EditEventScript(object, script, eventNameId);
}

std::optional<std::wstring> CDesignerDialogs::EditMemoText(CDSObject& object, const std::wstring& text,
                                                           MemoTextMode mode) const
{
    return EditMemoTextInDialog(object, text, mode);
}

std::optional<std::wstring> CDesignerDialogs::EditExpression(CDSObject& object, const std::wstring& expression) const
{
    return EditExpressionInDialog(object, expression);
}

std::optional<std::wstring> CDesignerDialogs::EditRichText(CDSReport& report, const std::wstring& rtf) const
{
    return EditRichTextInDialog(report, rtf);
}

std::optional<std::wstring> CDesignerDialogs::EditText(const std::wstring& text, bool evenUnchanged) const
{
    return EditTextInDialog(text, evenUnchanged);
}

std::optional<std::wstring> CDesignerDialogs::EditNumericFormat(const std::wstring& format) const
{
    return QVDesign::EditNumericFormat(format);
}

std::optional<std::wstring> CDesignerDialogs::EditDateTimeFormat(const std::wstring& format) const
{
    return QVDesign::EditDateTimeFormat(format);
}

std::optional<std::wstring> CDesignerDialogs::EditBooleanFormat(const std::wstring& format) const
{
    return QVDesign::EditBooleanFormat(format);
}

std::optional<std::wstring> CDesignerDialogs::ChoosePictureFile() const
{
    return QVDesign::ChoosePictureFile();
}

std::optional<std::wstring> CDesignerDialogs::ChooseReportFile() const
{
    const std::wstring path = ShowOpenFileDialog(LoadResString(IDS_TEMPLATE_FILES), L"qvf");
    // An empty path means that no file was chosen, and becomes none here so that callers need not
    // test for an empty text.
    return path.empty() ? std::nullopt : std::optional(path);
}

std::optional<EnginePicture> CDesignerDialogs::EditPicture(const EnginePicture& picture) const
{
    return EditPictureInDialog(m_designer, picture);
}

std::optional<QueryTexts> CDesignerDialogs::EditQuery(const QueryOwnerInfo& owner, const QueryTexts& texts) const
{
    CSetupDBQueryDlg dialog(owner, texts.ConnectionString, texts.QuerySQL);
    // Whatever ends the dialog other than OK discards both texts.
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    // The two texts are answered as a pair, even if one or both are as they were; a caller that
    // cares must compare.
    return QueryTexts{dialog.ConnectionString(), dialog.QuerySQL()};
}

AutoGenOption CDesignerDialogs::AskAutoGenOption(UINT itemWordId) const
{
    return QVDesign::AskAutoGenOption(itemWordId);
}

std::unique_ptr<DataWaitScope> CDesignerDialogs::WaitForData(UINT stageId) const
{
    // The caller owns the scope and decides by its lifetime how long the DataWait exists.
    return std::make_unique<DesignDataWait>(stageId);
}

void CDesignerDialogs::Tell(const std::wstring& text) const
{
    ShowMessage(text, MB_ICONINFORMATION);
}

bool CDesignerDialogs::Confirm(const std::wstring& text) const
{
    // Every answer but Cancel counts as consent.
    return ConfirmOkCancel(text) != IDCANCEL;
}

bool CDesignerDialogs::AskYesNo(const std::wstring& text) const
{
    // Only Yes gives true. The qualifier reaches the function that returns a button code, rather
    // than this member.
    return ZERudov::AskYesNo(text) == IDYES;
}

void CDesignerDialogs::BrowseScripts(CDSReport& report) const
{
    ShowBrowseScriptDlg(report);
}

void CDesignerDialogs::EditImageList(CDSImageList& images) const
{
    EditImageListInDialog(images);
}

void CDesignerDialogs::EditPaperSettings(CDSReport& report) const
{
    EditPaperSettingsInDialog(report);
}

void CDesignerDialogs::EditCollection(const QVProperty::CCollectionProperty& collection, CDSObject& owner) const
{
    EditCollectionInDialog(collection, owner);
}

void CDesignerDialogs::EditChartData(CDSChart& chart) const
{
    QVDesign::EditChartData(chart);
}

void CDesignerDialogs::EditTitleLayout(CDSDetailGrid& grid) const
{
    EditTitleLayoutInDialog(grid);
}
}
