// Undo, redo and delete, and the edit commands that go to an open editor before they go to the selection.
#include "designer/actions/Action.h"
#include "designer/clipboard/CopyCutPasteManager.h"
#include "designer/inspector/editors/ActiveTextEditor.h"
#include "designer/quickedit/QuickEditor.h"
#include "model/undo/ObjectEdits.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
namespace
{
// The edit field that takes the edit commands; none when no editor is open, and one without a handle for an editor
// that has no text to edit.
std::optional<EditRef> GetEditTarget()
{
    if (const EditRef edit = GetActiveTextEditor(); edit.Exists())
        return edit;
    if (const auto editor = GetOpenQuickEditor())
        return EditRef(editor->GetWindowHandle());
    return std::nullopt;
}

bool HasSelectedText(const EditRef& edit)
{
    return edit.Exists() && edit.Selection().Start != edit.Selection().End;
}

bool IsWritable(const EditRef& edit)
{
    return edit.Exists() && !(edit.Style() & ES_READONLY);
}

bool CanCut(const ActionContext& context)
{
    const auto edit = GetEditTarget();
    return edit ? HasSelectedText(*edit) && IsWritable(*edit) : context.Controller.Clipboard().CanCut();
}

bool CanCopy(const ActionContext& context)
{
    const auto edit = GetEditTarget();
    return edit ? HasSelectedText(*edit) : context.Controller.Clipboard().CanCopy();
}

bool CanPaste(const ActionContext& context)
{
    const auto edit = GetEditTarget();
    return edit ? IsWritable(*edit) : context.Controller.Clipboard().CanPaste();
}

template <UINT Message, void (CCopyCutPasteManager::*Command)()>
void Route(const ActionContext& context)
{
    if (const auto edit = GetEditTarget())
        edit->Send(Message);
    else
        (context.Controller.Clipboard().*Command)();
}

void RouteSelectAll(const ActionContext& context)
{
    if (const auto edit = GetEditTarget(); !edit)
    {
        SelectAll(context);
    }
    else if (edit->Exists())
    {
        edit->SelectAll();
        edit->ScrollToCaret();
    }
}

bool CanUndo(const ActionContext& context)
{
    return context.Controller.Design().History().CanUndo();
}

bool CanRedo(const ActionContext& context)
{
    return context.Controller.Design().History().CanRedo();
}

void Undo(const ActionContext& context)
{
    context.Controller.Design().History().Undo();
}

void Redo(const ActionContext& context)
{
    context.Controller.Design().History().Redo();
}

bool IsSelectionDeletable(const ActionContext& context)
{
    return context.Selection.AllowAll();
}

void DeleteObjects(const std::vector<ObjectRef<CDSObject>>& objects)
{
    // An object goes with its container, which may have come earlier in the list.
    for (const ObjectRef<CDSObject>& object : objects)
    {
        if (object)
            DeleteObject(*object);
    }
}

void DeleteSelection(const ActionContext& context)
{
    const ObjectList& selected = context.Selection.Objects();
    const std::vector<ObjectRef<CDSObject>> objects(selected.begin(), selected.end());
    const ObjectPathElement place = context.Selection.Primary()->GetPath().back();
    const ObjectRef<CDSObject> parent = context.Selection.Primary()->GetDeleteTarget()->Parent();

    const UndoGroup step(context.Controller.Design().History());
    // A deletion is whole or none: one that fails part of the way, or whose new selection cannot be made, is taken
    // back.
    const ScopeFail revert([&step] { step.Revert(); });
    context.Selection.SelectReport();
    DeleteObjects(objects);
    if (parent)
    {
        CDSObject* const successor = parent->GetChild(place);
        (successor ? *successor : *parent).Select();
    }
}

// clang-format off
constexpr Action kActions[] = {
    {qvdaEditUndo,      CanUndo,                                Undo},
    {qvdaEditRedo,      CanRedo,                                Redo},
    {qvdaEditCut,       CanCut,                                 Route<WM_CUT, &CCopyCutPasteManager::Cut>},
    {qvdaEditPaste,     CanPaste,                               Route<WM_PASTE, &CCopyCutPasteManager::Paste>},
    {qvdaEditCopy,      CanCopy,                                Route<WM_COPY, &CCopyCutPasteManager::Copy>},
    {qvdaEditDelete,    AllOf<MayDelete, IsSelectionDeletable>, DeleteSelection},
    {qvdaEditSelectAll, Always,                                 RouteSelectAll},
};
// clang-format on
}

std::span<const Action> GetEditActions()
{
    return kActions;
}
}
