// The memo box and its flow.
#include "controls/text/DSMemoBox.h"

#include "model/cells/DSCellRoot.h"
#include "model/controls/ContentEditing.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "resources/strings/Messages.h"
#include "resources/strings/TypeNames.h"
#include "support/util/Conversions.h"
#include "support/util/QVException.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
// Holds a text and a link to the memo box of the same cell where that text flows on. The link is
// exchanged as a name, so a load parks the name until a box of the cell answers to it. The end of
// the box's own load and the loading of its siblings both try to resolve it.
CDSMemoBox::CDSMemoBox(CDSCellRoot& cell)
    : CDSTextBox(cell, QVControlType::MemoBox), CObjectAttacher(static_cast<CDSObject&>(*this))
{
}

ObjectType CDSMemoBox::GetType() const
{
    return {ClassId::MemoBox, ControlKindOf(QVControlType::MemoBox).Name, IDS_TYPE_MEMO_BOX};
}

CDSMemoBox* CDSMemoBox::FindSibling(std::wstring_view name) const
{
    return name.empty() ? nullptr : dynamic_cast<CDSMemoBox*>(Cell().FindControlByName(name));
}

void CDSMemoBox::SetFlowTo(std::wstring_view name)
{
    // A box is not another memo box of its own cell: its text cannot flow on into itself.
    CDSMemoBox* const target = FindSibling(name);
    // An unknown name and the box's own are refused before anything changes; an empty name passes
    // with a null target.
    if ((!target || target == this) && !name.empty())
        throw CQVException(IDS_NO_SUCH_MEMO_BOX, name);
    FlowTo.SetTarget(target);
    m_unresolvedFlowTo.clear();
    Invalidate();
}

void CDSMemoBox::ResolveFlowTo()
{
    // A name that leads back to this box is accepted here, unlike in SetFlowTo. An empty parked
    // name finds nothing, so a link already set stays.
    if (CDSMemoBox* const target = FindSibling(m_unresolvedFlowTo))
    {
        FlowTo.SetTarget(target);
        m_unresolvedFlowTo.clear();
    }
}

bool CDSMemoBox::IsBlank() const
{
    const RECT padding{PaddingLeft, PaddingTop, PaddingRight, PaddingBottom};
    return Text.empty() && TextFormat == TextFormatInfo() && padding == GetDefaultPadding(ControlType()) &&
           !ShowMoneyLabel && !ShowMoneyLine && PrintType == QVPrintType::Content && !CanGrow && !CanShrink &&
           !ShrinkFontToFit && ForeColor == kBlack && Cursor == QVCursor::Default && GetDisplayTextScript.empty();
}

void CDSMemoBox::EditContent()
{
    EditContentInDialog(
        *this, [this] { return Designer().Dialogs().EditMemoText(*this, ConvertLfToCrLf(Text)); }, SetMemoBoxText);
}

void CDSMemoBox::Exchange(EngineExchange& engine)
{
    CDSTextBox::Exchange(engine);
    engine.Value(L"Text", Text);

    // While the link is unresolved the parked name is exchanged in its place, so a save does not
    // lose it.
    std::wstring flowTo = engine.ValueOf(L"FlowTo", FlowTo ? FlowTo.Text() : m_unresolvedFlowTo);
    // A link that leads to the named box already stays, so that loading the state that the box has changes nothing.
    if (engine.IsLoading() && !(FlowTo && FlowTo.Text() == flowTo))
    {
        ChangeJournal::Store(m_unresolvedFlowTo, std::move(flowTo));
        FlowTo.Clear();
    }
}

void CDSMemoBox::OnNameAssigned()
{
    // The name only fills an empty text; a text that is already there stays.
    if (Text.empty())
        Text = Name;
}

void SetMemoBoxText(CDSMemoBox& box, const std::wstring& text)
{
    ChangeContent(box, [&] { box.Text = text; });
}
}
