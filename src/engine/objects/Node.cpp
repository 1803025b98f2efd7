// Sparse storage, defaults and deep copies of engine objects.
#include "engine/objects/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Refusal.h"
#include "engine/schema/Classes.h"

namespace QVEngine
{
namespace
{
// Keeps a node's state as slots sorted by the address of their schema row, so that lookups are
// binary searches and a missing slot stands for the default. Getters read through FindValue and
// create nothing, while Child, Items, Part and SetElement go through ObtainValue and add slots on
// demand. Scalars, chart elements and part keys are checked before they are stored. Copies rebuild
// children through NewChild, which applies the nesting limit again. Adoption runs in two phases,
// PrepareAdoption and then TakeSlots.
constexpr int kDockFill = static_cast<int>(ZERudov::QVDockStyle::Fill);

void CheckValue(const Member& member, const Scalar& value)
{
    if (const int* number = std::get_if<int>(&value); number && (*number < member.Min || *number > member.Max))
        Refuse(IDS_ENGINE_OUT_OF_RANGE, member.Name, member.Min, member.Max);
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number))
        Refuse(IDS_ENGINE_NOT_FINITE, member.Name);
}

void CheckElement(const Member& member, int first, int second)
{
    if (member.Kind != MemberKind::Texts && member.Kind != MemberKind::NumberTable)
        Refuse(IDS_ENGINE_WRONG_TYPE, member.Name);
    for (const int index : {first, second})
    {
        if (index < 0 || index >= kMaxChartCount)
            Refuse(IDS_ENGINE_BAD_INDEX, member.Name, index);
    }
}

void CheckKey(const wchar_t* name, int index, int max)
{
    // A maximum of 0 leaves 0 as the one valid index; otherwise counting starts at 1, so a maximum
    // of 3 admits 1 to 3.
    const int min = max == 0 ? 0 : 1;
    if (index < min || index > max)
        Refuse(IDS_ENGINE_OUT_OF_RANGE, name, min, max);
}

template <typename T>
T& ElementAt(std::vector<T>& list, int index)
{
    // Index 4 in a list of two elements grows it to five, the gap filled with empty ones. Callers
    // pass indexes that CheckElement has bounded, and growth invalidates earlier references into
    // the list.
    if (std::ssize(list) <= index)
        list.resize(index + 1);
    return list[index];
}

// Lists never end in empty elements, so that equal data are stored alike.
template <typename T>
void DropEmptyTail(std::vector<T>& list)
{
    // Only the tail goes, since an empty element in the middle holds the position of those after
    // it: a, empty, c, empty becomes a, empty, c.
    while (!list.empty() && list.back() == T{})
        list.pop_back();
}
}

// Only classes with kNests add a level. At an outer nesting of 32 a plain child is still made,
// while a nesting one would reach 33 and is refused.
Node::Node(const ObjectClass& objectClass, int outerNesting)
    : m_class(objectClass), m_nesting(outerNesting + (objectClass.Has(ObjectClass::kNests) ? 1 : 0))
{
    if (m_nesting > kMaxNesting)
        Refuse(IDS_ENGINE_TOO_DEEP, kMaxNesting);
}

const Scalar& Node::Get(const Member& member) const
{
    const auto* value = Find<Scalar>(member);
    return value ? *value : member.Default;
}

void Node::Set(const Member& member, Scalar value)
{
    CheckValue(member, value);
    // The hook runs before anything is stored and only on a real change, so if it throws, the old
    // value stays.
    if (member.BeforeChange && value != Get(member))
        member.BeforeChange(*this, value);
    // Storing the default means removing the slot, which keeps equal states alike, except in
    // classes with kKeepsDefaults, where an explicit default keeps its slot.
    if (value == member.Default && !m_class.Has(ObjectClass::kKeepsDefaults))
        Erase(member);
    else
        Obtain<Scalar>(member) = std::move(value);
}

void Node::Erase(const Member& member)
{
    const auto slot = std::ranges::lower_bound(m_slots, &member, {}, &Slot::Row);
    if (slot != m_slots.end() && slot->Row == &member)
        m_slots.erase(slot);
}

Node::Value* Node::FindSlotContent(const Member& member) noexcept
{
    return const_cast<Value*>(FindValue(member));
}

const Node::Value* Node::FindValue(const Member& member) const noexcept
{
    const auto slot = std::ranges::lower_bound(m_slots, &member, {}, &Slot::Row);
    return slot != m_slots.end() && slot->Row == &member ? &slot->Content : nullptr;
}

