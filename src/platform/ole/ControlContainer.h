// A window that hosts one ActiveX control and keeps it at its own size.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/window/Window.h"

namespace QVPlatform
{
// Create the window first, then the control. Destroying the window closes and releases the control.
class ControlContainer : public Window
{
public:
    ControlContainer();
    ~ControlContainer() override;

    // Both replace the present control, and throw when the new one cannot be activated.
    void CreateControl(REFCLSID classId);
    // For a control that the caller has created, and loaded if it wishes.
    void AttachControl(IUnknown* control);
    void CloseControl();

    template <typename Interface = IUnknown>
    ComPtr<Interface> Control() const
    {
        return TryQuery<Interface>(m_control.Get());
    }
    WindowRef ControlWindow() const;

    // The ambient property; false tells the control that the form is being designed.
    bool UserMode() const { return m_userMode; }
    void SetUserMode(bool userMode);

    // For the message loop: gives the active control first sight of a keystroke. Answers whether it took it.
    bool PreTranslateMessage(MSG& message) const;

protected:
    MessageResult OnMessage(const Message& message) override;

private:
    class Site;

    HRESULT DoVerb(LONG verb) const;
    void FitControl() const;

    ComPtr<Site> m_site;
    ComPtr<IOleObject> m_control;
    ComPtr<IOleInPlaceActiveObject> m_activeObject;
    bool m_userMode = true;
};
}
