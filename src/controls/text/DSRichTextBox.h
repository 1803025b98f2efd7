// The box that shows RTF, its own or a field's.
#pragma once

#include "model/controls/DSControl.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSRichTextBox final : public CDSControl
{
public:
    explicit CDSRichTextBox(CDSCellRoot& cell) : CDSControl(cell, QVControlType::RichTextBox) {}

    bool CanGrow = false;
    bool CanShrink = false;
    std::wstring RTF;
    FieldLink DataField{*this};

    ObjectType GetType() const override;

private:
    void DrawContent(CDrawDevice& device, const RECT& content) const override;
    void EditContent() override;
    void Exchange(EngineExchange& engine) override;
};

// An undo step, even when the text is the same.
void SetRichTextBoxText(CDSRichTextBox& box, const std::wstring& rtf);
}
