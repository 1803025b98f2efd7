// When the selection can be copied, cut or pasted into, and the order in which a state is asked to do it.
#include "designer/clipboard/CopyCutPasteManager.h"

#include <new>

#include "designer/actions/FreeGridOperations.h"
#include "designer/clipboard/ClipboardBlock.h"
#include "designer/clipboard/CopyCutPasteStates.h"
#include "designer/toolbar/DesignerToolbarWnd.h"
#include "platform/ScopeExit.h"
#include "platform/com/HResult.h"
#include "resources/strings/Designer.h"
#include "support/util/QVException.h"
#include "support/util/ResourceStrings.h"

namespace QVCopyCutPaste
{
// Judges whether the selection can be copied, cut or pasted into, and carries each operation out
// through a state object chosen by a number for the kind. A copy takes that number from the
// selection and writes it to the clipboard with the stored objects; a paste takes it back from
// there, whatever is selected by then. A cut is a copy followed by a delete of what was copied.
// The clipboard format is registered by name, so processes that register the same name share its
// number.
CCopyCutPasteManager::CCopyCutPasteManager(CDesignerWnd& designer)
    : m_designer(designer),
      m_format(RegisterClipboardFormatW(LoadModuleString(ThisModule(), IDS_CLIPBOARD_FORMAT).c_str()))
{
}

// Makes a new state on each call, so nothing carries over from one operation to the next. The
// number may come from the clipboard, so callers have to allow for null. Several kinds can share a
// state: a column and its two cells are all copied as the column.
std::unique_ptr<CCopyCutPasteStateBase> CCopyCutPasteManager::GetState(std::uint32_t kind) const
{
    switch (kind)
    {
    case qvdssReport: return std::make_unique<CStateCCPReport>(m_designer);
    case qvdssPageHeader: return std::make_unique<CStateCCPPageHeader>(m_designer);
    case qvdssPageFooter: return std::make_unique<CStateCCPPageFooter>(m_designer);
    case qvdssReportHeader: return std::make_unique<CStateCCPReportHeader>(m_designer);
    case qvdssReportFooter: return std::make_unique<CStateCCPReportFooter>(m_designer);
    case qvdssControl: return std::make_unique<CStateCCPControl>(m_designer);
    case qvdssDetailGrid:
    case qvdssColumnContent:
    case qvdssColumnTitle: return std::make_unique<CStateCCPDetailGrid>(m_designer);
    case qvdssColumn:
    case qvdssColumnContentCell:
    case qvdssColumnTitleCell: return std::make_unique<CStateCCPColumn>(m_designer);
    case qvdssGroup:
    case qvdssGroupHeader:
    case qvdssGroupFooter: return std::make_unique<CStateCCPGroup>(m_designer);
    case qvdssRecordset: return std::make_unique<CStateCCPRecordset>(m_designer);
    case qvdssField: return std::make_unique<CStateCCPField>(m_designer);
    case qvdssParameter: return std::make_unique<CStateCCPParameter>(m_designer);
    case qvdssCrossTab: return std::make_unique<CStateCCPCrossTab>(m_designer);
    case qvdssChartAxis: return std::make_unique<CStateCCPChartAxis>(m_designer);
    case qvdssChartSeries: return std::make_unique<CStateCCPChartSeries>(m_designer);
    case qvdssFreeGridColumn: return std::make_unique<CStateCCPFreeGridColumn>(m_designer);
    case qvdssFreeGridRow: return std::make_unique<CStateCCPFreeGridRow>(m_designer);
    case qvdssFreeGridCell: return std::make_unique<CStateCCPFreeGridCell>(m_designer);
    default: return nullptr;
    }
}

bool CCopyCutPasteManager::CanCopy() const
{
    const CSelectionList& selection = m_designer.Design().Selection();
    // Cells of a free grid travel as a rectangle, so a selection of them has to fill one.
    return selection.Kind() != qvdssFreeGridCell || IsWholeCellRangeSelected(selection);
}

bool CCopyCutPasteManager::CanCut() const
{
    return CanCopy() && m_designer.Settings().HasOption(qvdoCanDeleteObject) && !m_designer.Settings().OnlyLayout &&
           m_designer.Design().Selection().AllowAll();
}

bool CCopyCutPasteManager::CanPaste() const
{
    const std::optional<std::uint32_t> kind = PeekClipboardKind(m_format);
    return kind && CanTake(GetState(*kind).get());
}

bool CCopyCutPasteManager::CanTake(const CCopyCutPasteStateBase* state) const
{
    // The order matters: some states use the first selected object without testing it, so an empty
    // selection must be ruled out before CanPasteInto runs.
    return state && !m_designer.Settings().OnlyLayout && !m_designer.Design().Selection().IsEmpty() &&
           state->CanPasteInto();
}

ObjectList CCopyCutPasteManager::CopySelection()
{
    const std::uint32_t kind = m_designer.Design().Selection().Kind();
    const auto state = GetState(kind);
    const ObjectList copied = state && CanCopy() ? state->GetCopiedSelection() : ObjectList();
    if (copied.empty())
        return {};
    // A list that is not empty proves that there is a state, so it needs no further test here.
    const ClipboardReportBlock block{kind, state->GetDesignerBlock(), state->MarkSelection(state->StoreSelection())};
    const bool written = WriteClipboardBlock(m_designer, m_format, block);
    // Otherwise the paste button would stay as it is until the selection changes.
    if (CDesignerToolbarWnd* const toolbar = m_designer.Toolbar())
        toolbar->RefreshButtons();
    return written ? copied : ObjectList();
}

void CCopyCutPasteManager::Cut()
{
    CDesignerController& controller = m_designer.Controller();
    const HostEventDeferral deferral(controller);
    const ObjectList copied = CanCut() ? CopySelection() : ObjectList();
    if (copied.empty())
        return;
    // A state may copy less than was selected; columns, for one, leave out group title cells. The
    // delete works on the selection, which is therefore narrowed first to what was copied.
    if (copied != controller.Design().Selection().Objects())
        SelectOnly(copied);
    controller.DoAction(qvdaEditDelete);
}

void CCopyCutPasteManager::Paste()
{
    const std::optional<ClipboardReportBlock> block = ReadClipboardBlock(m_format);
    const auto state = block ? GetState(block->Kind) : nullptr;
    // The host runs while the question is open, and may change anything.
    if (!CanTake(state.get()) || !state->ConfirmPaste() || !CanTake(state.get()))
        return;

    const UndoGroup step(m_designer.Design().History());
    // Half of a paste would look like a whole one: memory that runs out takes back what has been built, and says so.
    const ScopeFail revert([&step] { step.Revert(); });
    try
    {
        // The whole block is read before anything is recorded or built, so one that fails here
        // leaves the design unchanged. The load scope ends with the lambda, while the scratch
        // objects live on.
        const ScratchList pasted = [&] {
            const LoadScope load(m_designer.Design().Serialiser(), block->EngineBlock);
            return state->ReadPastedObjects(block->DesignerBlock);
        }();
        state->RecordPasteUndo();
        state->BuildPastedObjects(pasted);
    }
    catch (const std::bad_alloc&)
    {
        // Only an exception that leaves the method sets off the revert above, so this one is
        // passed on.
        throw;
    }
    catch (const CChangeDeclined&)
    {
        // The user said no, before anything was pasted or once what was pasted had been taken back.
        step.Discard();
    }
    catch (const HResultError& error)
    {
        // Memory can also run out inside a call that reports a result code. Any other code ends
        // the paste quietly and keeps what was built.
        if (error.Code() == E_OUTOFMEMORY)
            throw;
    }
    catch (const std::exception&)
    {
        // What a damaged block has built so far stays, and can be undone.
    }
}
}
