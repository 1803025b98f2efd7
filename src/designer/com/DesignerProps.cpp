// The page's check boxes, and the settings that they stand for.
#include "designer/com/DesignerProps.h"

#include <span>

#include "model/core/DesignerSettings.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "resources/dialogs/Designer.h"
#include "resources/strings/Designer.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Ties a check box to its caption and, where it stands for one bit of a mask, to that bit. Bit
// stays 0 for a box that has no mask behind it.
struct Box
{
    int Id;
    UINT TextId;
    DWORD Bit = 0;
};

// This table supplies captions and nothing else. The boxes are handled by id, so a new row also
// needs its own code in ShowSettings and StoreSettings.
constexpr Box kSwitchBoxes[] = {
    {IDC_PROPS_NATIVE_UI, IDS_PROPS_NATIVE_UI},
    {IDC_PROPS_FORM_UI, IDS_PROPS_FORM_UI},
    {IDC_PROPS_SHOW_MENU_BAR, IDS_PROPS_SHOW_MENU_BAR},
    {IDC_PROPS_ONLY_LAYOUT, IDS_PROPS_ONLY_LAYOUT},
    {IDC_PROPS_LAYOUT_ON_RIGHT, IDS_PROPS_LAYOUT_ON_RIGHT},
};

// Drives the captions, the display and the storing alike: a row added here takes part in
// get_Options and put_Options with no further code.
constexpr Box kOptionBoxes[] = {
    {IDC_PROPS_SHOW_TOOLBAR, IDS_PROPS_SHOW_TOOLBAR, qvdoShowToolbar},
    {IDC_PROPS_SHOW_INSPECTOR, IDS_PROPS_SHOW_INSPECTOR, qvdoShowInspector},
    {IDC_PROPS_SHOW_EXPLORER, IDS_PROPS_SHOW_EXPLORER, qvdoShowExplorer},
    {IDC_PROPS_SHOW_RULERS, IDS_PROPS_SHOW_RULERS, qvdoShowRuler},
    {IDC_PROPS_SHOW_SECTION_LINES, IDS_PROPS_SHOW_SECTION_LINES, qvdoShowSectionLine},
    {IDC_PROPS_SHOW_MARGIN_LINES, IDS_PROPS_SHOW_MARGIN_LINES, qvdoShowMarginLine},
    {IDC_PROPS_SHOW_DETAIL_GRID_TOOLBAR, IDS_PROPS_SHOW_DETAIL_GRID_TOOLBAR, qvdoShowDetailGridToolbar},
    {IDC_PROPS_SHOW_COLUMN_RULER, IDS_PROPS_SHOW_COLUMN_RULER, qvdoShowDetailGridColumnRuler},
    {IDC_PROPS_CAN_RESIZE_SECTIONS, IDS_PROPS_CAN_RESIZE_SECTIONS, qvdoCanResizeSection},
    {IDC_PROPS_CAN_RESIZE_MARGINS, IDS_PROPS_CAN_RESIZE_MARGINS, qvdoCanChangeMargin},
    {IDC_PROPS_CAN_DELETE, IDS_PROPS_CAN_DELETE, qvdoCanDeleteObject},
    {IDC_PROPS_CAN_CHANGE_DATA_SOURCE, IDS_PROPS_CAN_CHANGE_DATA_SOURCE, qvdoCanModifyDBSettings},
    {IDC_PROPS_CAN_POPUP_MENU, IDS_PROPS_CAN_POPUP_MENU, qvdoCanPopupMenu},
};

// Works like kOptionBoxes, but on the mask of the Published property.
constexpr Box kCategoryBoxes[] = {
    {IDC_PROPS_PUBLISH_DESIGN, IDS_PROPS_PUBLISH_DESIGN, qvpcDesign},
    {IDC_PROPS_PUBLISH_APPEARANCE, IDS_PROPS_PUBLISH_APPEARANCE, qvpcAppearance},
    {IDC_PROPS_PUBLISH_LAYOUT, IDS_PROPS_PUBLISH_LAYOUT, qvpcLayout},
    {IDC_PROPS_PUBLISH_DATA, IDS_PROPS_PUBLISH_DATA, qvpcData},
    {IDC_PROPS_PUBLISH_ACTION, IDS_PROPS_PUBLISH_ACTION, qvpcAction},
    {IDC_PROPS_PUBLISH_SCRIPT, IDS_PROPS_PUBLISH_SCRIPT, qvpcScript},
    {IDC_PROPS_PUBLISH_MISC, IDS_PROPS_PUBLISH_MISC, qvpcMisc},
};

// T is deduced from the getter's out parameter, so a getter that takes a ULONG* yields a ULONG. A
// failed call throws, and the caller never sees the value that was not filled in.
template <typename T>
T Read(IQVDesigner& designer, HRESULT (STDMETHODCALLTYPE IQVDesigner::*getter)(T*))
{
    T value{};
    ThrowIfFailed((designer.*getter)(&value));
    return value;
}

void ShowBits(const Dialog& page, std::span<const Box> boxes, DWORD bits)
{
    for (const Box& box : boxes)
        page.SetChecked(box.Id, (bits & box.Bit) != 0);
}

