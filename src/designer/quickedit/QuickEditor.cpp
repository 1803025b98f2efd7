// Keeps the one quick editor, and ends it.
#include "designer/quickedit/QuickEditor.h"

#include <utility>

#include "designer/controller/DesignerController.h"
#include "designer/layout/BandContainerWnd.h"
#include "designer/window/DesignerWnd.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
namespace
{
// The slot for the process's one quick editor. An editor that ends by itself stays in it until it
// is replaced or closed, so being open is judged by IsAlive and not by the pointer.
std::shared_ptr<CBaseObjectQuickEditor> g_editor;
}

CBaseObjectQuickEditor::CBaseObjectQuickEditor(CDSObject& object)
    : m_designer(DesignerWindowOf(object)), m_object(&object)
{
}

void CBaseObjectQuickEditor::EndEdit(bool commit)
{
    if (!IsAlive())
        return;
    // Set before anything else, because moving the focus or destroying the window can call EndEdit
    // again.
    m_ended = true;
    // Keeps the editor alive if a commit empties the slot.
    const auto self = shared_from_this();
    const HostEventDeferral deferral(m_designer.Controller());
    // Declared after the deferral, so the window is destroyed before the deferral ends.
    const ScopeExit close([this] {
        // A focus that the user has moved elsewhere stays there.
        if (EditorWindow().ContainsFocus())
            m_designer.BandContainer().Focus();
        EditorWindow().Destroy();
        if (m_object)
            m_object->Invalidate();
    });
    if (commit && m_object)
        CommitIfChanged();
}

bool CBaseObjectQuickEditor::EndOnKey(WPARAM key)
{
    if (key != VK_RETURN && key != VK_ESCAPE)
        return false;
    EndEdit(key == VK_RETURN);
    return true;
}

void RegisterQuickEditor(std::shared_ptr<CBaseObjectQuickEditor> editor)
{
    CloseQuickEditor();
    g_editor = std::move(editor);
}

std::shared_ptr<CBaseObjectQuickEditor> GetOpenQuickEditor()
{
    return IsQuickEditorOpen() ? g_editor : nullptr;
}

bool IsQuickEditorOpen()
{
    return g_editor && g_editor->IsAlive();
}

void CloseQuickEditor()
{
    // The slot is emptied first, so an editor registered during the commit stays in it.
    if (const auto editor = std::exchange(g_editor, nullptr))
        editor->EndEdit(true);
}

void DiscardQuickEditor(const CDesignerWnd& designer)
{
    if (g_editor && &g_editor->Designer() == &designer)
        std::exchange(g_editor, nullptr)->EndEdit(false);
}
}
