// Gives a dialog its texts in the current language.
#include "support/ui/QVDialog.h"

#include "resources/strings/Common.h"
#include "resources/strings/Data.h"
#include "support/util/MessageBoxes.h"
#include "support/util/ResourceStrings.h"

namespace ZERudov
{
void CQVDialog::SetLabels(std::initializer_list<ItemLabel> labels) const
{
    for (const auto& [itemId, stringId] : labels)
        SetDlgItemResText(Handle(), itemId, stringId);
}

void CQVDialog::CancelOrSave(bool modified)
{
    const int answer = modified ? AskYesNoCancelById(IDS_ASK_SAVE_CHANGES) : IDNO;
    if (answer == IDYES)
        OnOk();
    else if (answer == IDNO)
        End(IDCANCEL);
}

void CQVDialog::PrepareDialog()
{
    if (m_captionId != 0)
        SetWindowResText(Handle(), m_captionId);
    SetLabels({{IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}});
}
}
