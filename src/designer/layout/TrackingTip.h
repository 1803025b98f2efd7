// The tooltip that lies over a control whose text does not fit, and shows all of it.
#pragma once

#include "model/core/DSObject.h"
#include "model/core/Observer.h"
#include "platform/window/Window.h"

namespace QVDesign
{
class CDesignerWnd;
class CDSControl;

class TrackingTip final : private CObserverBase
{
public:
    explicit TrackingTip(CDesignerWnd& designer) : m_designer(designer) {}

    // The owner gets the tip's notifications and passes them to OnNotify.
    void Create(HWND owner);
    void Destroy();

    CDSControl* Control() const { return m_control.Get(); }
    // Hides the tip of the previous control.
    void SetControl(CDSControl* control);
    void Show();
    void Hide();
    // False when the message is not the tip's.
    bool OnNotify(const Message& message);

private:
    void OnObjectListChanged() override;

    CDesignerWnd& m_designer;
    WindowRef m_tooltip;
    TOOLINFOW m_tool{};
    ObjectRef<CDSControl> m_control;
    std::wstring m_text; // The tooltip reads it after the notification has returned.
    bool m_shown = false;
};
}
