// The property page that a host's form designer shows for the control.
#pragma once

#include "platform/ole/PropertyPage.h"

namespace QVDesign
{
class CDesignerProps final : public PropertyPage
{
public:
    CDesignerProps();

private:
    PropertyPageTexts Texts() const override;
    void OnInitDialog() override;
    void OnApply() override;
    MessageResult OnMessage(const Message& message) override;
};
}
