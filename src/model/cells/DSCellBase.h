// A cell of a detail grid or a free grid: it has grid lines or a border, and is either plain or free.
#pragma once

#include "model/cells/DSCellRoot.h"
#include "support/draw/PenRecord.h"

namespace QVDesign
{
class CDSTextBox;

class CDSCellBase : public CDSCellRoot
{
public:
    static constexpr int kDefaultBorderSides = kBorderRight | kBorderBottom;

    // The cell draws its own border in place of the grid's lines.
    bool BorderCustom = false;
    bool CanGrow = false;
    bool CanShrink = false;
    BorderRecord Border{.Styles = kDefaultBorderSides, .DefaultStyles = kDefaultBorderSides};

    // The box that shows a plain cell's text and holds its format.
    CDSTextBox& TextBox() const;
    // Gives a plain cell that has at most one control its box, filling it and aligned to the left.
    void EnsureCellTextBox();
    // Empties the cell, or gives it its text box, after FreeCell has changed.
    void ApplyFreeCellMode();
    // Asks whether a plain cell shall become free, and records the change. Answers whether the cell is free now.
    bool ConvertToFreeCell();
    void DeleteAllControls();

    // The cell with its lines or its border.
    RECT GetBorderRect() const;
    // Places the cell in the slot that its grid gives it, which includes the lines or the border.
    void SetContentRect(const RECT& slot, bool followSize);

    // The default of the cell's BackColor.
    virtual COLORREF GetParentBackColor() const = 0;
    virtual bool CanAcceptDrop(DataKind kind) const = 0;
    // Binds a plain cell to a field or parameter, as an undo step.
    virtual void AssignDroppedItem(CDSObject& item) = 0;
    virtual void SelectNextCell() = 0;
    virtual void SelectPrevCell() = 0;
    virtual void SelectNextCellDown() { SelectNextCell(); }
    virtual void SelectPrevCellUp() { SelectPrevCell(); }

    CDSObject& GetControlListOwner() override { return *this; }
    void EnableCanGrow() override;
    void Draw(CDrawDevice& device) const override;
    BorderRecord* GetBorder() override { return &Border; }
    void OnBorderChanged() override { RecalcLayout(); }
    void NotifyChanged() override;
    void Relayout(const CPropertyBase*) override { RecalcLayout(); }
    void Repaint() override { OnResized(0, 0); }

protected:
    using CDSCellRoot::CDSCellRoot;

    // The class of a plain cell's box.
    virtual QVControlType GetTextBoxType() const { return QVControlType::MemoBox; }
    // Resets the cell's own settings before DeleteAllControls.
    virtual void ResetCell() {}
    // The grid's border takes the place of the lines after its last column and row.
    virtual bool IsInLastColumn() const = 0;
    virtual bool IsInLastRow() const = 0;
    // Null where the grid shows no such line.
    virtual const PenRecord* GetRightLinePen() const = 0;
    virtual const PenRecord* GetBottomLinePen() const = 0;

    void Exchange(EngineExchange& engine) override;
    void OnSelectStateChanged() override { InvalidateCell(); }

private:
    void DrawSelectionFrame(CDrawDevice& device) const override;
    void DrawGridLines(CDrawDevice& device) const;
    bool HasTextBox() const;
    void RepairPlainCell();
};

// The dotted frame, seven pixels thick, that marks a selected cell or grid.
void DrawThickFocusFrame(HDC dc, const RECT& outside);
}
