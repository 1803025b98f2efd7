// The plain edit, the button edit, and what the button does for each kind.
#include "designer/inspector/editors/TextEditors.h"

#include "designer/dialogs/EditingDialogs.h"
#include "designer/inspector/property/CollectionDialog.h"
#include "model/core/DesignSite.h"
#include "model/properties/GroupProperties.h"
#include "platform/Handles.h"
#include "platform/window/Window.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"
#include "support/ui/CenterFontDialog.h"

namespace QVProperty
{
namespace
{
// Chooses and implements the text editor for a property: MakeTextEditor goes by the dynamic type
// and falls back to the plain field. Messages enter at OnMessage and reach the virtual
// OnFieldMessage, where a button edit looks after its button before the plain edit and then the
// shared OnEditorMessage get their turn. The button, Enter and a double click on the value all end
// in RunDialog, which calls the class's EditInDialog. That answers either an assignment, which
// RunDialog applies, or none, in which case RunDialog looks for a changed value itself.
constexpr int kLeftMargin = 2;
constexpr int kRightMargin = 1;
constexpr int kButtonStripWidth = 20;

class CPropertyEdit : public PropertyEditor, protected Window
{
public:
    CPropertyEdit(CPropertyBase& property, bool readOnly)
        : PropertyEditor(property), Window({.Name = L"QVPropertyEdit", .BasedOn = WC_EDITW}), m_readOnly(readOnly)
    {
    }

    EditRef Field() const override { return Handle(); }

protected:
    virtual MessageResult OnFieldMessage(const Message& message)
    {
        if (message.Id == WM_KEYDOWN && message.WParam == VK_RETURN)
        {
            CommitPropertyValue();
            return 0;
        }
        if (message.Id == WM_KILLFOCUS)
        {
            // The control handles the loss of focus first, because OnEditorLostFocus can close the
            // editor and destroy the window.
            DefaultProc(message);
            OnEditorLostFocus();
            return 0;
        }
        return OnEditorMessage(message);
    }

private:
    MessageResult OnMessage(const Message& message) final
    {
        // Keeps the object alive if the message closes the editor. The weak pointer is used
        // because a message may arrive when no shared pointer owns the object, as during its
        // destruction; shared_from_this would throw there, while lock just gives null.
        const auto self = weak_from_this().lock();
        return OnFieldMessage(message);
    }

    // Only a multi-line field has a formatting rectangle, and keeps the line breaks of a script.
    void CreateEditor(HWND grid, const ObjectList&) override
    {
        Create(grid, {}, nullptr, WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL | (m_readOnly ? ES_READONLY : 0));
        Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
             MAKELPARAM(ScaleToScreen(kLeftMargin), ScaleToScreen(kRightMargin)));
    }

    // A read-only field never counts as modified, so CommitPropertyValue stores nothing from it.
    bool IsEditorModified() const override { return !m_readOnly && Field().IsModified(); }

    const bool m_readOnly;
};

// The button is no window of its own but is painted into the field. This class therefore keeps the
// text out of the button's strip, follows the mouse over it and remembers in m_press what holds it
// down.
class CPropertyButtonEdit : public CPropertyEdit
{
public:
    using CPropertyEdit::CPropertyEdit;

    void OnValueDoubleClick() override { OnButtonClick(); }

private:
    // Called by RunDialog with at least one object, so an implementation may use front() without a
    // test.
    virtual Assignment EditInDialog(const ObjectList& objects) = 0;

    void OnButtonClick()
    {
        RunDialog([this](const ObjectList& objects) { return EditInDialog(objects); });
    }