Node::Value& Node::ObtainValue(const Member& member)
{
    // Kept as an index because reserve and insert invalidate iterators. Inserting at this position
    // preserves the order that lower_bound needs.
    const auto position = std::ranges::lower_bound(m_slots, &member, {}, &Slot::Row) - m_slots.begin();
    if (position == std::ssize(m_slots) || m_slots[position].Row != &member)
    {
        // There are thousands of nodes with a handful of slots each; doubling would waste more than it saves. Room
        // for two more at a time asked the heap for so many blocks of so many sizes that putting 5,000 controls into
        // a report just cleared took about 1.7 times as long as four at a time.
        if (m_slots.size() == m_slots.capacity())
            m_slots.reserve(m_slots.size() + 4);
        m_slots.insert(m_slots.begin() + position, {&member, {}});
    }
    return m_slots[position].Content;
}

NodePtr Node::NewChild(const ObjectClass& objectClass) const
{
    return std::make_shared<Node>(objectClass, m_nesting);
}

NodePtr Node::FindChild(const Member& member) const
{
    const auto* child = Find<NodePtr>(member);
    return child ? *child : nullptr;
}

NodePtr Node::Child(const Member& member)
{
    NodePtr child = FindChild(member);
    if (!child)
    {
        child = NewChild(member.Class());
        Obtain<NodePtr>(member) = child;
    }
    return child;
}

bool Node::HoldsPlainBox(const Member& member) const
{
    return member.PlainBox != QVControlType{} && !Get<bool>(L"FreeCell");
}

NodeList& Node::Items(const Member& member)
{
    // Only a member with no slot gets the default control. A stored list that was emptied stays
    // empty, while after Erase the next call makes the control anew.
    if (!FindValue(member) && HoldsPlainBox(member))
    {
        const NodePtr box = NewChild(ControlClass(member.PlainBox));
        box->Set(box->Class()[L"Dock"], kDockFill);
        Obtain<NodeList>(member).push_back(box);
    }
    return Obtain<NodeList>(member);
}

const PartMap* Node::FindParts(const Member& member) const
{
    const auto* parts = Find<std::unique_ptr<PartMap>>(member);
    return parts ? parts->get() : nullptr;
}

PartMap& Node::Parts(const Member& member)
{
    auto& parts = Obtain<std::unique_ptr<PartMap>>(member);
    if (!parts)
        parts = std::make_unique<PartMap>();
    return *parts;
}

NodePtr Node::FindPart(const Member& member, PartKey key) const
{
    const PartMap* parts = FindParts(member);
    if (!parts)
        return nullptr;
    const auto found = parts->find(key);
    return found == parts->end() ? nullptr : found->second;
}

NodePtr Node::Part(const Member& member, PartKey key)
{
    CheckKey(L"Row", key.Row, member.MaxRow);
    CheckKey(L"Column", key.Column, member.MaxColumn);
    if (NodePtr part = FindPart(member, key))
        return part;
    return Parts(member).emplace(key, NewChild(member.Class())).first->second;
}

Scalar Node::GetElement(const Member& member, int first, int second) const
{
    CheckElement(member, first, second);
    if (member.Kind == MemberKind::Texts)
    {
        const auto* texts = Find<TextList>(member);
        return texts && first < std::ssize(*texts) ? (*texts)[first] : std::wstring();
    }
    const auto* rows = Find<NumberRows>(member);
    return rows && first < std::ssize(*rows) && second < std::ssize((*rows)[first]) ? (*rows)[first][second] : 0.0;
}

int Node::CountElements(const Member& member, int first) const
{
    // A first of -1 asks for the number of rows, so it is raised to 0 for the check alone.
    CheckElement(member, std::max(first, 0), 0);
    if (member.Kind == MemberKind::Texts)
    {
        const auto* texts = Find<TextList>(member);
        return texts ? static_cast<int>(texts->size()) : 0;
    }
    const auto* rows = Find<NumberRows>(member);
    if (!rows)
        return 0;
    if (first < 0)
        return static_cast<int>(rows->size());
    return first < std::ssize(*rows) ? static_cast<int>((*rows)[first].size()) : 0;
}

void Node::SetElement(const Member& member, int first, int second, Scalar value)
{
    CheckValue(member, value);
    // Writing what already reads back stops here, so an empty text or 0 past the end does not grow
    // the list. GetElement also refuses wrong kinds and indexes before storage is touched.
    if (value == GetElement(member, first, second))
        return;
    if (member.Kind == MemberKind::Texts)
    {
        auto& texts = Obtain<TextList>(member);
        ElementAt(texts, first) = std::get<std::wstring>(std::move(value));
        DropEmptyTail(texts);
        return;
    }
    auto& rows = Obtain<NumberRows>(member);
    ElementAt(ElementAt(rows, first), second) = std::get<double>(value);
    // The row is trimmed before the table, because a row emptied by the first call can then be
    // dropped by the second: clearing the only value of the last row removes that row.
    DropEmptyTail(rows[first]);
    DropEmptyTail(rows);
}

