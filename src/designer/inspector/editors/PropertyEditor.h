// What all editors of a grid row share: the commit with its refusal path, and the running of a kind's dialog.
#pragma once

#include <memory>

#include "designer/inspector/property/PropertyCommit.h"
#include "platform/window/Controls.h"
#include "platform/window/Message.h"

namespace QVProperty
{
class CPropertyGrid;

// The grid can close an editor at any moment, also during that editor's own commit or dialog. The object is shared
// so that it outlives both; a closed one has neither window nor grid.
class PropertyEditor : public std::enable_shared_from_this<PropertyEditor>
{
public:
    PropertyEditor(const PropertyEditor&) = delete;
    PropertyEditor& operator=(const PropertyEditor&) = delete;
    virtual ~PropertyEditor() = default;

    CPropertyBase& Property() const { return m_property; }
    virtual EditRef Field() const = 0;
    // Whether the window is the editor or a part of it.
    virtual bool Owns(HWND window) const { return window && window == Field(); }

    // Creates the window, hidden. The descriptor holds the value of the objects.
    void Open(CPropertyGrid& grid, const ObjectList& objects);
    void Close();
    bool IsOpen() const { return m_grid != nullptr; }
    // True during a commit or a dialog, whose changes of focus must not start another commit.
    bool IsBusy() const { return m_busy; }

    // Stores what the user has entered, if anything. False when it was refused: the user has then either come back
    // to the text or given it up, which closes the editor.
    bool CommitPropertyValue();
    // Shows the descriptor's value, unless the user has entered another.
    void OnValuesReloaded();
    virtual void OnValueDoubleClick() {}

protected:
    // What a dialog gives back: a function that puts its result into the descriptor, or none.
    using Assignment = std::function<void()>;

    explicit PropertyEditor(CPropertyBase& property) : m_property(property) {}

    virtual void CreateEditor(HWND grid, const ObjectList& objects) = 0;
    virtual void ShowValueInEditor();
    // Throws for a text that stands for no value.
    virtual void ReadValueFromEditor() { m_property.SetValueFromText(Field().Text()); }
    virtual bool IsEditorModified() const { return Field().IsModified(); }
    virtual void SetEditorModified(bool modified) { Field().Send(EM_SETMODIFY, modified); }

    bool AsNativeUI() const;
    void ShowIfUniform();
    void ShowText(const std::wstring& text) const;
    // Selects the whole text, with its beginning in view.
    static void SelectShowingStart(const EditRef& field);

    // Runs a dialog on the objects that are selected now, and applies its result to those same objects. When it
    // starts, the descriptor holds their value.
    void RunDialog(const std::function<Assignment(const ObjectList&)>& dialog);

    // The messages that mean the same in every editor.
    MessageResult OnEditorMessage(const Message& message);
    void OnEditorLostFocus();

private:
    bool Apply(const ObjectRefs& objects, const Assignment& assign);
    void OnRefused(const std::wstring& message);
    void ReloadGrid() const;

    CPropertyBase& m_property;
    CPropertyGrid* m_grid = nullptr;
    DesignSite* m_designer = nullptr;
    bool m_busy = false;
};

// Opens the editor that belongs to the property's kind.
std::shared_ptr<PropertyEditor> OpenEditor(CPropertyBase& property, CPropertyGrid& grid, const ObjectList& objects);
}
