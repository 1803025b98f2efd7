// The base of the designer's dialogs: a Dialog whose texts come from the current resource module.
#pragma once

#include "platform/window/Dialog.h"

namespace ZERudov
{
class CQVDialog : public Dialog
{
public:
    // The caption (unless its id is 0) and the OK and Cancel buttons have their texts before OnInitDialog runs.
    explicit CQVDialog(int templateId, UINT captionId = 0) : Dialog(templateId), m_captionId(captionId) {}

protected:
    struct ItemLabel
    {
        int ItemId;
        UINT StringId;
    };

    void SetLabels(std::initializer_list<ItemLabel> labels) const;
    // For OnCancel: after a modification, asks whether to save it, to discard it or to go on editing.
    void CancelOrSave(bool modified);

private:
    void PrepareDialog() final;

    UINT m_captionId;
};
}
