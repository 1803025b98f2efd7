// The folders list objects that others own.
#include "model/report/RootNodes.h"

#include "model/bands/DSFloatSection.h"
#include "model/core/ExplorerImages.h"
#include "model/data/DSParameter.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
// Fills the explorer's two folder nodes from lists held elsewhere. Each call reads the report's
// current parameters or the float section's cell, so the folders keep no copy that could go stale.
CDSParameterRootNodeWrap::CDSParameterRootNodeWrap(CDSObject& report) : CDSObject(report, ExplorerImage::Parameters) {}

ObjectType CDSParameterRootNodeWrap::GetType() const
{
    // The folder has no class id of its own; the type name and its text tell it apart.
    return {ClassId::Object, L"Parameters", IDS_TYPE_PARAMETERS};
}

void CDSParameterRootNodeWrap::AddChildrenToExplorer(ObjectList& children)
{
    // Appends, so entries already in the list stay.
    children.insert(children.end(), Report().Parameters.begin(), Report().Parameters.end());
}

void CDSParameterRootNodeWrap::AddChildrenToInspectorList(ObjectList& list)
{
    AddChildrenToExplorer(list);
}

CDSFloatControlsRootNodeWrap::CDSFloatControlsRootNodeWrap(CDSObject& report)
    : CDSObject(report, ExplorerImage::FloatControls)
{
}

ObjectType CDSFloatControlsRootNodeWrap::GetType() const
{
    return {ClassId::Object, L"FloatControls", IDS_TYPE_FLOAT_CONTROLS};
}

void CDSFloatControlsRootNodeWrap::AddChildrenToExplorer(ObjectList& children)
{
    // The cell adds its own children, so the float section itself does not show up as a level
    // between.
    Report().FloatSection().Cell().AddChildrenToExplorer(children);
}

void CDSFloatControlsRootNodeWrap::AddChildrenToInspectorList(ObjectList& list)
{
    Report().FloatSection().Cell().AddChildrenToInspectorList(list);
}
}
