// The toolbar in the detail grid's caption: it steps through the columns and opens the grid's dialogs.
#include "designer/layout/DetailGridToolbar.h"

#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/report/DSReport.h"
#include "platform/window/Controls.h"
#include "resources/icons/Icons.h"
#include "resources/strings/Toolbars.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
namespace
{
// Builds a toolbar from one table of entries and puts an edit control for the column number in the
// place of one of its separators. The stepping commands and the edit both end in
// SetCurrentDetailColumn, which changes the grid and then shows the number that the grid reports.
// The other commands run the designer action of their entry. Create has to come first, since the
// edit is a child of the toolbar and is placed by its buttons.
constexpr int kStripPadding = 1;
constexpr int kColumnDigits = 2;
constexpr int kPastLastColumn = 10000;

// The separators have commands of their own, so that UpdateButtons can hide them and the edit can
// find its place.
constexpr int kEditPlace = 0;
constexpr int kDataSeparator = 1;
constexpr int kCollectionsSeparator = 2;
constexpr DWORD kDataOptions = qvdoCanModifyDBSettings | qvdoCanAutoGenFields | qvdoCanAutoGenColumns;

struct Entry
{
    ToolbarButton Button;
    DWORD Options = 0; // It shows with any one of these, and always when there are none.
    std::optional<QVDesignerAction> Action;
};

// The order here is the order on the toolbar. The four stepping buttons have no action because
// OnCommand handles them itself. A separator carries the options of the buttons after it, so it
// disappears together with them.
constexpr Entry kEntries[] = {
    {{IDS_TIP_FIRST_COLUMN, IDB_FIRST_COLUMN}},
    {{IDS_TIP_PREVIOUS_COLUMN, IDB_PREVIOUS_COLUMN}},
    {{kEditPlace}},
    {{IDS_TIP_NEXT_COLUMN, IDB_NEXT_COLUMN}},
    {{IDS_TIP_LAST_COLUMN, IDB_LAST_COLUMN}},
    {{kDataSeparator}, kDataOptions},
    {{IDS_TIP_DATA_SOURCE, IDB_DATA_SOURCE}, qvdoCanModifyDBSettings, qvdaSetupDBQuery},
    {{IDS_TIP_GENERATE_FIELDS, IDB_GENERATE_FIELDS}, qvdoCanAutoGenFields, qvdaAutoGenField},
    {{IDS_TIP_GENERATE_COLUMNS, IDB_GENERATE_COLUMNS}, qvdoCanAutoGenColumns, qvdaAutoGenColumn},
    {{kCollectionsSeparator}, qvdoShowDTCollectionBtns},
    {{IDS_TIP_FIELDS, IDB_FIELDS}, qvdoShowDTCollectionBtns, qvdaReportFieldCollection},
    {{IDS_TIP_COLUMNS, IDB_COLUMNS}, qvdoShowDTCollectionBtns, qvdaReportColumnCollection},
    {{IDS_TIP_GROUPS, IDB_GROUPS}, qvdoShowDTCollectionBtns, qvdaReportGroupCollection},
    {{IDS_TIP_TITLE_LAYOUT, IDB_TITLE_LAYOUT}, qvdoShowDTCollectionBtns, qvdaReportColumnTitleLayout},
};
}

void DetailGridToolbar::Create(HWND parent)
{
    std::vector<ToolbarButton> buttons;
    for (const Entry& entry : kEntries)
        buttons.push_back(entry.Button);
    m_toolbar.Create(parent, buttons);
    CreateColumnEdit();
    UpdateButtons();
}

void DetailGridToolbar::CreateColumnEdit()
{
    // Room for one character more than the two digits, and for the sunken edge on both sides.
    const int width = (kColumnDigits + 1) * GetInterfaceCharWidth() + 2 * GetSystemMetrics(SM_CXEDGE);
    m_toolbar.SetSeparatorWidth(kEditPlace, width);
    // Read only after the separator has its width, since the edit takes its rectangle from it.
    const RECT place = Inflated(m_toolbar.ButtonRect(kEditPlace), 0, -ScaleToScreen(kStripPadding));
    const EditRef edit = CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_EDITW, L"0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER, place.left,
        place.top, RectWidth(place), RectHeight(place), m_toolbar, nullptr, ThisModule(), nullptr);
    edit.SetFont(GetInterfaceFont());
    edit.SetLimit(kColumnDigits);
    edit.Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    m_columnEdit.Attach(edit, [this](const Message& message) { return OnEditMessage(message); });
}

