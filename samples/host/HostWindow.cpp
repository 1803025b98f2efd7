// The sample host's window.
#include "HostWindow.h"

#include <commdlg.h>

#include <filesystem>

#include "platform/com/Automation.h"
#include "platform/com/HResult.h"
#include "resources/qvdes6.h"

using namespace QVPlatform;

namespace QVSample
{
namespace
{
// The designer raises no event when its own toolbar has saved, so the title looks at the design now and then.
constexpr UINT_PTR kTitleTimer = 1;
constexpr UINT kTitleMilliseconds = 250;

// Empty when the user cancels.
std::wstring AskForSavePath(HWND owner)
{
    std::wstring path(MAX_PATH, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"报表模板 (*.qvf)\0*.qvf\0";
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = L"qvf";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog))
        return {};
    path.resize(wcslen(path.c_str()));
    return path;
}
}

void HostWindow::Open(const RECT& bounds)
{
    Create(nullptr, bounds, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    Center();
    CreateControl(CLSID_QVDesigner);
    UpdateTitle();
    SetTimer(Handle(), kTitleTimer, kTitleMilliseconds, nullptr);
}

void HostWindow::OpenTemplate(const std::wstring& path) const
{
    const Automation designer(Control().Get());
    const Automation report = designer.Child(L"Report");
    if (!report.Call(L"LoadFromFile", {path}).AsBool())
        throw HResultError(E_FAIL, report.Get(L"LastError").AsText());
    designer.Call(L"Reload");
    UpdateTitle();
}

bool HostWindow::IsDirty() const
{
    return Control() && Automation(Control().Get()).Get(L"Dirty").AsBool();
}

std::wstring HostWindow::TemplatePath() const
{
    if (!Control())
        return {};
    return Automation(Control().Get()).Child(L"Report").Get(L"FileName").AsText();
}

std::wstring HostWindow::TitleText() const
{
    const std::wstring path = TemplatePath();
    const std::wstring name = path.empty() ? L"无标题" : std::filesystem::path(path).filename().wstring();
    return (IsDirty() ? L"*" : L"") + name + L" - " + kTitle;
}

void HostWindow::UpdateTitle() const
{
    const std::wstring title = TitleText();
    if (WindowRef(Handle()).Text() != title)
        SetWindowTextW(Handle(), title.c_str());
}

bool HostWindow::SaveTemplate() const
{
    std::wstring path = TemplatePath();
    if (path.empty())
        path = AskForSavePath(Handle());
    if (path.empty())
        return false;

    const Automation designer(Control().Get());
    designer.Call(L"Post");
    const Automation report = designer.Child(L"Report");
    if (report.Call(L"SaveToFile", {path}).AsBool())
        return true;
    // The design is posted but not in the file: it still has changes to save.
    designer.Put(L"Dirty", true);
    const std::wstring text = L"不能保存“" + path + L"”：" + report.Get(L"LastError").AsText();
    MessageBoxW(Handle(), text.c_str(), kTitle, MB_ICONERROR);
    return false;
}

bool HostWindow::MayClose() const
{
    if (!IsDirty())
        return true;
    const std::wstring path = TemplatePath();
    const std::wstring name = path.empty() ? L"无标题" : std::filesystem::path(path).filename().wstring();
    const std::wstring question = L"是否保存对“" + name + L"”的更改？";
    switch (MessageBoxW(Handle(), question.c_str(), kTitle, MB_YESNOCANCEL | MB_ICONQUESTION))
    {
    case IDYES: return SaveTemplate();
    case IDNO: return true;
    default: return false;
    }
}

MessageResult HostWindow::OnMessage(const Message& message)
{
    switch (message.Id)
    {
    case WM_CLOSE:
        // A value still being typed in the inspector is committed when its editor loses the focus. When the value
        // is refused and the user goes back to the editor, the focus is there again, and the window stays.
        SetFocus(nullptr);
        if (GetFocus())
            return 0;
        if (!MayClose())
        {
            SetFocus(Handle());
            return 0;
        }
        break;
    case WM_TIMER:
        if (message.WParam == kTitleTimer)
        {
            UpdateTitle();
            return 0;
        }
        break;
    case WM_DESTROY: KillTimer(Handle(), kTitleTimer); break;
    }
    return ControlContainer::OnMessage(message);
}
}
