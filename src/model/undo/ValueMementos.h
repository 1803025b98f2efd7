// The undo records that keep one value, and the record of a cell with its controls.
#pragma once

#include "model/bands/DSSectionBase.h"
#include "model/cells/DSCellBase.h"
#include "model/undo/ObjectMementos.h"

namespace QVUndoRedo
{
// Pushed before the font changes. An object that inherited its font inherits it again.
class CObjectFontMemento final : public CValueMemento<CDSObject, ComPtr<IFont>>
{
public:
    explicit CObjectFontMemento(const CDSObject& object) : CValueMemento(object, object.GetOwnFont()) {}

private:
    ComPtr<IFont> Swap(CDSObject& object, const ComPtr<IFont>& font) override;
};

// Pushed before the height changes. It keeps the height and then the bounds of the controls that follow it, which
// moving them back would round, or leave squeezed.
class CSectionHeightMemento final : public CValueMemento<CDSSectionBase, std::vector<GeometryPair>>
{
public:
    explicit CSectionHeightMemento(const CDSSectionBase& band);

private:
    std::vector<GeometryPair> Swap(CDSSectionBase& band, const std::vector<GeometryPair>& lengths) override;
};

// Pushed after the object has moved among its siblings.
class CObjectOrderMemento final : public CMemento
{
public:
    CObjectOrderMemento(const CDSObject& object, int previousIndex) : CMemento(object), m_index(previousIndex) {}

    void Undo(UndoContext& context) override;

private:
    int m_index;
};

// Pushed before a cell changes between free and plain, or has its controls replaced.
class CFreeCellMemento final : public CSubtreeMemento
{
public:
    explicit CFreeCellMemento(CDSCellBase& cell) : CSubtreeMemento(cell, CaptureNow{}) {}

    void Undo(UndoContext& context) override;
};
}