// A bit without a box is set.
DWORD ReadBits(const Dialog& page, std::span<const Box> boxes)
{
    // Starts from all bits and then lets each box set or clear its own. With boxes for bits 1 and
    // 4 and only the second checked, the result has every bit set except 1.
    DWORD bits = kAllBits;
    for (const Box& box : boxes)
        bits = WithBits(bits, box.Bit, page.IsChecked(box.Id));
    return bits;
}

void ShowSettings(const Dialog& page, IQVDesigner& designer)
{
    const DWORD options = Read(designer, &IQVDesigner::get_Options);
    page.SetChecked(IDC_PROPS_ONLY_LAYOUT, Read(designer, &IQVDesigner::get_OnlyLayout));
    page.SetChecked(IDC_PROPS_NATIVE_UI, Read(designer, &IQVDesigner::get_AsNativeUI));
    page.SetChecked(IDC_PROPS_FORM_UI, Read(designer, &IQVDesigner::get_AsFormUI));
    page.SetChecked(IDC_PROPS_SHOW_MENU_BAR, (options & qvdoShowToolbar) != 0);
    page.SetChecked(IDC_PROPS_LAYOUT_ON_RIGHT, Read(designer, &IQVDesigner::get_WindowLayout) == qvdwlLayoutAtRight);
    ShowBits(page, kOptionBoxes, options);
    ShowBits(page, kCategoryBoxes, Read(designer, &IQVDesigner::get_Published));
}

void StoreSettings(const Dialog& page, IQVDesigner& designer)
{
    // A failing put throws at once, so the settings written before it stay changed and those after
    // it are not reached.
    ThrowIfFailed(designer.put_AsNativeUI(ToVariantBool(page.IsChecked(IDC_PROPS_NATIVE_UI))));
    ThrowIfFailed(designer.put_AsFormUI(ToVariantBool(page.IsChecked(IDC_PROPS_FORM_UI))));
    ThrowIfFailed(designer.put_OnlyLayout(ToVariantBool(page.IsChecked(IDC_PROPS_ONLY_LAYOUT))));
    ThrowIfFailed(designer.put_Options(ReadBits(page, kOptionBoxes)));
    ThrowIfFailed(designer.put_Published(ReadBits(page, kCategoryBoxes)));
    // The box is a choice of two layouts, so unchecking it writes the left one explicitly.
    ThrowIfFailed(
        designer.put_WindowLayout(page.IsChecked(IDC_PROPS_LAYOUT_ON_RIGHT) ? qvdwlLayoutAtRight : qvdwlLayoutAtLeft));
}
}

CDesignerProps::CDesignerProps() : PropertyPage(IDD_DESIGNER_PROPS) {}

PropertyPageTexts CDesignerProps::Texts() const
{
    return {LoadResString(IDS_PROPS_TITLE), LoadResString(IDS_PROPS_HELP_FILE), LoadResString(IDS_PROPS_DOC_STRING)};
}

void CDesignerProps::OnInitDialog()
{
    // The captions come from the string resources and are set before any object is asked for, so
    // the page has its texts even if no designer is found.
    for (const auto boxes : std::initializer_list<std::span<const Box>>{kSwitchBoxes, kOptionBoxes, kCategoryBoxes})
    {
        for (const Box& box : boxes)
            SetDlgItemResText(Handle(), box.Id, box.TextId);
    }
    // With several objects selected, the boxes show the settings of the first one.
    if (const auto designer = TryQuery<IQVDesigner>(Objects().empty() ? nullptr : Objects().front().Get()))
        ShowSettings(*this, *designer.Get());
    // Comes last, so that the page opens as unchanged, whatever filling in the boxes may have
    // marked.
    SetDirty(false);
}

void CDesignerProps::OnApply()
{
    // A control's notices reach the host, which may replace the page's objects.
    for (const auto& object : std::vector(Objects()))
    {
        // The same settings go to every object that is a designer, so one that differed from the
        // first is brought into line with it. Other objects are skipped.
        if (const auto designer = TryQuery<IQVDesigner>(object.Get()))
            StoreSettings(*this, *designer.Get());
    }
}

// Besides the clicks, this watches for changes of the window's extended style and adds
// WS_EX_CONTROLPARENT to the new value in place. Windows applies the edited value, and with that
// style the Tab key can move from the host's dialog into the boxes on the page. The cast to int is
// needed because GWL_EXSTYLE is negative while WParam is unsigned.
MessageResult CDesignerProps::OnMessage(const Message& message)
{
    // A click counts if its id belongs to an item of this page. It marks the page as changed even
    // when a second click has put the box back.
    if (message.Id == WM_COMMAND && message.CommandCode() == BN_CLICKED && Item(message.CommandId()))
        SetDirty(true);
    else if (message.Id == WM_STYLECHANGING && static_cast<int>(message.WParam) == GWL_EXSTYLE)
        message.As<STYLESTRUCT>().styleNew |= WS_EX_CONTROLPARENT;
    return {};
}
}
