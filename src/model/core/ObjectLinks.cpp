// The bookkeeping between links and their targets.
#include "model/core/ObjectLinks.h"

#include <algorithm>

#include "model/core/ChangeJournal.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
CObjectAttacher::~CObjectAttacher()
{
    // OnAttacherRemoved changes only the link's entries and leaves m_backLinks alone, so this loop
    // stays valid. Without it the links would keep pointers to a destroyed object.
    for (CLinkBase* link : m_backLinks)
        link->OnAttacherRemoved(*this);
}

std::vector<ObjectRelation> CObjectAttacher::CollectLinkRelations() const
{
    std::vector<ObjectRelation> relations;
    // Insert enters a link in m_backLinks once, however often its list names this object. Describe
    // then reports each of those places, so no relation appears twice.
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
    // A relation whose slot lies beyond the present links is ignored.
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
    // Links enrol as they are constructed, so the order in which the owner declares its link
    // members decides their slots. Relations find their link again by that number.
    owner.m_links.push_back(this);
}

void CObjectAttacher::ReleaseReferrers()
{
    const std::vector<CLinkBase*> links = m_backLinks;
    for (CLinkBase* link : links)
    {
        // Every entry for this object goes, repeats included, and the others keep their order:
        // A;B;A without A becomes B.
        std::vector<CLinkBase::Entry> entries;
        std::ranges::copy_if(link->m_entries, std::back_inserter(entries),
                             [this](const CLinkBase::Entry& entry) { return entry.Attacher != this; });
        link->StoreEntries(std::move(entries));
    }
    CLinkBase::StoreBackLinks(*this, {});
}

void CLinkBase::Clear()
{
    if (!ChangeJournal::IsOpen())
        return Unlink();
    // A target listed twice comes up twice here; the second time there is nothing left to erase.
    // The entries are stored last, because this loop still reads them.
    for (const Entry& entry : m_entries)
    {
        std::vector<CLinkBase*> links = entry.Attacher->m_backLinks;
        std::erase(links, this);
        StoreBackLinks(*entry.Attacher, std::move(links));
    }
    StoreEntries({});
}

void CLinkBase::Unlink()
{
    for (const Entry& entry : m_entries)
        std::erase(entry.Attacher->m_backLinks, this);
    m_entries.clear();
}

void CLinkBase::StoreEntries(std::vector<Entry> entries)
{
    // The entries belong to the referrer, so they are journaled under it, whereas StoreBackLinks
    // journals under the target.
    const ChangeJournal::ObjectScope journal(Referrer());
    ChangeJournal::Store(m_entries, std::move(entries));
}

void CLinkBase::StoreBackLinks(CObjectAttacher& attacher, std::vector<CLinkBase*> links)
{
    const ChangeJournal::ObjectScope journal(attacher.m_self);
    ChangeJournal::Store(attacher.m_backLinks, std::move(links));
}

void CLinkBase::Assign(const std::vector<Entry>& entries)
{
    // Clear empties m_entries before the new entries are read, so the argument must never be this
    // link's own list. Each entry is then appended, which keeps the given order.
    Clear();
    for (const Entry& entry : entries)
        Insert(m_entries.size(), entry);
}

std::wstring CLinkBase::JoinNames() const
{
    std::wstring text;
    for (const Entry& entry : m_entries)
    {
        // Compares addresses, not targets, so a target that is listed again still gets its
        // separator.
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
    // A list may name an object twice, but the object knows the link once.
    const bool known = std::ranges::find(m_entries, entry.Attacher, &Entry::Attacher) != m_entries.end();
    // A recorded position can lie beyond a list that has since become shorter: 5 in a list of two
    // becomes 2, which appends.
    position = std::min(position, m_entries.size());
    if (!ChangeJournal::IsOpen())
    {
        m_entries.insert(m_entries.begin() + position, entry);
        if (!known)
        {
            // A target must not know a link that does not lead to it: it would reach for the link once it is gone.
            const ScopeFail untied([&] { m_entries.erase(m_entries.begin() + position); });
            entry.Attacher->m_backLinks.push_back(this);
        }
        return;
    }
    // With the journal open, copies are changed and then stored through it, so that the journal
    // sees each change to the two lists.
    std::vector<Entry> entries = m_entries;
    entries.insert(entries.begin() + position, entry);
    if (!known)
    {
        std::vector<CLinkBase*> links = entry.Attacher->m_backLinks;
        links.push_back(this);
        StoreBackLinks(*entry.Attacher, std::move(links));
    }
    StoreEntries(std::move(entries));
}

void CLinkBase::OnAttacherRemoved(const CObjectAttacher& attacher)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.Attacher == &attacher; });
}

void CLinkBase::Reattach(CObjectAttacher& attacher, const ObjectRelation& relation)
{
    const size_t position = relation.Position;
    // Applying the same relation again adds nothing. Relations must come in ascending position, as
    // Describe yields them: to restore A in a list that is down to B, position 0 gives A;B and
    // position 2 then gives A;B;A.
    const bool present = position < m_entries.size() && m_entries[position].Attacher == &attacher;
    // A single link that has found another target in the meantime keeps it.
    if (!present && (m_arity == Arity::Many || IsEmpty()))
        Insert(position, {&attacher, relation.Detail});
}

void CLinkBase::Describe(const CObjectAttacher& attacher, std::vector<ObjectRelation>& relations) const
{
    // The slot is the link's index among its owner's links, the same number by which ReattachTo
    // looks it up.
    const auto slot = static_cast<int>(std::ranges::find(m_owner.m_links, this) - m_owner.m_links.begin());
    for (int position = 0; position < std::ssize(m_entries); ++position)
    {
        if (m_entries[position].Attacher == &attacher)
            relations.push_back({Referrer().GetPath(), slot, position, m_entries[position].Detail});
    }
}
}
