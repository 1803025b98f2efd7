// The editor that opens in place over a control or a cell. At most one exists in the process.
#pragma once

#include <memory>

#include "model/core/DSObject.h"
#include "platform/window/Window.h"

namespace QVDesign
{
class CDesignerWnd;
// Shared, because storing its value runs the host's handlers, which may close it or open another.
class CBaseObjectQuickEditor : public std::enable_shared_from_this<CBaseObjectQuickEditor>
{
public:
    explicit CBaseObjectQuickEditor(CDSObject& object);
    virtual ~CBaseObjectQuickEditor() = default;

    // Creates the editor's window over a rectangle of a band window, and gives it the focus.
    virtual void Start(HWND band, const RECT& rect) = 0;
    // Destroys the window, after storing a changed value if asked to. Only the first call does anything.
    void EndEdit(bool commit);
    bool IsAlive() { return !m_ended && EditorWindow().Exists(); }
    // The edit field that takes the designer's edit commands, if there is one.
    virtual HWND GetWindowHandle() const { return nullptr; }
    CDesignerWnd& Designer() const { return m_designer; }

protected:
    // Null once the object is gone; never while the editor starts or commits.
    CDSObject* Object() const { return m_object.Get(); }
    // Ends the editor for Enter and Escape. False for any other key.
    bool EndOnKey(WPARAM key);

    virtual Window& EditorWindow() = 0;
    virtual void CommitIfChanged() = 0;

private:
    CDesignerWnd& m_designer;
    ObjectRef<CDSObject> m_object;
    bool m_ended = false;
};

// Opens the editor of a static box, a memo box, a field box or a plain cell. Other objects have none.
void CreateQuickEditor(CDSObject& object);
// Closes the previous editor.
void RegisterQuickEditor(std::shared_ptr<CBaseObjectQuickEditor> editor);

// Null when no editor is open.
std::shared_ptr<CBaseObjectQuickEditor> GetOpenQuickEditor();
bool IsQuickEditorOpen();
// Stores the value of the open editor, if there is one, and deletes it.
void CloseQuickEditor();
// Deletes the editor without storing its value, if it belongs to this designer.
void DiscardQuickEditor(const CDesignerWnd& designer);
}
