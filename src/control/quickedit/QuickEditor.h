// The editor that opens in place over a control or a cell. At most one exists in the process.
#pragma once

#include <memory>

#include "platform/Win32.h"

namespace QVDesign
{
class CBaseObjectQuickEditor
{
public:
    virtual ~CBaseObjectQuickEditor() = default;

    virtual void Copy() {}
    virtual void Cut() {}
    virtual void Paste() {}
    // The window that takes the edit commands, if any.
    virtual HWND GetWindowHandle() const { return nullptr; }
    // Destroys the editor's window, after storing a changed value if asked to.
    virtual void EndEdit(bool commit) = 0;
    virtual bool IsAlive() const = 0;
};

// Deletes the previous editor without ending it.
void RegisterQuickEditor(std::shared_ptr<CBaseObjectQuickEditor> editor);
// Null when no editor is open.
std::shared_ptr<CBaseObjectQuickEditor> GetOpenQuickEditor();
bool IsQuickEditorOpen();
// Stores the value of the open editor, if there is one, and deletes it.
void CloseQuickEditor();
}
