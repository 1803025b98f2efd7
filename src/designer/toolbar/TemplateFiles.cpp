// The toolbar's Open and Save, for a host that leaves the template files to the designer.
#include "designer/quickedit/QuickEditor.h"
#include "designer/toolbar/DesignerToolbarWnd.h"
#include "designer/window/DesignerWnd.h"
#include "resources/strings/Common.h"
#include "resources/strings/Toolbars.h"
#include "support/ui/CenterFileDialog.h"
#include "support/util/MessageBoxes.h"
#include "support/util/Names.h"

namespace QVDesign
{
namespace
{
constexpr wchar_t kTemplateExtension[] = L"qvf";

// Empty when the user cancels.
std::wstring AskForSavePath()
{
    std::wstring path = ShowSaveFileDialog(LoadResString(IDS_TEMPLATE_FILES), kTemplateExtension);
    if (path.empty() || HasFileExtension(path))
        return path;

    // The dialog has asked only about the name as it was typed.
    path = path + L'.' + kTemplateExtension;
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
        AskYesNo(FormatResString(IDS_REPLACE_TEMPLATE, path)) != IDYES)
        return {};
    return path;
}
}

void CDesignerToolbarWnd::OpenTemplate()
{
    // A host that opens by itself asks about the changes itself.
    if (!m_owner.RaiseOpenReport() || !MayReplaceDesign())
        return;
    const std::wstring path = ShowOpenFileDialog(LoadResString(IDS_TEMPLATE_FILES), kTemplateExtension);
    if (path.empty())
        return;

    const EngineReport report = m_owner.HostReport();
    if (!report.LoadFromFile(path))
    {
        ShowMessage(FormatResString(IDS_CANNOT_OPEN_TEMPLATE, path, report.LastError()), MB_ICONERROR);
        return;
    }
    m_owner.Reload();
}

// A typed value that is still in the inspector, or in an in-place editor, is one of the changes. So is one that a
// post has put into the host's report, which no file holds either.
bool CDesignerToolbarWnd::MayReplaceDesign()
{
    if (!m_owner.CommitPendingEdit())
        return false;
    CloseQuickEditor();
    if (!m_owner.HoldsUnfiledChanges())
        return true;
    switch (AskYesNoCancelById(IDS_ASK_SAVE_BEFORE_OPEN))
    {
    case IDYES: return SaveTemplate();
    case IDNO: return true;
    default: return false;
    }
}

bool CDesignerToolbarWnd::SaveTemplate()
{
    // Before the event, because a host that saves by itself needs the typed values as well.
    if (!m_owner.CommitPendingEdit())
        return false;
    CloseQuickEditor();
    if (!m_owner.RaiseSaveReport())
        return !m_owner.IsDirty();
    // The file of the report that the host holds now, which it may have loaded itself since the last Open.
    const std::wstring fileName = m_owner.HostReport().FileName();
    const std::wstring path = fileName.empty() ? AskForSavePath() : fileName;
    if (path.empty())
        return false;

    const bool saved = m_owner.PostToFile(path);
    if (!saved)
        ShowMessage(FormatResString(IDS_CANNOT_SAVE_TEMPLATE, path, m_owner.HostReport().LastError()), MB_ICONERROR);
    return saved;
}
}
