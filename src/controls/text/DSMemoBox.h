// The box whose text can hold references and expressions, and can flow on into another box of its kind.
#pragma once

#include "model/controls/DSTextBox.h"

namespace QVDesign
{
class CDSMemoBox final : public CDSTextBox, public CObjectAttacher
{
public:
    explicit CDSMemoBox(CDSCellRoot& cell);

    std::wstring Text;
    ObjectLink<CDSMemoBox> FlowTo{*this};

    // Throws unless the name is empty or that of another memo box in the same cell. A template may still hold a box
    // that flows into itself, and keeps it.
    void SetFlowTo(std::wstring_view name);
    // Whether the text and its format are still those of a new box.
    bool IsBlank() const;

    ObjectType GetType() const override;
    std::wstring BuildDisplayText() const override { return Text; }
    void ShowDroppedItem(const CDSObject& item) override { Text = item.GetReferenceText(); }
    void OnSiblingsLoaded() override { ResolveFlowTo(); }

private:
    CDSMemoBox* FindSibling(std::wstring_view name) const;
    void ResolveFlowTo();

    void EditContent() override;
    void Exchange(EngineExchange& engine) override;
    void AfterLoad() override { ResolveFlowTo(); }
    void OnNameAssigned() override;

    std::wstring m_unresolvedFlowTo; // A loaded name, for as long as no box of the cell has answered to it.
};

// An undo step, even when the text is the same.
void SetMemoBoxText(CDSMemoBox& box, const std::wstring& text);
}
