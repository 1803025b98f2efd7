// A state knows how one kind of selection travels through the clipboard. It saves the selected objects into scratch
// objects of the engine, which serialises them; a paste reads such objects back and builds design objects from them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "model/report/DSReport.h"

namespace QVCopyCutPaste
{
class PastedNames;

using ScratchList = std::vector<EngineObject>;

// The operations stand in the order in which the manager calls them. A state keeps nothing between two of them.
class CCopyCutPasteStateBase
{
public:
    CCopyCutPasteStateBase(const CCopyCutPasteStateBase&) = delete;
    CCopyCutPasteStateBase& operator=(const CCopyCutPasteStateBase&) = delete;
    virtual ~CCopyCutPasteStateBase() = default;

    // Those of the selected objects that a copy takes; by default all of them.
    virtual ObjectList GetCopiedSelection() const { return Selection().Objects(); }
    virtual ScratchList StoreSelection() const;
    // Serialises the stored objects into the engine block.
    std::vector<std::byte> MarkSelection(const ScratchList& stored) const;
    // What a paste has to know before it can read the engine block.
    virtual std::vector<std::byte> GetDesignerBlock() const { return {}; }

    // Whether the present selection can take this state's objects.
    virtual bool CanPasteInto() const { return true; }
    // Asks before something is overwritten.
    virtual bool ConfirmPaste() const { return true; }
    // Reads the loaded engine block, and throws when it is damaged. By default it holds one object.
    virtual ScratchList ReadPastedObjects(std::span<const std::byte> designerBlock) const;
    // Records what the paste is going to change, other than the objects that it adds.
    virtual void RecordPasteUndo() const {}
    virtual void BuildPastedObjects(const ScratchList& pasted) const = 0;

protected:
    // `kind` is that of the scratch objects which the two readers below make, where a state uses them.
    CCopyCutPasteStateBase(CDesignerWnd& designer, ObjectKind kind = {}) : m_designer(designer), m_kind(kind) {}

    CDesignerWnd& Designer() const { return m_designer; }
    CDSReport& Report() const { return *m_designer.Report(); }
    CDesignerController& Controller() const { return m_designer.Controller(); }
    CDesignState& Design() const { return m_designer.Design(); }
    CSelectionList& Selection() const { return Design().Selection(); }
    CUndoHistory& History() const { return Design().History(); }
    const EngineReport& Serialiser() const { return Design().Serialiser(); }

    // The first selected object, or the one that it lies in, if that is of class T.
    template <typename T>
    T* SelectedOrOwner() const
    {
        CDSObject* const first = Selection().First();
        T* const itself = dynamic_cast<T*>(first);
        return itself ? itself : dynamic_cast<T*>(first->Parent());
    }

    // The next object of the loaded block, which has to be of that kind or control type.
    EngineObject ReadScratch(auto kind) const
    {
        const EngineObject scratch = Serialiser().Scratch(kind);
        scratch.Deserialize();
        return scratch;
    }
    // All the objects of the loaded block; there is at least one.
    ScratchList ReadUntilEnd() const;

    // Records an object that has just been added; one that cannot be recorded is taken out again.
    void RecordAdded(CDSObject& object) const;
    // Records an object that has just been added, and loads it.
    void BuildAdded(CDSObject& object, const EngineObject& scratch) const;

private:
    CDesignerWnd& m_designer;
    const ObjectKind m_kind;
};

// Saves the object, with its children, into a scratch object of its own.
EngineObject StoreObject(CDSObject& object);

// Loads an object that may already have been laid out. Its cells then wait for the next layout.
void LoadPasted(CDSObject& object, const EngineObject& scratch);

// Names the controls of a pasted band, group or detail grid, shows it and selects it.
void FinishPastedBand(CDSObject& band, PastedNames& names);

// Asks the question only if there is something to overwrite.
bool ConfirmOverwrite(bool occupied, UINT questionId);

// Makes these the selection, in this order.
void SelectOnly(const ObjectList& objects);
}
