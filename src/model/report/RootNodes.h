// The two folders that the explorer shows under the report.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
// Folder nodes that group the report's parameters and its floating controls without owning them.
// Both only override how they describe themselves and which objects they add to the explorer and
// inspector lists.
class CDSParameterRootNodeWrap final : public CDSObject
{
public:
    explicit CDSParameterRootNodeWrap(CDSObject& report);

    ObjectType GetType() const override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
};

class CDSFloatControlsRootNodeWrap final : public CDSObject
{
public:
    explicit CDSFloatControlsRootNodeWrap(CDSObject& report);

    ObjectType GetType() const override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
};
}
