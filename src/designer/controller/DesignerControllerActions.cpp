// Finding an action in the table, asking the host and running it.
#include "designer/actions/Action.h"
#include "designer/quickedit/QuickEditor.h"
#include "support/util/QVException.h"

namespace QVDesign
{
namespace
{
const Action* FindAction(QVDesignerAction code)
{
    for (const auto family :
         {GetEditActions(), GetReportActions(), GetArrangeActions(), GetFormatActions(), GetFreeGridActions()})
    {
        if (const auto found = std::ranges::find(family, code, &Action::Code); found != family.end())
            return &*found;
    }
    return nullptr;
}

// These go to an open editor, so they must not close it.
bool IsRoutedToEditors(QVDesignerAction action)
{
    return action == qvdaEditCut || action == qvdaEditPaste || action == qvdaEditCopy || action == qvdaEditSelectAll;
}
}

bool CDesignerController::HasSelection() const
{
    return m_owner.Report() && !m_design.Selection().IsEmpty();
}

bool CDesignerController::IsActionEnabled(QVDesignerAction action) const
{
    const Action* const row = FindAction(action);
    return row && HasSelection() && row->IsEnabled(ActionContext(m_owner));
}

void CDesignerController::DoAction(QVDesignerAction action)
{
    if (!IsActionEnabled(action))
        return;
    const DesignerLock lock(m_owner);
    if (!IsRoutedToEditors(action))
    {
        // A refused value that the user goes back to edit stops the action, and the editor keeps what was typed.
        if (!m_owner.CommitPendingEdit())
            return;
        CloseQuickEditor();
    }

    // The commits and the host's handler can change the selection, or the whole tree.
    if (!m_owner.RaiseBeforeDoAction(action) || !IsActionEnabled(action))
        return;
    const HostEventDeferral deferral(*this);
    ReleaseMouse();
    try
    {
        FindAction(action)->Run(ActionContext(m_owner));
    }
    catch (const CChangeDeclined&)
    {
        // The user said no when asked, and the design is as it was.
    }
}
}
