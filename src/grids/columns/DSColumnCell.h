// The cells of the two column bands.
#pragma once

#include "model/cells/DSCellBase.h"

namespace QVDesign
{
class CDSColumn;
class CDSColumnSection;
class CDSColumnTitle;
class CDSColumnTitleCell;
class CDSDetailGrid;
class CDSField;
class CDSFieldBox;

using TitleCellList = std::vector<CDSColumnTitleCell*>;

// The cell of a column goes by the column's name, and is deleted with the column.
class CDSColumnCell : public CDSCellBase
{
public:
    CDSColumn* const Column; // Null for a group title cell.

    CDSColumnSection& Band() const;
    CDSDetailGrid& Grid() const;
    // The column that a drag of the cell's right edge resizes; null when there is none.
    virtual CDSColumn* GetRightmostColumn() const { return Column; }

    COLORREF GetParentBackColor() const override;
    IFont* GetInheritedFont() const override;
    void SelectNextCell() override { SelectNeighbour(1); }
    void SelectPrevCell() override { SelectNeighbour(-1); }
    std::wstring GetName() const override;
    std::wstring GetDisplayName() const override;
    std::wstring GetNameOrTypeName() const override;
    std::wstring GetFullName() const override;
    bool IsNameUnique(std::wstring_view name) const override;
    void Rename(const std::wstring& name) override;
    CDSObject* GetDeleteTarget() override;
    void RecalcLayout() override;

protected:
    CDSColumnCell(CDSColumnSection& band, CellKind kind, int imageIndex, CDSColumn* column);

    void ResetCell() override;
    // The grid's border stands at the edges of the page column, so the last cells keep their lines.
    bool IsInLastColumn() const override { return false; }
    bool IsInLastRow() const override { return false; }
    const PenRecord* GetRightLinePen() const override;
    const PenRecord* GetBottomLinePen() const override;

private:
    void SelectNeighbour(int step);
};

class CDSColumnContentCell final : public CDSColumnCell
{
public:
    CDSColumnContentCell(CDSColumnSection& band, CDSColumn& column);

    // The box of a plain cell.
    CDSFieldBox& FieldBox() const;
    // Null and empty for a free cell, and for one that is not bound.
    CDSField* BoundField() const;
    std::wstring GetDataField() const;

    ObjectType GetType() const override;
    ObjectPathKind GetControlPathKind() const override { return ObjectPathKind::ColumnContentControl; }
    bool CanHoldControlType(QVControlType type) const override;
    bool CanAcceptDrop(DataKind kind) const override { return kind == DataKind::Field; }
    void AssignDroppedItem(CDSObject& item) override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override;
    QVControlType GetTextBoxType() const override { return QVControlType::FieldBox; }
};

class CDSColumnTitleCell final : public CDSColumnCell
{
public:
    // For the title band's AddTitleCell.
    CDSColumnTitleCell(CDSColumnTitle& band, CDSColumnTitleCell* parent, CDSColumn* column);

    bool Visible = true; // The same as the column's; see SetVisible.
    GeometryPair Height; // Of a group cell's own row; 0 is an equal share of the band.
    TitleCellList Children;
    CDSColumnTitleCell* ParentCell; // Null at the top level.

    bool IsGroupCell() const { return !Column; }
    CDSColumnTitle& Title() const;
    // The list that holds this cell.
    TitleCellList& Siblings() const;
    // Whether this is `cell` or lies below it in the tree.
    bool IsWithin(const CDSColumnTitleCell& cell) const;
    // Null when the first children lead to an empty group cell.
    CDSColumn* GetFirstLeafColumn() const;
    CDSColumn* GetRightmostColumn() const override;

    // The text of a plain cell; empty for a free one, which also ignores SetText. The setters record nothing.
    std::wstring GetText() const;
    void SetText(const std::wstring& text);
    void SetVisible(bool visible);
    // Edits the text of a plain cell in a dialog, if the host allows quick editing. The cell may be gone afterwards.
    void OpenTextDialog();

    ObjectType GetType() const override;
    ObjectPathKind GetControlPathKind() const override { return ObjectPathKind::ColumnTitleControl; }
    bool CanHoldControlType(QVControlType type) const override;
    bool CanAcceptDrop(DataKind kind) const override { return kind != DataKind::Field; }
    void AssignDroppedItem(CDSObject& item) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
    bool RecordOwnDeletion() override;
    void RemoveFromParent() override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;
    void ConvertLengths(const UnitChange& change) override { change.Convert(Height.Units); }

private:
    ObjectPathElement GetPathElement() const override;
    // Without the cells below it, which the grid loads and saves.
    void Exchange(EngineExchange& engine) override;
    void AfterLoad() override { SetVisible(Visible); }
    void ResetCell() override;
};
}
