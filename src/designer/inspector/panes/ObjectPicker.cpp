// Fills the object picker and keeps its selection in step.
#include "designer/inspector/panes/ObjectPicker.h"

#include "model/report/DSReport.h"
#include "resources/strings/Inspector.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"
#include "support/util/ResourceStrings.h"

namespace QVProperty
{
namespace
{
// Serves both ways of sizing the open list: the constructor asks for this many items by message,
// and Place reckons them into a height.
constexpr int kVisibleItems = 20;
}

ObjectPicker::ObjectPicker(HWND parent)
    : ComboBoxRef(CreateWindowExW(0, WC_COMBOBOXW, nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 0, 0, 0,
                                  parent, reinterpret_cast<HMENU>(kId), ThisModule(), nullptr))
{
    SetFont(GetInterfaceFont());
    // Heeded only by the themed combo box. Without visual styles the height from Place decides how
    // many items show.
    Send(CB_SETMINVISIBLE, kVisibleItems);
}

int ObjectPicker::Place(int top, int width) const
{
    // Without visual styles, the height that a combo box is given is that of its open list.
    const auto itemHeight = static_cast<int>(Send(CB_GETITEMHEIGHT));
    // With items 16 pixels high this asks for 22 * 16 = 352. The combo box keeps its own closed
    // height all the same, so the result is read back from the bounds.
    SetBounds(RectAt(0, top, width, (kVisibleItems + 2) * itemHeight));
    return RectHeight(Bounds());
}

void ObjectPicker::Update(CDSReport* report, const ObjectList& selection)
{
    if (InUse())
        return FillForUse(report, selection);
    // The item of the selected object alone, while the user is elsewhere.
    if (m_stale || !m_holdsAll)
        RefillObjectList(report, SelectedOnly{selection.size() == 1 ? selection.front() : nullptr});
    // A full list that is not stale is kept after the user leaves, and then only the selection
    // moves.
    SelectItemOf(selection);
}

void ObjectPicker::FillForUse(CDSReport* report, const ObjectList& selection)
{
    if (m_stale || !m_holdsAll)
        RefillObjectList(report, std::nullopt);
    SelectItemOf(selection);
}

bool ObjectPicker::InUse() const
{
    // The list can be open without the focus, so either one counts as use.
    return GetFocus() == Handle() || Send(CB_GETDROPPEDSTATE) != 0;
}

void ObjectPicker::SelectItemOf(const ObjectList& selection)
{
    const auto found = selection.size() == 1 ? m_indexes.find(selection.front()) : m_indexes.end();
    // The index map is keyed by address and may outlast an object. The reference in m_objects is
    // null by then, which turns the hit into no selection.
    const int index = found != m_indexes.end() && m_objects[found->second] ? found->second : kNone;
    if (index != Selection())
        Select(index);
}

CDSObject* ObjectPicker::ChosenObject() const
{
    // Item 0 pairs with the null entry that RefillObjectList puts first, so it answers null
    // without a case of its own.
    const int index = Selection();
    return index == kNone ? nullptr : m_objects[index].Get();
}

// Keeps one rule: the item at index i stands for m_objects[i]. For objects A and B the list is
// {null, A, B}, the null being the item for several objects. No `only` means all objects, while an
// `only` that holds null matches none and leaves item 0 alone.
void ObjectPicker::RefillObjectList(CDSReport* report, std::optional<SelectedOnly> only)
{
    ObjectList objects;
    if (report)
        report->AddToInspectorList(objects);
    m_stale = false;
    m_holdsAll = !only;

    Send(WM_SETREDRAW, FALSE);
    Clear();
    m_indexes.clear();
    m_objects.assign(1, nullptr);
    Add(LoadResString(IDS_SEVERAL_OBJECTS_SELECTED));
    for (CDSObject* object : objects)
    {
        if (!only || object == only->Object)
            AddObjectToList(*object);
    }
    Send(WM_SETREDRAW, TRUE);
    Invalidate();
}

// A section's own name already ends in its type.
void ObjectPicker::AddObjectToList(CDSObject& object)
{
    const std::wstring name = object.GetFullName();
    const std::wstring type = object.GetTypeDisplayName();
    const std::wstring suffix = L':' + type;
    const bool typed = name.empty() || name == type || name.ends_with(suffix);
    // Name "Text1" of type "Label" gives "Text1:Label". A name that is the type, or already ends
    // in ":Label", stays as it is, and an empty one gives way to the type.
    m_indexes[&object] = Add(name.empty() ? type : typed ? name : name + suffix);
    m_objects.emplace_back(&object);
}
}
