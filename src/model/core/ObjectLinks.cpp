// The bookkeeping between links and their targets.
#include "model/core/ObjectLinks.h"

#include <algorithm>

#include "model/report/DSReport.h"

namespace QVDesign
{
void RestoreRelations(CDSReport& report, const std::vector<ObjectRelationGroup>& groups)
{
    std::vector<std::pair<CObjectAttacher*, const ObjectRelation*>> pending;
    for (const ObjectRelationGroup& group : groups)
    {
        if (auto* attacher = dynamic_cast<CObjectAttacher*>(report.ResolveObjectPath(group.Target)))
        {
            for (const ObjectRelation& relation : group.Relations)
                pending.emplace_back(attacher, &relation);
        }
    }

    // A list that lost several targets gets them back front to back, so that each recorded position is right.
    std::ranges::stable_sort(pending, {}, [](const auto& item) { return item.second->Position; });
    for (const auto& [attacher, relation] : pending)
    {
        if (auto* referrer = dynamic_cast<CObjectAttachee*>(report.ResolveObjectPath(relation->Referrer)))
            referrer->ReattachTo(*attacher, *relation);
    }
}

CObjectAttacher::~CObjectAttacher()
{
    for (CLinkBase* link : m_backLinks)
        link->OnAttacherRemoved(*this);
}

std::vector<ObjectRelation> CObjectAttacher::CollectLinkRelations() const
{
    std::vector<ObjectRelation> relations;
    for (const CLinkBase* link : m_backLinks)
        link->Describe(*this, relations);
    return relations;
}

ObjectList CObjectAttacher::GetReferrers() const
{
    ObjectList referrers;
    for (const CLinkBase* link : m_backLinks)
        referrers.push_back(&link->Referrer());
    return referrers;
}

void CObjectAttachee::ReattachTo(CObjectAttacher& restored, const ObjectRelation& relation)
{
    if (relation.Slot < std::ssize(m_links))
        m_links[relation.Slot]->Reattach(restored, relation);
}

void CObjectAttachee::UnregisterLinks()
{
    for (CLinkBase* link : m_links)
        link->Clear();
}

CLinkBase::CLinkBase(CObjectAttachee& owner, Arity arity) : m_owner(owner), m_arity(arity)
{
    owner.m_links.push_back(this);
}

void CLinkBase::Clear()
{
    for (const Entry& entry : m_entries)
        std::erase(entry.Attacher->m_backLinks, this);
    m_entries.clear();
}

void CLinkBase::Assign(const std::vector<Entry>& entries)
{
    Clear();
    for (const Entry& entry : entries)
        Insert(m_entries.size(), entry);
}

std::wstring CLinkBase::JoinNames() const
{
    std::wstring text;
    for (const Entry& entry : m_entries)
    {
        if (&entry != &m_entries.front())
            text += L';';
        text += entry.Object().Name;
        if (!entry.Detail.Option.empty())
            text += L' ' + entry.Detail.Option;
    }
    return text;
}

void CLinkBase::Insert(size_t position, const Entry& entry)
{
    // The entry's room comes first: a back-link without its entry would outlive the link.
    Entry added = entry;
    m_entries.reserve(m_entries.size() + 1);
    // A list may name an object twice, but the object knows the link once.
    if (std::ranges::find(m_entries, entry.Attacher, &Entry::Attacher) == m_entries.end())
        entry.Attacher->m_backLinks.push_back(this);
    m_entries.insert(m_entries.begin() + std::min(position, m_entries.size()), std::move(added));
}

void CLinkBase::OnAttacherRemoved(const CObjectAttacher& attacher)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.Attacher == &attacher; });
}

void CLinkBase::Reattach(CObjectAttacher& attacher, const ObjectRelation& relation)
{
    const size_t position = relation.Position;
    const bool present = position < m_entries.size() && m_entries[position].Attacher == &attacher;
    if (!present && (m_arity == Arity::Many || IsEmpty()))
        Insert(position, {&attacher, relation.Detail});
}

void CLinkBase::Describe(const CObjectAttacher& attacher, std::vector<ObjectRelation>& relations) const
{
    const auto slot = static_cast<int>(std::ranges::find(m_owner.m_links, this) - m_owner.m_links.begin());
    for (int position = 0; position < std::ssize(m_entries); ++position)
    {
        if (m_entries[position].Attacher == &attacher)
            relations.push_back({Referrer().GetPath(), slot, position, m_entries[position].Detail});
    }
}
}
