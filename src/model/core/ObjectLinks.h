// The engine refers to objects by name; the design tree holds links instead. A link follows a rename, lets go of a
// deleted target and gets it back from undo.
#pragma once

#include <string>
#include <vector>

#include "model/core/DSObject.h"
#include "model/core/EngineExchange.h"

namespace QVDesign
{
class CLinkBase;

// Which edge of the detail grid a link to the grid means.
enum class GridEdge
{
    None,
    Left,
    Right,
};

// What a link knows about one of its targets besides the target itself.
struct LinkDetail
{
    std::wstring Option; // The word after a field's name in a list.
    GridEdge Edge = GridEdge::None;
};

// One link to an object, described without pointers.
struct ObjectRelation
{
    ObjectPath Referrer;
    int Slot = 0;     // Which of the referrer's links.
    int Position = 0; // Where among that link's targets.
    LinkDetail Detail;
};

struct ObjectRelationGroup
{
    ObjectPath Target;
    std::vector<ObjectRelation> Relations;
};

// The role of an object that links lead to. Its destruction clears them.
class CObjectAttacher
{
public:
    CObjectAttacher(const CObjectAttacher&) = delete;
    CObjectAttacher& operator=(const CObjectAttacher&) = delete;

    bool IsLinked() const { return !m_backLinks.empty(); }
    // Lets go of the links that lead here, as the object's destruction does; inside an undo step through the journal,
    // so that the object can stay until the step ends and a step that fails finds its links as they were.
    void ReleaseReferrers();
    std::vector<ObjectRelation> CollectLinkRelations() const;
    // The objects whose links lead here, once for each link.
    ObjectList GetReferrers() const;

protected:
    explicit CObjectAttacher(CDSObject& self) : m_self(self) {}
    ~CObjectAttacher();

private:
    friend class CLinkBase;

    CDSObject& m_self;
    std::vector<CLinkBase*> m_backLinks;
};

// The role of an object that has links as members. They enrol here, and their order numbers their slots.
class CObjectAttachee
{
public:
    CObjectAttachee(const CObjectAttachee&) = delete;
    CObjectAttachee& operator=(const CObjectAttachee&) = delete;

    void ReattachTo(CObjectAttacher& restored, const ObjectRelation& relation);
    // Clears every link.
    void UnregisterLinks();

protected:
    explicit CObjectAttachee(CDSObject& self) : m_self(self) {}
    ~CObjectAttachee() = default;

private:
    friend class CLinkBase;

    CDSObject& m_self;
    std::vector<CLinkBase*> m_links;
};

// The targets of a link, kept in step with their back-links.
class CLinkBase
{
public:
    CLinkBase(const CLinkBase&) = delete;
    CLinkBase& operator=(const CLinkBase&) = delete;

    bool IsEmpty() const { return m_entries.empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    void Clear();

protected:
    enum class Arity
    {
        One,
        Many,
    };

    struct Entry
    {
        CObjectAttacher* Attacher;
        LinkDetail Detail;

        CDSObject& Object() const { return Attacher->m_self; }
    };

    CLinkBase(CObjectAttachee& owner, Arity arity);
    ~CLinkBase() { Unlink(); }

    CDSReport& Report() const { return m_owner.m_self.Report(); }
    const std::vector<Entry>& Entries() const { return m_entries; }
    void Assign(const std::vector<Entry>& entries);
    // The targets' names, each with its option, joined by ";".
    std::wstring JoinNames() const;

private:
    friend class CObjectAttachee;
    friend class CObjectAttacher;

    void Insert(size_t position, const Entry& entry);
    // Inside an undo step these two change through the journal.
    void StoreEntries(std::vector<Entry> entries);
    static void StoreBackLinks(CObjectAttacher& attacher, std::vector<CLinkBase*> links);
    // Without the journal, for a link or target that is being destroyed.
    void Unlink();
    void OnAttacherRemoved(const CObjectAttacher& attacher);
    void Reattach(CObjectAttacher& attacher, const ObjectRelation& relation);
    void Describe(const CObjectAttacher& attacher, std::vector<ObjectRelation>& relations) const;
    CDSObject& Referrer() const { return m_owner.m_self; }

    CObjectAttachee& m_owner;
    const Arity m_arity;
    std::vector<Entry> m_entries;
};

// A link to at most one object of class T, which has the attacher role.
template <typename T>
class ObjectLink : public CLinkBase
{
public:
    explicit ObjectLink(CObjectAttachee& owner) : CLinkBase(owner, Arity::One) {}

    T* Target() const { return IsEmpty() ? nullptr : static_cast<T*>(&Entries().front().Object()); }

    void SetTarget(T* target)
    {
        if (target != Target())
            Assign(target ? std::vector<Entry>{{target}} : std::vector<Entry>());
    }

    // The target's name; empty without one.
    std::wstring Text() const { return JoinNames(); }
};

// A link's line in an Exchange list. `scope` is the recordset of a field link that has one.
template <typename Link>
void ExchangeLink(EngineExchange& engine, const wchar_t* name, Link& link, auto... scope)
{
    const std::wstring text = engine.ValueOf(name, link.Text());
    if (engine.IsLoading())
        link.Load(text, scope...);
}
}
