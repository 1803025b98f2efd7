// A property page: a child dialog that a host's form designer shows for the selected controls.
#pragma once

#include <vector>

#include "platform/com/ComObject.h"
#include "platform/window/Dialog.h"

namespace QVPlatform
{
struct PropertyPageTexts
{
    std::wstring Title;
    std::wstring HelpFile;
    std::wstring DocString;
};

// The template has the style WS_CHILD. A page fills itself in OnInitDialog and calls SetDirty when the user edits.
class PropertyPage : public ComObject<IPropertyPage>, public Dialog
{
public:
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, LPCRECT bounds, BOOL) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(LPCRECT bounds) override;
    STDMETHODIMP IsPageDirty() override { return m_dirty ? S_OK : S_FALSE; }
    STDMETHODIMP Apply() override;
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override;

protected:
    using Dialog::Dialog;

    virtual PropertyPageTexts Texts() const = 0;
    // Writes the page into its objects. The page is clean afterwards, unless this throws.
    virtual void OnApply() = 0;

    const std::vector<ComPtr<IUnknown>>& Objects() const { return m_objects; }
    // Tells the site when the state changes.
    void SetDirty(bool dirty);

    // Enter and Escape belong to the frame round the page.
    void OnOk() override { ForwardToFrame(IDOK); }
    void OnCancel() override { ForwardToFrame(IDCANCEL); }

private:
    void ForwardToFrame(int command) const;
    SIZE MeasureTemplate() const;

    ComPtr<IPropertyPageSite> m_site;
    std::vector<ComPtr<IUnknown>> m_objects;
    bool m_dirty = false;
};
}
