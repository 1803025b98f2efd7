// The sample host's window: the designer control, a title that names the template, and no changes lost on closing.
#pragma once

#include <string>

#include "platform/ole/ControlContainer.h"

namespace QVSample
{
inline constexpr const wchar_t* kTitle = L"报表设计器";

class HostWindow : public QVPlatform::ControlContainer
{
public:
    // Creates the window with the designer in it, hidden.
    void Open(const RECT& bounds);
    // Has the designer show the template; throws with the engine's reason when it cannot be read.
    void OpenTemplate(const std::wstring& path) const;

    // "orders.qvf - 报表设计器", with a mark in front while the design has changes that are not saved.
    std::wstring TitleText() const;

protected:
    QVPlatform::MessageResult OnMessage(const QVPlatform::Message& message) override;

private:
    bool IsDirty() const;
    std::wstring TemplatePath() const;
    // Asks about unsaved changes. False when the window must stay.
    bool MayClose() const;
    // Saves as the designer's toolbar does: the design is posted into the report, which writes the file.
    bool SaveTemplate() const;
    void UpdateTitle() const;
};
}
