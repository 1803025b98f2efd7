// IPropertyPage over a modeless child dialog.
#include "platform/ole/PropertyPage.h"

#include <shlwapi.h>

#include "platform/Boundary.h"
#include "platform/com/TaskMemory.h"
#include "platform/window/Window.h"

namespace QVPlatform
{
namespace
{
TaskMemory<wchar_t> CopyToTaskMemory(const std::wstring& text)
{
    wchar_t* copy = nullptr;
    ThrowIfFailed(SHStrDupW(text.c_str(), &copy));
    return TaskMemory<wchar_t>(copy);
}
}

STDMETHODIMP PropertyPage::SetPageSite(IPropertyPageSite* site)
{
    if (site && m_site)
        return E_UNEXPECTED;
    m_site = site;
    return S_OK;
}

STDMETHODIMP PropertyPage::Activate(HWND parent, LPCRECT bounds, BOOL)
{
    return ComBoundary([&] {
        const RECT& place = InParam(bounds);
        if (!Handle() && !CreateModeless(parent))
            throw HResultError(E_FAIL);
        SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ExStyle() | WS_EX_CONTROLPARENT);
        SetBounds(place);
    });
}

STDMETHODIMP PropertyPage::Deactivate()
{
    End(IDCANCEL);
    return S_OK;
}

STDMETHODIMP PropertyPage::GetPageInfo(PROPPAGEINFO* info)
{
    return ComAnswer(info, [this] {
        const PropertyPageTexts texts = Texts();
        const SIZE size = MeasureTemplate();
        auto title = CopyToTaskMemory(texts.Title);
        auto docString = CopyToTaskMemory(texts.DocString);
        auto helpFile = CopyToTaskMemory(texts.HelpFile);
        return PROPPAGEINFO{sizeof(PROPPAGEINFO), title.release(), size, docString.release(), helpFile.release()};
    });
}

// Dialog units depend on the template's font, so the system is asked by making a hidden, inert copy.
SIZE PropertyPage::MeasureTemplate() const
{
    Window hidden;
    hidden.Create(nullptr, {}, nullptr, WS_POPUP);
    const WindowRef copy = CreateDialogParamW(ThisModule(), MAKEINTRESOURCEW(TemplateId()), hidden, nullptr, 0);
    if (!copy)
        ThrowLastError();
    return {RectWidth(copy.Bounds()), RectHeight(copy.Bounds())};
}

STDMETHODIMP PropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
    if (count > 0 && !objects)
        return E_POINTER;
    return ComBoundary([&] { m_objects.assign(objects, objects + count); });
}

STDMETHODIMP PropertyPage::Show(UINT command)
{
    if (!Handle())
        return E_UNEXPECTED;
    ShowWindow(Handle(), static_cast<int>(command));
    return S_OK;
}

STDMETHODIMP PropertyPage::Move(LPCRECT bounds)
{
    return Handle() ? ComBoundary([&] { SetBounds(InParam(bounds)); }) : E_UNEXPECTED;
}

STDMETHODIMP PropertyPage::Apply()
{
    // Without its window the page has nothing to apply: all its boxes would read as cleared.
    if (!Handle())
        return S_OK;
    return ComBoundary([this] {
        OnApply();
        m_dirty = false;
    });
}

STDMETHODIMP PropertyPage::TranslateAccelerator(MSG* message)
{
    if (!message)
        return E_POINTER;
    const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    return isKey && Handle() && IsDialogMessageW(Handle(), message) ? S_OK : S_FALSE;
}

void PropertyPage::SetDirty(bool dirty)
{
    constexpr DWORD kStatusClean = 4;
    if (std::exchange(m_dirty, dirty) != dirty && m_site)
        m_site->OnStatusChange(dirty ? PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE : kStatusClean);
}

void PropertyPage::ForwardToFrame(int command) const
{
    PostMessageW(GetAncestor(Handle(), GA_ROOT), WM_COMMAND, command, 0);
}
}
