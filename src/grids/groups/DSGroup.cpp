// How a group names, orders and saves itself and its two bands.
#include "grids/groups/DSGroup.h"

#include "controls/text/DSSummaryBox.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/core/DesignSite.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "resources/strings/Messages.h"
#include "resources/strings/TypeNames.h"
#include "support/util/QVException.h"

namespace QVDesign
{
CDSGroup::CDSGroup(CDSDetailGrid& grid)
    : CDSObject(grid, ExplorerImage::Group),
      CObjectAttachee(static_cast<CDSObject&>(*this)),
      m_header(std::make_unique<CDSGroupHeader>(*this)),
      m_footer(std::make_unique<CDSGroupFooter>(*this))
{
}

CDSGroup::~CDSGroup() = default;

ObjectType CDSGroup::GetType() const
{
    return {ClassId::Group, L"Group", IDS_TYPE_GROUP};
}

CDSDetailGrid& CDSGroup::Grid() const
{
    return static_cast<CDSDetailGrid&>(*Parent());
}

std::vector<CDSSummaryBox*> CDSGroup::SummaryBoxes() const
{
    std::vector<CDSSummaryBox*> boxes;
    for (const CDSCellRoot* cell : {&m_header->Cell(), &m_footer->Cell()})
    {
        for (CDSControl* control : cell->Controls)
        {
            if (auto* const box = dynamic_cast<CDSSummaryBox*>(control))
                boxes.push_back(box);
        }
    }
    return boxes;
}

void CDSGroup::SetSortSummaryBox(const std::wstring& name)
{
    CDSSummaryBox* const box = FindByName(SummaryBoxes(), name);
    if (!box && !name.empty())
        throw CQVException(IDS_NO_SUCH_SUMMARY_BOX, name);
    SortSummaryBox.SetTarget(box);
}

void CDSGroup::Rename(const std::wstring& name)
{
    CDSObject::Rename(name);
    m_header->Rename(name);
    m_footer->Rename(name);
}

void CDSGroup::OnNameAssigned()
{
    m_header->AssignName(Name);
    m_footer->AssignName(Name);
}

CDSObject* CDSGroup::FindChild(const ObjectPathElement& step)
{
    switch (step.Kind)
    {
    case ObjectPathKind::GroupHeader: return m_header.get();
    case ObjectPathKind::GroupFooter: return m_footer.get();
    default: return nullptr;
    }
}

void CDSGroup::ForEachChild(const ObjectVisitor& visit)
{
    visit(*m_header);
    visit(*m_footer);
}

void CDSGroup::ForEachObject(const ObjectVisitor& visit)
{
    visit(*this);
    ForEachChild([&](CDSObject& band) { band.ForEachObject(visit); });
}

void CDSGroup::AddChildrenToExplorer(ObjectList& children)
{
    ForEachChild([&](CDSObject& band) { children.push_back(&band); });
}

void CDSGroup::AddChildrenToInspectorList(ObjectList& list)
{
    ForEachChild([&](CDSObject& band) { band.AddToInspectorList(list); });
}

void CDSGroup::RemoveFromParent()
{
    Grid().RemoveGroup(*this);
}

void CDSGroup::MoveToIndex(int index)
{
    Grid().SetGroupIndex(*this, index);
}

void CDSGroup::Select(bool extend)
{
    Selection().Add(*this, extend, qvdssGroup);
}

ObjectPathElement CDSGroup::GetPathElement() const
{
    return {ObjectPathKind::Group, Grid().Groups.IndexOf(*this)};
}

EngineObject CDSGroup::GetEngineObject() const
{
    return Scratch(ObjectKind::Group);
}

void CDSGroup::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Value(L"Name", Name);
    engine.Value(L"PageGroup", PageGroup);
    engine.Value(L"LimitsPerPage", LimitsPerPage);
    engine.Value(L"GroupBeginScript", GroupBeginScript);
    engine.Value(L"GroupEndScript", GroupEndScript);
    engine.Value(L"SortAsc", SortAsc);
    ExchangeLink(engine, L"ByFields", ByFields);
    if (engine.WithChildren())
    {
        engine.Child(L"Header").Transfer(*m_header);
        engine.Child(L"Footer").Transfer(*m_footer);
    }

    // After the bands, which hold the box.
    const std::wstring sortBoxName = engine.ValueOf(L"SortSummaryBox", SortSummaryBox.Text());
    if (engine.IsLoading())
        SortSummaryBox.SetTarget(FindByName(SummaryBoxes(), sortBoxName));
}
}
