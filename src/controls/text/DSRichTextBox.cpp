// The rich-text box.
#include "controls/text/DSRichTextBox.h"

#include "model/controls/ContentEditing.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "resources/strings/TypeNames.h"
#include "support/draw/DrawDevice.h"
#include "support/text/RichText.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
// Draws and exchanges RTF. The class derives from CDSControl directly, not from the text box, so
// it exchanges CanGrow and CanShrink itself.
ObjectType CDSRichTextBox::GetType() const
{
    return {ClassId::RichTextBox, ControlKindOf(QVControlType::RichTextBox).Name, IDS_TYPE_RICH_TEXT_BOX};
}

void CDSRichTextBox::DrawContent(CDrawDevice& device, const RECT& content) const
{
    constexpr int kToTheEnd = -1;
    // Without RTF nothing is drawn and the shared window is left alone, even when a data field is
    // linked.
    if (RTF.empty())
        return;
    // The window is shared, so this box's RTF must go in before each draw.
    SetRichEditRtf(EnsureSharedRichEditWindow(), RTF);
    device.DrawRichText(content, 0, kToTheEnd);
}

void CDSRichTextBox::EditContent()
{
    EditContentInDialog(*this, [this] { return Designer().Dialogs().EditRichText(Report(), RTF); }, SetRichTextBoxText);
}

void CDSRichTextBox::Exchange(EngineExchange& engine)
{
    CDSControl::Exchange(engine);
    engine.Value(L"CanGrow", CanGrow);
    engine.Value(L"CanShrink", CanShrink);
    ExchangeLink(engine, L"DataField", DataField);
    engine.Value(L"RTF", RTF);
}

void SetRichTextBoxText(CDSRichTextBox& box, const std::wstring& rtf)
{
    ChangeContent(box, [&] { box.RTF = rtf; });
}
}
