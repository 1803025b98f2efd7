// The two folders that the explorer shows under the detail grid.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
// Declares two explorer nodes that stand for lists of the detail grid and hand out its columns or
// its groups as their children.
class CDSColumnRootNodeWrap final : public CDSObject
{
public:
    explicit CDSColumnRootNodeWrap(CDSObject& grid);

    ObjectType GetType() const override;
    void AddChildrenToExplorer(ObjectList& children) override;
    // Columns go in directly, without a call to their own AddToInspectorList as the groups get.
    void AddChildrenToInspectorList(ObjectList& list) override { AddChildrenToExplorer(list); }
};

class CDSGroupRootNodeWrap final : public CDSObject
{
public:
    explicit CDSGroupRootNodeWrap(CDSObject& grid);

    ObjectType GetType() const override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
};
}
