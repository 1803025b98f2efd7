// The lists of Booleans, enumerations, colours, texts and objects.
#include "designer/inspector/editors/ComboEditors.h"

#include <array>

#include "designer/inspector/editors/ColorSwatch.h"
#include "designer/inspector/editors/ObjectMultiSelectDialog.h"
#include "designer/inspector/property/PropertyGrid.h"
#include "model/properties/PropertyKinds.h"
#include "resources/strings/Inspector.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"
#include "support/ui/QVComboBox.h"
#include "support/util/ResourceStrings.h"
#include "support/vocabulary/ColorNames.h"

namespace QVProperty
{
namespace
{
// The item that opens a dialog, in the lists that have one.
constexpr int kCommandItem = 0;

// A choice in the list commits at once; the arrow keys only step.
class CPropertyComboBox : public PropertyEditor, protected CQVComboBox
{
public:
    EditRef Field() const override { return Handle(); }

    // The list and the window around it belong to the editor as well as the field, so a focus that
    // moves there has not left it.
    bool Owns(HWND window) const override
    {
        return window && (window == Handle() || window == List() || window == List().Parent());
    }

protected:
    CPropertyComboBox(CPropertyBase& property, UINT options) : PropertyEditor(property), m_options(options) {}

    virtual void FillList(const ObjectList& objects) = 0;
    // Editors whose first item is a command override this to run the command instead of committing
    // its caption.
    virtual void OnItemChosen(int /*index*/) { CommitChoice(); }
    virtual int FirstSteppedItem() const { return 0; }

    void CommitChoice()
    {
        MarkChosen();
        CommitPropertyValue();
    }

    void ShowValueInEditor() override
    {
        const std::wstring text = Property().GetValueText(AsNativeUI());
        ShowItem(FindStringExact(text), text);
    }

    // The text is set after the selection and apart from it, so the field can show a value that is
    // not in the list, or a text that differs from the item's.
    void ShowItem(int index, const std::wstring& text)
    {
        SetCurSel(index);
        SetText(text);
        SelectShowingStart(Edit());
    }

    // Takes the text of the command item out of the field again.
    void DiscardChoice()
    {
        // The editor can have been closed by the time a choice is discarded.
        if (!IsOpen())
            return;
        ShowItem(kNone, {});
        SetEditorModified(false);
        ShowIfUniform();
    }

    // A change has two sources: m_chosen stands for an item picked or stepped to, the flag of the
    // edit field for typing.
    bool IsEditorModified() const override { return m_chosen || Edit().IsModified(); }

    // Setting marks only the choice, while clearing resets both sources.
    void SetEditorModified(bool modified) override
    {
        m_chosen = modified;
        if (!modified)
            PropertyEditor::SetEditorModified(false);
    }

    MessageResult OnMessage(const Message& message) override
    {
        // Handling a message can commit and close the editor; this reference keeps the object
        // alive until the method returns. Locking the weak pointer gives null when no shared
        // pointer owns the object, where shared_from_this would throw.
        const auto self = weak_from_this().lock();
        // The arrow keys are taken before the other handlers see them, so that they step through
        // the items without committing.
        if (message.Id == WM_KEYDOWN && (message.WParam == VK_UP || message.WParam == VK_DOWN))
        {
            StepSelection(message.WParam == VK_UP);
            return 0;
        }
        if (const MessageResult result = OnEditorMessage(message))
            return result;
        return CQVComboBox::OnMessage(message);
    }

private:
    // The window must exist before FillList, which adds the items to it.
    void CreateEditor(HWND grid, const ObjectList& objects) final
    {
        Create(grid, m_options);
        FillList(objects);
    }

    // The typed flag is cleared so that a choice replaces text typed before it: the colour editor
    // reads the text while that flag is set, and the item otherwise. The qualified call goes past
    // the overrides, which would clear m_chosen again.
    void MarkChosen()
    {
        m_chosen = true;
        PropertyEditor::SetEditorModified(false);
    }

    // Steps without wrapping at either end. Where item 0 is a command, the first stepped item is
    // 1: up from 1 gives 0 and does nothing, while down from 0 gives 1.
    void StepSelection(bool up)
    {
        const int current = GetCurSel();
        const int next = up ? current - 1 : std::max(current + 1, FirstSteppedItem());
        if (next < FirstSteppedItem() || next >= List().Count())
            return;
        ShowItem(next, List().ItemText(next));
        MarkChosen();
    }

    void OnLoseFocus() final { OnEditorLostFocus(); }

    void OnReturnKey() final
    {
        if (!(m_options & kComboReadOnly))
            CommitPropertyValue();
    }

