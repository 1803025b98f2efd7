// Keeps the one quick editor.
#include "control/quickedit/QuickEditor.h"

#include <utility>

namespace QVDesign
{
namespace
{
// Shared, because storing its value runs the host's handlers, which may close it or open another.
std::shared_ptr<CBaseObjectQuickEditor> g_editor;
}

void RegisterQuickEditor(std::shared_ptr<CBaseObjectQuickEditor> editor)
{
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
    if (const auto editor = std::exchange(g_editor, nullptr))
        editor->EndEdit(true);
}
}
