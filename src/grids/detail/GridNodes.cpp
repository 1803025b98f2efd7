// The folders list the columns and the groups that the grid owns.
#include "grids/detail/GridNodes.h"

#include "grids/columns/DSColumn.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/groups/DSGroup.h"
#include "model/core/ExplorerImages.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
namespace
{
// Backs the two explorer folders with the lists that the detail grid owns. Neither folder stores
// children: each request goes through the folder's parent and copies the current pointers, so a
// folder can't go stale. The cast holds only because a folder is built with the detail grid as its
// parent.
CDSDetailGrid& GridOf(const CDSObject& node)
{
    return static_cast<CDSDetailGrid&>(*node.Parent());
}
}

CDSColumnRootNodeWrap::CDSColumnRootNodeWrap(CDSObject& grid) : CDSObject(grid, ExplorerImage::Columns) {}

ObjectType CDSColumnRootNodeWrap::GetType() const
{
    return {ClassId::Object, L"Columns", IDS_TYPE_COLUMNS};
}

void CDSColumnRootNodeWrap::AddChildrenToExplorer(ObjectList& children)
{
    std::ranges::copy(GridOf(*this).Columns, std::back_inserter(children));
}

CDSGroupRootNodeWrap::CDSGroupRootNodeWrap(CDSObject& grid) : CDSObject(grid, ExplorerImage::Groups) {}

ObjectType CDSGroupRootNodeWrap::GetType() const
{
    return {ClassId::Object, L"Groups", IDS_TYPE_GROUPS};
}

void CDSGroupRootNodeWrap::AddChildrenToExplorer(ObjectList& children)
{
    std::ranges::copy(GridOf(*this).Groups, std::back_inserter(children));
}

void CDSGroupRootNodeWrap::AddChildrenToInspectorList(ObjectList& list)
{
    // Each group adds itself, so it decides what else goes into the list along with it; the
    // explorer gets only the bare groups.
    for (CDSGroup* group : GridOf(*this).Groups)
        group->AddToInspectorList(list);
}
}