    MessageResult OnFieldMessage(const Message& message) override
    {
        switch (message.Id)
        {
        case WM_SIZE:
        case WM_SETFONT: {
            // The control lays out its text anew for a new size or font, so its own handling comes
            // first and the rectangle is set afterwards.
            DefaultProc(message);
            const RECT text{ScaleToScreen(kLeftMargin), 0, ClientRect().right - ScaleToScreen(kButtonStripWidth),
                            ClientRect().bottom};
            return Send(EM_SETRECT, 0, &text);
        }
        case WM_PAINT:
            // The control paints the whole field, so the button is drawn over it afterwards,
            // through a DC of its own because the control's painting has ended by then.
            DefaultProc(message);
            DrawButton();
            return 0;
        case WM_SETCURSOR:
            if (!Contains(GetDropButtonRect(), CursorPosition()))
                return {};
            SetCursor(LoadCursorW(nullptr, IDC_ARROW));
            return TRUE;
        case WM_LBUTTONDOWN:
        // The second of two quick clicks arrives as a double click and must press the button as
        // well.
        case WM_LBUTTONDBLCLK: return OnButtonDown(message.Point());
        case WM_LBUTTONUP: return OnButtonUp(message.Point());
        case WM_CAPTURECHANGED:
        // Losing the capture or the focus cancels the press without a click. The message still
        // goes on, since a loss of focus also ends the edit.
        case WM_KILLFOCUS: SetPressed(Press::None); break;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (message.WParam == VK_RETURN)
                return OnEnterKey(message.Id == WM_KEYDOWN);
            break;
        }
        return CPropertyEdit::OnFieldMessage(message);
    }

    MessageResult OnButtonDown(POINT point)
    {
        if (!Contains(GetDropButtonRect(), point))
            return {};
        Focus();
        // With the capture, the release arrives here even when the mouse has left the button.
        SetCapture(Handle());
        SetPressed(Press::Mouse);
        return 0;
    }

    MessageResult OnButtonUp(POINT point)
    {
        if (m_press != Press::Mouse)
            return {};
        SetPressed(Press::None);
        ReleaseCapture();
        // Moving off the button before letting go cancels the click.
        if (Contains(GetDropButtonRect(), point))
            OnButtonClick();
        return 0;
    }

    // The release of an Enter that closed a dialog also arrives here, and must do nothing.
    LRESULT OnEnterKey(bool down)
    {
        // Read before SetPressed changes m_press. Pressing Enter sets Press::Enter and its repeats
        // change nothing; the release finds it set and acts once.
        const bool released = !down && m_press == Press::Enter;
        SetPressed(down ? Press::Enter : Press::None);
        // Typed text is stored first, so that the dialog starts from it. If it is refused, no
        // dialog opens.
        if (released && CommitPropertyValue())
            OnButtonClick();
        return 0;
    }

    // Mouse and Enter are kept apart so that the release of one does not complete a press of the
    // other.
    enum class Press
    {
        None,
        Mouse,
        Enter,
    };

    void SetPressed(Press press)
    {
        if (std::exchange(m_press, press) != press)
            DrawButton();
    }

    RECT GetDropButtonRect() const
    {
        const RECT client = ClientRect();
        // Unscaled, a client width of 200 puts the button from 181 to 199, while the text
        // rectangle ends at 180, so the two never overlap.
        return {client.right - ScaleToScreen(kButtonStripWidth) + 1, client.top, client.right - 1, client.bottom};
    }

