// The undo records that belong to controls.
#pragma once

#include "model/core/GeometryPair.h"
#include "model/undo/ObjectMementos.h"

namespace QVDesign
{
class CDSControl;
}

namespace QVUndoRedo
{
// Pushed before the text alignment of a text box or of a plain cell changes.
class CObjectTextAlignMemento final : public CValueMemento<CDSObject, QVTextAlign>
{
public:
    explicit CObjectTextAlignMemento(CDSObject& boxOrCell);

private:
    QVTextAlign Swap(CDSObject& boxOrCell, const QVTextAlign& align) override;
};

// Pushed before a control that follows columns moves with them. It keeps the left and the width, which placing the
// control beside the columns again would round, and leaves the selection to the records that move the columns.
class CColumnPlaceMemento final : public CMemento
{
public:
    explicit CColumnPlaceMemento(const CDSControl& control);

    bool SelectsItsObject() const override { return false; }
    void Undo(UndoContext& context) override;

private:
    GeometryPair m_left;
    GeometryPair m_width;
};

// Pushed before a control is docked anew, which also brings it to the front. The two changes are one record because
// a layout between them would dock in the wrong order, and could squeeze other controls to nothing.
class CControlDockMemento final : public CObjectMemento
{
public:
    explicit CControlDockMemento(CDSControl& control);

    void Undo(UndoContext& context) override;

private:
    std::int64_t m_index;
};
}