    void OnSelChanged() final
    {
        // Closing the list and committing can both end the editor, so the object is held here and
        // IsOpen is asked before the choice is acted on.
        const auto self = shared_from_this();
        // Read before the list is closed, so that the choice does not depend on what closing does
        // to the selection.
        const int index = GetCurSel();
        // The open list is the active window, and would become the owner of any dialog.
        if (IsDroppedDown())
            ToggleDropDown();
        if (IsOpen())
            OnItemChosen(index);
    }

    const UINT m_options;
    // Set by a pick or a step, and cleared through SetEditorModified(false).
    bool m_chosen = false;
};

// A list of all the values that there are, each with its value as the item's data.
template <typename Kind>
class ChoiceEditor : public CPropertyComboBox
{
public:
    explicit ChoiceEditor(Kind& property) : CPropertyComboBox(property, kComboReadOnly), m_kind(property) {}

    void OnValueDoubleClick() override { SelectNext(); }

private:
    void FillList(const ObjectList&) override
    {
        // Booleans have no table of entries, so their two values are written out. In both branches
        // the item's data is the value itself, which ShowValueInEditor searches for and
        // ReadValueFromEditor casts back.
        if constexpr (std::is_same_v<Kind, CBooleanProperty>)
        {
            for (const bool value : {true, false})
                AddString(Kind::TextOf(value, AsNativeUI()), value);
        }
        else
        {
            for (const EnumTextEntry& entry : m_kind.Entries)
                AddString(Kind::TextOf(entry, AsNativeUI()), entry.Value);
        }
    }

    void ShowValueInEditor() override
    {
        const int index = List().FindData(m_kind.Value);
        ShowItem(index, List().ItemText(index));
    }

    void ReadValueFromEditor() override
    {
        m_kind.Value = static_cast<typename Kind::ValueType>(List().ItemData(GetCurSel()));
    }

    // Coming back to the item shown is no change: with item 2 shown, stepping to 3 and back to 2
    // leaves m_chosen set, but the index equals m_shownIndex. Without a selection there is no item
    // data to read, so that is no change either.
    bool IsEditorModified() const override
    {
        return CPropertyComboBox::IsEditorModified() && GetCurSel() != m_shownIndex && GetCurSel() != kNone;
    }

    // The index is noted whenever the modified state is cleared, so the item must be selected
    // before that, as DiscardChoice does. MarkChosen calls the base class directly and so leaves
    // m_shownIndex alone; otherwise each step would make its own item the unchanged one.
    void SetEditorModified(bool modified) override
    {
        CPropertyComboBox::SetEditorModified(modified);
        if (!modified)
            m_shownIndex = GetCurSel();
    }

    Kind& m_kind;
    int m_shownIndex = kNone;
};

using CBooleanPropertyEditor = ChoiceEditor<CBooleanProperty>;
using CEnumPropertyEditor = ChoiceEditor<CEnumProperty>;

// Each item carries its colour as data. The command item carries the property's present colour, so
// painting the field needs no special case for a value that is not in the list.
class CColorPropertyEditor final : public CPropertyComboBox
{
public:
    explicit CColorPropertyEditor(CColorProperty& property)
        : CPropertyComboBox(property, kComboOwnerDrawn | kComboFirstItemRepeats), m_color(property)
    {
    }

    void OnValueDoubleClick() override { ChooseCustomColor(); }

private:
    static constexpr int kItemPadding = 2;
    static constexpr int kTextGap = 2;

    void FillList(const ObjectList&) override
    {
        constexpr BYTE kCubeLevels[] = {255, 204, 153, 102, 51, 0};
        AddString(LoadResString(IDS_CHOICE_CUSTOM_COLOR), m_color.Value);
        // A name whose colour resolves to something else stands for a system colour, and is left
        // out of the list.
        EnumColorNames([this](COLORREF color, const wchar_t* name) {
            if (ResolveSystemColor(color) == color)
                AddString(name, color);
        });
        // Six levels for each of three channels give 216 colours, from white down to black. Those
        // that have a name are skipped, so that they do not appear a second time by their numbers.
        for (const BYTE red : kCubeLevels)
        {
            for (const BYTE green : kCubeLevels)
            {
                for (const BYTE blue : kCubeLevels)
                {
                    if (const COLORREF color = RGB(red, green, blue); !ColorToName(color))
                        AddString(FormatRgbText(color), color);
                }
            }
        }

        // The items are drawn by OnDrawListItem with a swatch in front, so the list is widened by
        // the swatch's right edge. A text line of 16 gives items 18 high, a swatch 27 wide and an
        // edge at 29.
        const int itemHeight = MeasureLine(GetInterfaceFont(), L"ABC").cy + kItemPadding;
        List().Send(LB_SETITEMHEIGHT, 0, itemHeight);
        WidenList(SwatchRect(RectAt(0, 0, 0, itemHeight)).right);
    }

