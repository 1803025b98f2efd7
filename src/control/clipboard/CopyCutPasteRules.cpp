// When the selection can be copied, cut or pasted into.
#include "control/actions/FreeGridOperations.h"
#include "control/clipboard/CopyCutPasteManager.h"
#include "control/controller/DesignerController.h"
#include "control/window/DesignerWnd.h"
#include "resources/strings/Designer.h"
#include "support/util/ResourceStrings.h"

namespace QVCopyCutPaste
{
// Windows gives the same number for the same format name in all processes of a session, so
// designers in different processes recognise each other's blocks.
CCopyCutPasteManager::CCopyCutPasteManager(CDesignerWnd& designer)
    : m_designer(designer),
      m_format(RegisterClipboardFormatW(LoadModuleString(ThisModule(), IDS_CLIPBOARD_FORMAT).c_str()))
{
}

// Only free-grid cells are restricted: two cells that touch at a corner, for example, fill no
// rectangle and cannot be copied.
bool CCopyCutPasteManager::CanCopy() const
{
    const CSelectionList& selection = m_designer.Controller().Selection();
    return selection.Kind() != qvdssFreeGridCell || IsWholeCellRangeSelected(selection);
}

bool CCopyCutPasteManager::CanCut() const
{
    return CanCopy() && m_designer.HasOption(qvdoCanDeleteObject) && !m_designer.OnlyLayout() &&
           m_designer.Controller().Selection().AllowAll();
}

// CanPasteBlock comes last, so it is asked only after m_format was found on the clipboard.
bool CCopyCutPasteManager::CanPaste() const
{
    return !m_designer.OnlyLayout() && IsClipboardFormatAvailable(m_format) && CanPasteBlock();
}
}
