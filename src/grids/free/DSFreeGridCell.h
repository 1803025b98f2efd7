// A cell of a free grid, which may span several rows and columns.
#pragma once

#include "model/cells/DSCellBase.h"

namespace QVDesign
{
class CDSFreeGrid;

// Both count from 1.
struct FreeGridCellKey
{
    int Row = 1;
    int Column = 1;

    // As the index of a path step.
    std::int64_t Packed() const { return std::int64_t{Row} << kColumnBits | Column; }
    static FreeGridCellKey Unpack(std::int64_t index)
    {
        return {static_cast<int>(index >> kColumnBits), static_cast<int>(index & ((1 << kColumnBits) - 1))};
    }

    auto operator<=>(const FreeGridCellKey&) const = default;

    static constexpr int kColumnBits = 16;
};

class CDSFreeGridCell final : public CDSCellBase
{
public:
    CDSFreeGridCell(CDSFreeGrid& grid, FreeGridCellKey key);

    FreeGridCellKey Key;
    int ColSpan = 1;
    int RowSpan = 1;
    std::wstring DataName;
    // The spanning cell that hides this one, as last laid out. A covered cell is not drawn, listed or saved.
    CDSFreeGridCell* CoveringCell = nullptr;

    CDSFreeGrid& Grid() const;
    // The last row and column that the cell spans inside the grid.
    FreeGridCellKey LastKey() const;
    // Both lay the grid out, but neither check nor record. Covered cells are not saved, so the record of a change to
    // the spans is a CFreeGridMemento.
    void SetSpans(int rowSpan, int colSpan);
    void ValidateSpan(Axis direction, int span) const;

    // Of a plain cell; empty for a free one.
    std::wstring GetCellText() const;
    void SetCellText(const std::wstring& text);
    // Edits a plain cell's text in the memo dialog, if the host allows quick editing.
    void OpenTextDialog();

    // Whether the cell differs from a new one in anything that a save keeps. A cell that covers it would lose that.
    bool HoldsContent() const;
    // A cell that holds only defaults is not saved.
    bool IsDefault() const;

    CDSSectionBase& GetOwnerSection() const override;
    ObjectPathKind GetControlPathKind() const override { return ObjectPathKind::FreeGridCellControl; }
    IFont* GetInheritedFont() const override { return Parent()->GetFont(); }
    bool CanHoldControlType(QVControlType type) const override;
    COLORREF GetParentBackColor() const override;
    bool CanAcceptDrop(DataKind) const override { return true; }
    void AssignDroppedItem(CDSObject& item) override;
    void SelectNextCell() override { SelectNeighbour(Axis::X, 1); }
    void SelectPrevCell() override { SelectNeighbour(Axis::X, -1); }
    void SelectNextCellDown() override { SelectNeighbour(Axis::Y, 1); }
    void SelectPrevCellUp() override { SelectNeighbour(Axis::Y, -1); }

    ObjectType GetType() const override;
    std::wstring GetName() const override;
    std::wstring GetDisplayName() const override;
    // A cell goes only with its row or its column.
    CDSObject* GetDeleteTarget() override { return nullptr; }
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;
    void RecalcLayout() override { Parent()->RecalcLayout(); }
    void Relayout(const CPropertyBase* property) override;

private:
    void SelectNeighbour(Axis direction, int step);

    void ResetCell() override;
    bool IsInLastColumn() const override;
    bool IsInLastRow() const override;
    const PenRecord* GetRightLinePen() const override;
    const PenRecord* GetBottomLinePen() const override;
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::FreeGridCell, Key.Packed()}; }
    void Exchange(EngineExchange& engine) override;
};

// An undo step, even when the text is the same.
void SetFreeGridCellText(CDSFreeGridCell& cell, const std::wstring& text);
}