    // The search starts behind the command item, whose data may be this very colour from an
    // earlier call. A colour that is not listed, such as a system colour, falls back to the
    // command item.
    int GetListIndex() const
    {
        for (int index = kCommandItem + 1; index < List().Count(); ++index)
        {
            if (ItemColor(index) == m_color.Value)
                return index;
        }
        return kCommandItem;
    }

    COLORREF ItemColor(int index) const { return static_cast<COLORREF>(List().ItemData(index)); }

    void ShowValueInEditor() override
    {
        const int index = GetListIndex();
        // Renewed at each showing, because OnMessage paints the swatch from the data of the
        // selected item.
        List().SetItemData(kCommandItem, m_color.Value);
        // At the command item the colour's own text is shown, not the caption that opens the
        // dialog.
        ShowItem(index, index == kCommandItem ? ColorToText(m_color.Value) : List().ItemText(index));
        // The swatch lies outside the text area, so new text alone need not repaint it.
        Invalidate();
    }

    void ReadValueFromEditor() override
    {
        // Typed text goes before the selected item. MarkChosen clears the typed flag, so whichever
        // came last, typing or choosing, decides.
        if (Edit().IsModified())
            m_color.SetValueFromText(Text());
        else if (const int index = GetCurSel(); index != kNone)
            m_color.Value = ItemColor(index);
    }

    void OnItemChosen(int index) override
    {
        if (index != kCommandItem)
            return CommitChoice();
        // The list has already put the command's caption into the field; it is taken out before
        // the dialog opens.
        DiscardChoice();
        ChooseCustomColor();
    }

    void ChooseCustomColor()
    {
        // The dialog only returns an assignment for RunDialog to carry out, and an empty one when
        // the user cancels. The chosen colour is captured by value, because the request is gone
        // once this function returns.
        RunDialog([this](const ObjectList&) -> Assignment {
            // Static, so the user's custom colours last from one dialog to the next while the
            // program runs.
            static std::array<COLORREF, 16> customColors{};
            CHOOSECOLORW request{.lStructSize = sizeof request,
                                 .hwndOwner = GetActiveWindow(),
                                 .rgbResult = ResolveSystemColor(m_color.Value),
                                 .lpCustColors = customColors.data(),
                                 .Flags = CC_FULLOPEN | CC_RGBINIT};
            if (!ChooseColorW(&request))
                return {};
            return [this, chosen = request.rgbResult] { m_color.Value = chosen; };
        });
    }

    void OnDrawListItem(const DRAWITEMSTRUCT& item) override
    {
        const SaveDCScope state(item.hDC);
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        // One pixel is left free above and below, so that the swatches of neighbouring items do
        // not touch.
        DrawColorItem(item.hDC, Inflated(item.rcItem, 0, -1), static_cast<COLORREF>(item.itemData),
                      {.Selected = selected, .CustomColorItem = item.itemID == kCommandItem});
        if (item.itemState & ODS_FOCUS)
            DrawFocusRect(item.hDC, &item.rcItem);
    }

    MessageResult OnMessage(const Message& message) override
    {
        // The base class may close the editor while it handles the message, and this object is
        // still used afterwards.
        const auto self = weak_from_this().lock();
        // The base class goes first: its painting would cover the swatch, and on a new size or
        // font the edit control resets the text area that is set below.
        const MessageResult result = CPropertyComboBox::OnMessage(message);
        if (message.Id != WM_PAINT && message.Id != WM_SIZE && message.Id != WM_SETFONT)
            return result;

        const RECT client = ClientRect();
        const RECT swatch = SwatchRect(Inflated(client, 0, -1));
        // The text keeps clear of the swatch at the left and of the buttons at the right.
        const RECT text{swatch.right + kTextGap, 0, client.right - ButtonStripWidth(), client.bottom};
        if (message.Id != WM_PAINT)
            Send(EM_SETRECT, 0, &text);
        else if (const int index = List().Selection(); index != kNone)
            DrawSwatch(ClientDC(Handle()), swatch, ItemColor(index));
        return result;
    }

    CColorProperty& m_color;
};

class CListStringPropertyEditor : public CPropertyComboBox
{
public:
    explicit CListStringPropertyEditor(CListStringProperty& property)
        : CPropertyComboBox(property, property.Sorted ? kComboSorted : 0), m_list(property)
    {
    }

private:
    void FillList(const ObjectList& objects) override
    {
        // The callback is optional; without it the list stays empty and the value can still be
        // typed.
        if (!m_list.FillList)
            return;
        for (const std::wstring& item : m_list.FillList(objects))
            AddString(item);
    }

