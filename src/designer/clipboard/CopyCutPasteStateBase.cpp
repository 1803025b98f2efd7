// What the clipboard states have in common.
#include "designer/clipboard/CopyCutPasteStateBase.h"

#include "designer/clipboard/PastedNames.h"
#include "model/cells/DSCellRoot.h"
#include "model/undo/ObjectMementos.h"
#include "platform/ScopeExit.h"
#include "support/util/MessageBoxes.h"

namespace QVCopyCutPaste
{
namespace
{
// A cell that kept its old size would take the pasted one for a change, and move its anchored controls.
void UnplaceCells(CDSObject& object)
{
    if (auto* const cell = dynamic_cast<CDSCellRoot*>(&object))
        cell->SetCellRect({}, false);
    else
        object.ForEachChild(UnplaceCells);
}
}

ScratchList CCopyCutPasteStateBase::StoreSelection() const
{
    ScratchList stored;
    for (CDSObject* object : GetCopiedSelection())
        stored.push_back(StoreObject(*object));
    return stored;
}

std::vector<std::byte> CCopyCutPasteStateBase::MarkSelection(const ScratchList& stored) const
{
    Serialiser().BeginSerialize();
    for (const EngineObject& scratch : stored)
        scratch.Serialize();
    return Serialiser().EndSerialize();
}

ScratchList CCopyCutPasteStateBase::ReadPastedObjects(std::span<const std::byte>) const
{
    return {ReadScratch(m_kind)};
}

ScratchList CCopyCutPasteStateBase::ReadUntilEnd() const
{
    ScratchList pasted;
    do
        pasted.push_back(ReadScratch(m_kind));
    while (!Serialiser().IsAtEnd());
    return pasted;
}

void CCopyCutPasteStateBase::RecordAdded(CDSObject& object) const
{
    // Without its record the object could not be taken back with the rest of the paste.
    const ScopeFail unrecorded([&object] { RemoveObject(object); });
    History().Push<CAddObjectMemento>(object);
}

// The record comes first, so that an object which fails to load can be undone too.
void CCopyCutPasteStateBase::BuildAdded(CDSObject& object, const EngineObject& scratch) const
{
    RecordAdded(object);
    LoadPasted(object, scratch);
}

EngineObject StoreObject(CDSObject& object)
{
    const EngineObject scratch = object.GetEngineObject();
    object.SaveToEngine(scratch, true);
    return scratch;
}

void LoadPasted(CDSObject& object, const EngineObject& scratch)
{
    UnplaceCells(object);
    object.AttachEngineObject(scratch, true);
}

void FinishPastedBand(CDSObject& band, PastedNames& names)
{
    names.RenamePastedControls(band);
    band.Report().ClearBandWindows();
    band.Report().RebuildBandWindows();
    band.Select();
}

bool ConfirmOverwrite(bool occupied, UINT questionId)
{
    return !occupied || ConfirmOkCancelById(questionId) != IDCANCEL;
}

void SelectOnly(const ObjectList& objects)
{
    if (objects.empty())
        return;
    const SelectionUpdate update(objects.front()->Selection());
    for (CDSObject* object : objects)
        object->Select(object != objects.front());
}
}