bool Node::IsDefault() const
{
    return std::ranges::all_of(m_slots, [this](const Slot& slot) { return IsDefault(*slot.Row); });
}

bool Node::IsNewPlainBox(QVControlType type) const
{
    const Member* dock = &m_class[L"Dock"];
    // Dock is exempt from the default check because Items itself sets it to Fill in a new box.
    return &m_class == &ControlClass(type) && Get(*dock) == Scalar(kDockFill) &&
           std::ranges::all_of(m_slots, [&](const Slot& slot) { return slot.Row == dock || IsDefault(*slot.Row); });
}

bool Node::IsDefault(const Member& member) const
{
    // What counts as default depends on the kind: a stored optional object never does, an
    // inherited font only without any slot, and a member with a plain box only while it holds that
    // one unchanged control, so an emptied list there is a difference.
    const auto isDefault = [&]<typename T>(const T& content) -> bool {
        if constexpr (std::is_same_v<T, Scalar>)
            return content == member.Default;
        else if constexpr (std::is_same_v<T, NodePtr>)
            return member.Kind == MemberKind::InheritedFont ? content->IsUntouched()
                                                            : member.Kind == MemberKind::Object && content->IsDefault();
        else if constexpr (std::is_same_v<T, NodeList>)
            return HoldsPlainBox(member) ? content.size() == 1 && content[0]->IsNewPlainBox(member.PlainBox)
                                         : content.empty();
        else if constexpr (requires { content.empty(); })
            return content.empty();
        else
            return !content;
    };
    const Value* value = FindValue(member);
    return !value || std::visit(isDefault, *value);
}

NodePtr Node::Blank() const
{
    // The constructor adds the class's own level again, so it is taken off first: a nesting class
    // at level 3 passes 2 and gets 3.
    return std::make_shared<Node>(m_class, m_nesting - (m_class.Has(ObjectClass::kNests) ? 1 : 0));
}

NodePtr Node::CopyOfChild(const Node& child) const
{
    NodePtr copy = NewChild(child.m_class);
    copy->CopyFrom(child);
    return copy;
}

void Node::CopyFrom(const Node& source)
{
    const auto copyOf = [this]<typename T>(const T& content) -> Value {
        if constexpr (std::is_same_v<T, NodePtr>)
        {
            return CopyOfChild(*content);
        }
        else if constexpr (std::is_same_v<T, NodeList>)
        {
            NodeList items = content;
            for (NodePtr& item : items)
                item = CopyOfChild(*item);
            return items;
        }
        else if constexpr (std::is_same_v<T, std::unique_ptr<PartMap>>)
        {
            auto parts = std::make_unique<PartMap>(*content);
            for (auto& [key, part] : *parts)
                part = CopyOfChild(*part);
            return parts;
        }
        else
        {
            return content;
        }
    };
    for (const Slot& slot : source.m_slots)
    {
        if (!source.IsDefault(*slot.Row) || m_class.Has(ObjectClass::kKeepsDefaults))
            ObtainValue(*slot.Row) = std::visit(copyOf, slot.Content);
    }
}

bool Node::KeepsIdentity(const Slot& slot)
{
    return slot.Row->Kind == MemberKind::Object || slot.Row->Kind == MemberKind::InheritedFont;
}

void Node::PrepareAdoption(Node& other) const
{
    // Recurses so that the other node has a counterpart for each always-present child stored here,
    // at every depth. TakeSlots relies on this, as it is noexcept and cannot create one.
    for (const Slot& slot : m_slots)
    {
        if (KeepsIdentity(slot))
            std::get<NodePtr>(slot.Content)->PrepareAdoption(*other.Child(*slot.Row));
    }
}

void Node::Adopt(Node& other)
{
    // Whatever must be made is made first, so that a failure changes nothing; the rest only moves.
    PrepareAdoption(other);
    TakeSlots(other);
}

void Node::TakeSlots(Node& other) noexcept
{
    for (const Slot& slot : m_slots)
    {
        if (!KeepsIdentity(slot))
            continue;
        const auto& child = std::get<NodePtr>(slot.Content);
        NodePtr& counterpart = std::get<NodePtr>(*other.FindSlotContent(*slot.Row));
        // The child takes over its counterpart's contents and then its place in the other's slots,
        // so the vector moved below carries the old child with the new state, and pointers to it
        // stay valid. The added reference keeps it alive when the old slots are destroyed.
        child->TakeSlots(*counterpart);
        counterpart = child;
    }
    m_slots = std::move(other.m_slots);
    other.m_slots.clear();
}
}
