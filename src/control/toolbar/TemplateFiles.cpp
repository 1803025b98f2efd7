// The toolbar's Open and Save, for a host that leaves the template files to the designer.
#include "control/quickedit/QuickEditor.h"
#include "control/toolbar/DesignerToolbarWnd.h"
#include "control/window/DesignerWnd.h"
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
    if (!m_owner.RaiseOpenReport())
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
    m_templatePath = path;
    m_owner.Reload();
}

void CDesignerToolbarWnd::SaveTemplate()
{
    // Before the event, because a host that saves by itself needs the typed values as well.
    if (!m_owner.CommitPendingEdit())
        return;
    CloseQuickEditor();
    if (!m_owner.RaiseSaveReport())
        return;
    const std::wstring path = m_templatePath.empty() ? AskForSavePath() : m_templatePath;
    if (path.empty())
        return;

    if (m_owner.PostToFile(path))
        m_templatePath = path;
    else
        ShowMessage(FormatResString(IDS_CANNOT_SAVE_TEMPLATE, path, m_owner.HostReport().LastError()), MB_ICONERROR);
}
}