    void DrawButton() const
    {
        const ClientDC dc(Handle());
        const SaveDCScope state(dc);
        RECT button = GetDropButtonRect();
        DrawFrameControl(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH | (m_press == Press::None ? 0 : DFCS_PUSHED));
        SelectObject(dc, GetInterfaceFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, L"...", -1, &button, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }

    Press m_press = Press::None;
};

// A dialog gets a copy of the held value, because inspectors reload the descriptor while it is open.
std::optional<std::wstring> EditValue(const CCommandStringProperty& property, const ObjectList& objects)
{
    // Without an Edit function the answer is none, and the button changes nothing.
    return property.Edit ? property.Edit(objects, std::wstring(property.Value)) : std::nullopt;
}

std::optional<LogFont> EditValue(const CFontProperty& property, const ObjectList&)
{
    LogFont font = property.Value;
    CCenterFontDialog dialog(font, CF_SCREENFONTS | CF_EFFECTS | CF_SCALABLEONLY);
    return dialog.DoModal() == IDOK ? std::optional(font) : std::nullopt;
}

std::optional<EnginePicture> EditValue(const CPictureProperty& property, const ObjectList& objects)
{
    return EditPictureInDialog(objects.front()->Designer(), EnginePicture(property.Value));
}

std::optional<std::wstring> EditValue(const CRichTextProperty& property, const ObjectList& objects)
{
    return EditRichTextInDialog(objects.front()->Report(), std::wstring(property.Value));
}

// For a kind whose dialog answers a new value.
template <typename Kind>
class ValueDialogEdit final : public CPropertyButtonEdit
{
public:
    // Only a command string can also be typed. The other kinds show a read-only text and change
    // through their dialog.
    explicit ValueDialogEdit(Kind& property)
        : CPropertyButtonEdit(property, !std::is_same_v<Kind, CCommandStringProperty>), m_kind(property)
    {
    }

private:
    Assignment EditInDialog(const ObjectList& objects) override
    {
        const auto value = EditValue(m_kind, objects);
        // The value is copied into the function, because that runs later, in Apply, when the local
        // is gone. Until then the descriptor keeps its old value.
        return value ? [this, value] { m_kind.Value = *value; } : Assignment();
    }

    Kind& m_kind;
};

using CCommandStringPropertyEditor = ValueDialogEdit<CCommandStringProperty>;
using CFontPropertyEdit = ValueDialogEdit<CFontProperty>;
using CPicturePropertyEdit = ValueDialogEdit<CPictureProperty>;
using CRichTextPropertyEdit = ValueDialogEdit<CRichTextProperty>;

class CCollectionPropertyEdit final : public CPropertyButtonEdit
{
public:
    explicit CCollectionPropertyEdit(CCollectionProperty& property) : CPropertyButtonEdit(property, true) {}

private:
    Assignment EditInDialog(const ObjectList& objects) override
    {
        // Only the first of the selected objects is edited. The cast holds because the constructor
        // accepts no other kind of property.
        EditCollectionInDialog(static_cast<CCollectionProperty&>(Property()), *objects.front());
        return {};
    }
};

class CCustomPropertyEdit final : public CPropertyButtonEdit
{
public:
    explicit CCustomPropertyEdit(CCustomProperty& property) : CPropertyButtonEdit(property, true) {}

private:
    Assignment EditInDialog(const ObjectList& objects) override
    {
        static_cast<CCustomProperty&>(Property()).Edit(*objects.front());
        return {};
    }
};
}

std::shared_ptr<PropertyEditor> MakeTextEditor(CPropertyBase& property)
{
    // The first match wins, so a kind derived from another one listed here has to be tested before
    // it.
    if (auto* const kind = dynamic_cast<CCommandStringProperty*>(&property))
        return std::make_shared<CCommandStringPropertyEditor>(*kind);
    if (auto* const kind = dynamic_cast<CFontProperty*>(&property))
        return std::make_shared<CFontPropertyEdit>(*kind);
    if (auto* const kind = dynamic_cast<CPictureProperty*>(&property))
        return std::make_shared<CPicturePropertyEdit>(*kind);
    if (auto* const kind = dynamic_cast<CRichTextProperty*>(&property))
        return std::make_shared<CRichTextPropertyEdit>(*kind);
    if (auto* const kind = dynamic_cast<CCollectionProperty*>(&property))
        return std::make_shared<CCollectionPropertyEdit>(*kind);
    if (auto* const kind = dynamic_cast<CCustomProperty*>(&property))
        return std::make_shared<CCustomPropertyEdit>(*kind);
    // Group properties get the plain field too, but read-only.
    return std::make_shared<CPropertyEdit>(property, dynamic_cast<CNormalGroupProperty*>(&property) != nullptr);
}
}