// The padding counts twice, above and below: with a padding of 1 pixel, a toolbar of 22 gives a
// strip of 24. Place and FillBackground rely on the same padding.
int DetailGridToolbar::StripHeight() const
{
    return RectHeight(m_toolbar.ClientRect()) + 2 * ScaleToScreen(kStripPadding);
}

void DetailGridToolbar::Place(POINT stripCorner, bool shown) const
{
    SetWindowPos(m_toolbar, nullptr, stripCorner.x, stripCorner.y + ScaleToScreen(kStripPadding), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void DetailGridToolbar::FillBackground(HDC dc) const
{
    // The whole height of the strip, so that a gradient meets that of the caption.
    if (m_toolbar.Exists() && m_toolbar.IsShown())
        FillHorzBarBackground(dc, Inflated(m_toolbar.Bounds(), 0, ScaleToScreen(kStripPadding)));
}

void DetailGridToolbar::UpdateButtons() const
{
    if (!m_toolbar.Exists())
        return;
    for (const Entry& entry : kEntries)
    {
        // One common bit is enough: the data separator stays while any of its three buttons is
        // shown.
        const bool shown = entry.Options == 0 || (m_designer.Settings().Options & entry.Options) != 0;
        m_toolbar.SetState(entry.Button.Command, shown ? TBSTATE_ENABLED : TBSTATE_HIDDEN);
    }
    m_toolbar.SizeToButtons();
}

CDSDetailGrid* DetailGridToolbar::Grid() const
{
    return m_designer.Report() ? DetailGridOf(*m_designer.Report()) : nullptr;
}

void DetailGridToolbar::ShowColumnNumber() const
{
    if (const CDSDetailGrid* const grid = Grid(); grid && m_columnEdit.Exists())
        m_columnEdit.SetText(std::to_wstring(grid->CurrentColumn()));
}

// Negative indexes become 0, so stepping back from column 0 stays there. The number is read back
// from the grid, not taken from the index, which may be kPastLastColumn.
void DetailGridToolbar::SetCurrentDetailColumn(int index) const
{
    const HostEventDeferral deferral(m_designer.Controller());
    if (CDSDetailGrid* const grid = Grid())
        grid->SetCurrentColumn(std::max(index, 0));
    ShowColumnNumber();
}

void DetailGridToolbar::OnCommand(int command)
{
    if (!Grid())
        return;
    switch (command)
    {
    case IDS_TIP_FIRST_COLUMN: return SetCurrentDetailColumn(0);
    case IDS_TIP_PREVIOUS_COLUMN: return SetCurrentDetailColumn(Grid()->CurrentColumn() - 1);
    case IDS_TIP_NEXT_COLUMN: return SetCurrentDetailColumn(Grid()->CurrentColumn() + 1);
    case IDS_TIP_LAST_COLUMN: return SetCurrentDetailColumn(kPastLastColumn);
    default: break;
    }

    const auto entry = std::ranges::find(kEntries, command, [](const Entry& each) { return each.Button.Command; });
    // Separators have no action, and an unknown command finds no entry; both do nothing.
    if (entry != std::end(kEntries) && entry->Action)
    {
        const DesignerLock lock(m_designer);
        m_designer.RunAction(*entry->Action);
    }
}

MessageResult DetailGridToolbar::OnEditMessage(const Message& message)
{
    const bool isReturn = message.WParam == VK_RETURN;
    // A dialog asks with the key in WParam. Without this answer it would take Return for its
    // default button.
    if (message.Id == WM_GETDLGCODE && isReturn)
        return DLGC_WANTALLKEYS;
    // A single-line edit would beep at the character.
    if (message.Id == WM_CHAR && isReturn)
        return 0;
    // The edit handles its loss of focus first, because the 0 returned below ends the message
    // here.
    if (message.Id == WM_KILLFOCUS)
        m_columnEdit.DefaultProc(message);
    else if (message.Id != WM_KEYDOWN || !isReturn)
        return {};
    ApplyColumnNumber();
    return 0;
}

void DetailGridToolbar::ApplyColumnNumber()
{
    // Return followed by a loss of focus applies the number once, as the first clears the flag.
    if (!m_columnEdit.Send(EM_GETMODIFY))
        return;
    // Cleared before the column changes, so that losing the focus meanwhile does not apply the
    // number again. Text that is no number reads as 0.
    m_columnEdit.Send(EM_SETMODIFY, FALSE);
    SetCurrentDetailColumn(_wtoi(m_columnEdit.Text().c_str()));
}
}