    CListStringProperty& m_list;
};

// The first item is a command, and stays in front of the rest whatever the names are and however they are ordered.
class CListStringExPropertyEditor final : public CPropertyComboBox
{
public:
    explicit CListStringExPropertyEditor(CListStringExProperty& property)
        : CPropertyComboBox(property, property.Sorted ? kComboSorted : 0), m_list(property)
    {
    }

private:
    int FirstSteppedItem() const override { return kCommandItem + 1; }

    void FillList(const ObjectList& objects) override
    {
        const std::vector<std::wstring> items =
            m_list.FillList ? m_list.FillList(objects) : std::vector<std::wstring>();
        // Without any item there is no command to insert, and subspan(1) requires at least one
        // element.
        if (items.empty())
            return;
        for (const std::wstring& item : std::span(items).subspan(1))
            AddString(item);
        // Inserted last and by position, which a sorted list box does not reorder, while added
        // items are sorted in. From the command, B and A, a sorted list becomes the command, A, B.
        List().Insert(kCommandItem, items.front());
    }

    // The callback decides between three outcomes. Handled with a text, that text becomes the
    // value; handled without one, the field goes back to what it was; not handled, the item is
    // committed like any other.
    void OnItemChosen(int index) override
    {
        ListChoice choice;
        if (m_list.OnSelect)
        {
            RunDialog([&](const ObjectList& objects) -> Assignment {
                choice = m_list.OnSelect(objects, index, std::wstring(m_list.Value));
                if (!choice.Handled || !choice.Text)
                    return {};
                // This captures by reference, unlike the other editors: choice lives outside the
                // call because it is also read after it, and the assignment must run before
                // OnItemChosen returns.
                return [&] { m_list.Value = *choice.Text; };
            });
        }
        if (choice.Handled && !choice.Text)
            DiscardChoice();
        else if (!choice.Handled && IsOpen())
        {
            // Shown again before the commit, since the callback may have changed the field.
            ShowItem(index, List().ItemText(index));
            CommitChoice();
        }
    }

    CListStringExProperty& m_list;
};

// The value is a text of object names. An item behind the command stands for a single object,
// while the command opens a dialog for several.
class CMultiObjRelPropertyEditor final : public CPropertyComboBox
{
public:
    explicit CMultiObjRelPropertyEditor(CMultiObjRelProperty& property)
        : CPropertyComboBox(property, 0), m_relation(property)
    {
    }

    void OnValueDoubleClick() override { ChooseObjects(); }

private:
    int FirstSteppedItem() const override { return kCommandItem + 1; }

    ObjectList Candidates(const ObjectList& objects) const
    {
        return m_relation.Candidates ? m_relation.Candidates(objects) : ObjectList();
    }

    void FillList(const ObjectList& objects) override
    {
        ObjectList candidates = Candidates(objects);
        // Sorted here and not by the list, so that the command added next stays at index 0.
        std::ranges::sort(candidates, {}, &CDSObject::Name);
        AddString(LoadResString(IDS_CHOICE_SEVERAL));
        for (const CDSObject* candidate : candidates)
            AddString(candidate->Name);
    }

    void OnItemChosen(int index) override
    {
        if (index != kCommandItem)
            return CommitChoice();
        DiscardChoice();
        ChooseObjects();
    }

    void ChooseObjects()
    {
        RunDialog([this](const ObjectList& objects) -> Assignment {
            // The candidates are worked out anew for the objects that RunDialog passes in. No
            // result from the dialog becomes an empty assignment and leaves the value alone.
            const auto names = ChooseObjectsInDialog(Candidates(objects), m_relation.Value);
            return names ? [this, names] { m_relation.Value = *names; } : Assignment();
        });
    }

    CMultiObjRelProperty& m_relation;
};
}

// The editor keeps a reference to the property, not a copy, so the property must outlive it.
std::shared_ptr<PropertyEditor> MakeComboEditor(CPropertyBase& property)
{
    if (auto* const kind = dynamic_cast<CBooleanProperty*>(&property))
        return std::make_shared<CBooleanPropertyEditor>(*kind);
    if (auto* const kind = dynamic_cast<CEnumProperty*>(&property))
        return std::make_shared<CEnumPropertyEditor>(*kind);
    if (auto* const kind = dynamic_cast<CColorProperty*>(&property))
        return std::make_shared<CColorPropertyEditor>(*kind);
    // Asked before CListStringProperty, because a cast to a base class also succeeds for what
    // derives from it; the more special kind has to come first.
    if (auto* const kind = dynamic_cast<CListStringExProperty*>(&property))
        return std::make_shared<CListStringExPropertyEditor>(*kind);
    if (auto* const kind = dynamic_cast<CListStringProperty*>(&property))
        return std::make_shared<CListStringPropertyEditor>(*kind);
    if (auto* const kind = dynamic_cast<CMultiObjRelProperty*>(&property))
        return std::make_shared<CMultiObjRelPropertyEditor>(*kind);
    return nullptr;
}
}
