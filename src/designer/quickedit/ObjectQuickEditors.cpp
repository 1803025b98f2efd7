// Which object gets which quick editor, and where each finds and stores its value.
#include "controls/text/DSFieldBox.h"
#include "controls/text/DSMemoBox.h"
#include "controls/text/DSStaticBox.h"
#include "designer/bands/BandWindowView.h"
#include "designer/quickedit/FieldQuickEditor.h"
#include "designer/quickedit/TextQuickEditor.h"
#include "designer/window/DesignerWnd.h"
#include "grids/columns/DSColumnCell.h"
#include "grids/detail/DetailGridCommands.h"
#include "grids/free/DSFreeGridCell.h"
#include "model/bands/DSSectionBase.h"

namespace QVDesign
{
namespace
{
// `Read`, `Store` and `OpenDialog` are members of the object, or functions that take it.
template <typename T, auto Read, auto Store, auto OpenDialog>
class TextEditorOf final : public CTextAttacheeQuickEditor
{
public:
    using CTextAttacheeQuickEditor::CTextAttacheeQuickEditor;

private:
    // The cast is unchecked. It relies on MakeEditor pairing each class id with its type, and on
    // the object still being there.
    T& Edited() const { return static_cast<T&>(*Object()); }
    std::wstring GetObjectText() const override { return std::invoke(Read, Edited()); }
    // Store is called directly, so it has to be a function that takes the object. Read and
    // OpenDialog go through std::invoke and may be member pointers as well.
    void CommitText(const std::wstring& text) override { Store(Edited(), text); }
    void OpenObjectEditor() override { std::invoke(OpenDialog, Edited()); }
};

// Needs no Read parameter, because both edited types offer GetDataField.
template <typename T, auto Store>
class FieldEditorOf final : public CFieldAttacheeQuickEditor
{
public:
    using CFieldAttacheeQuickEditor::CFieldAttacheeQuickEditor;

private:
    T& Edited() const { return static_cast<T&>(*Object()); }
    std::wstring GetObjectField() const override { return Edited().GetDataField(); }
    void CommitField(const std::wstring& name) override { Store(Edited(), name); }
};

using CStaticBoxQuickEditor =
    TextEditorOf<CDSStaticBox, &CDSStaticBox::Text, SetStaticBoxText, &CDSControl::EditContentOnDoubleClick>;
using CMemoBoxQuickEditor =
    TextEditorOf<CDSMemoBox, &CDSMemoBox::Text, SetMemoBoxText, &CDSControl::EditContentOnDoubleClick>;
using CTitleCellQuickEditor = TextEditorOf<CDSColumnTitleCell, &CDSColumnTitleCell::GetText, SetTitleCellText,
                                           &CDSColumnTitleCell::OpenTextDialog>;
using CFreeGridCellQuickEditor =
    TextEditorOf<CDSFreeGridCell, &CDSFreeGridCell::GetCellText, SetFreeGridCellText, &CDSFreeGridCell::OpenTextDialog>;
using CFieldBoxQuickEditor = FieldEditorOf<CDSFieldBox, SetFieldBoxDataField>;
using CContentCellQuickEditor = FieldEditorOf<CDSColumnContentCell, SetContentCellDataField>;

// The class id decides the type that the editor later casts to, so a new case must name the
// matching editor. The result has to be shared, since EndEdit calls shared_from_this. Null means
// that the object has no quick editor.
std::shared_ptr<CBaseObjectQuickEditor> MakeEditor(CDSObject& object)
{
    switch (object.GetClassId())
    {
    case ClassId::StaticBox: return std::make_shared<CStaticBoxQuickEditor>(object);
    case ClassId::MemoBox: return std::make_shared<CMemoBoxQuickEditor>(object);
    case ClassId::FieldBox: return std::make_shared<CFieldBoxQuickEditor>(object);
    case ClassId::ColumnTitleCell: return std::make_shared<CTitleCellQuickEditor>(object);
    case ClassId::ColumnContentCell: return std::make_shared<CContentCellQuickEditor>(object);
    case ClassId::FreeGridCell: return std::make_shared<CFreeGridCellQuickEditor>(object);
    default: return nullptr;
    }
}

// The cell only serves to find the band window. For a control it is the cell that holds it, for a
// plain cell it is the object itself.
void StartEditor(CDSObject& object, const CDSCellRoot& cell, const RECT& rect)
{
    // An editor in a collapsed band would take the keys unseen.
    const WindowRef band = BandWindowOf(cell.GetOwnerSection());
    // No editor is even made while the band is hidden.
    if (const auto editor = band.IsShown() ? MakeEditor(object) : nullptr)
    {
        // Registering comes first, because it ends and commits the previous editor before this one
        // reads its value and takes the focus.
        RegisterQuickEditor(editor);
        editor->Start(band, rect);
    }
}
}

// Both branches pass a rectangle at the current zoom: a cell from 10 to 60 becomes 20 to 120 at
// 200 %. A cell with FreeCell set gets no editor.
void CreateQuickEditor(CDSObject& object)
{
    if (const auto* const control = dynamic_cast<CDSControl*>(&object))
        StartEditor(object, control->Cell(), control->GetZoomedRect());
    else if (const auto* const cell = dynamic_cast<CDSCellRoot*>(&object); cell && !cell->FreeCell)
        StartEditor(object, *cell, object.Designer().Settings().Zoomed(cell->CellRect()));
}
}
