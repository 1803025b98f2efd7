// The one class behind every engine object: a node of the report's tree that holds only what differs from the
// defaults of its schema class.
#pragma once

#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/schema/Schema.h"

namespace QVEngine
{
class Picture;

// How deep sub-reports, free grids and group title cells may lie in one another. No deeper node can be made, so
// whatever walks a tree may recurse.
inline constexpr int kMaxNesting = 32;

struct PartKey
{
    int Row = 0;
    int Column = 0;

    auto operator<=>(const PartKey&) const = default;
};

using NodePtr = std::shared_ptr<Node>;
using NodeList = std::vector<NodePtr>;
// Pictures never change, so sharing one is as good as copying it.
using PicturePtr = std::shared_ptr<const Picture>;
using PictureList = std::vector<PicturePtr>;
using PartMap = std::map<PartKey, NodePtr>;
using TextList = std::vector<std::wstring>;
using NumberRows = std::vector<std::vector<double>>;

// Members are passed as rows of the node's own class.
class Node
{
public:
    // Throws when the node would lie too deep.
    explicit Node(const ObjectClass& objectClass, int outerNesting = 0);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const ObjectClass& Class() const { return m_class; }

    const Scalar& Get(const Member& member) const;
    template <typename T>
    const T& Get(std::wstring_view name) const
    {
        return std::get<T>(Get(m_class[name]));
    }
    // The value has the member's type. A refused one changes nothing.
    void Set(const Member& member, Scalar value);

    // What is stored for a member that is no scalar; null when nothing is.
    template <typename T>
    const T* Find(const Member& member) const
    {
        const Value* value = FindValue(member);
        return value ? std::get_if<T>(value) : nullptr;
    }
    // The same, made empty first when nothing is stored. Valid until another member is stored or erased.
    template <typename T>
    T& Obtain(const Member& member)
    {
        Value& value = ObtainValue(member);
        return std::holds_alternative<T>(value) ? std::get<T>(value) : value.emplace<T>();
    }
    void Erase(const Member& member);

    // These create what is missing.
    NodePtr Child(const Member& member);
    NodeList& Items(const Member& member);
    NodePtr Part(const Member& member, PartKey key);

    NodePtr FindChild(const Member& member) const;
    NodePtr FindPart(const Member& member, PartKey key) const;
    const PartMap* FindParts(const Member& member) const;
    // A node that can be stored in this one.
    NodePtr NewChild(const ObjectClass& objectClass) const;

    // A chart's labels and values, counted from 0.
    Scalar GetElement(const Member& member, int first, int second) const;
    // Of a list, of a table's row `first`, or with -1 of the table's rows.
    int CountElements(const Member& member, int first) const;
    void SetElement(const Member& member, int first, int second, Scalar value);

    // Whether nothing at all has been stored.
    bool IsUntouched() const { return m_slots.empty(); }
    bool IsDefault() const;
    bool IsDefault(const Member& member) const;

    // A node in its default state that could take this one's place: filled, then adopted, it changes all or nothing.
    NodePtr Blank() const;
    // Fills a node in its default state with a deep copy of one of the same class.
    void CopyFrom(const Node& source);
    // Takes the state of a node that came from Blank. The objects that always exist keep their identity.
    void Adopt(Node& other);

    // The COM object that stands for this node at the moment, so that a host gets the same one each time.
    IUnknown* Facade = nullptr;

private:
    // The map is boxed, or it would set the size of every slot.
    using Value = std::variant<Scalar, NodePtr, NodeList, PicturePtr, PictureList, std::unique_ptr<PartMap>, TextList,
                               NumberRows>;
    struct Slot
    {
        const Member* Row;
        Value Content;
    };

    const Value* FindValue(const Member& member) const noexcept;
    Value* FindSlotContent(const Member& member) noexcept;
    // The objects that always exist, which a node that adopts another keeps.
    static bool KeepsIdentity(const Slot& slot);
    // Makes in the other node each object that adopting it will need.
    void PrepareAdoption(Node& other) const;
    void TakeSlots(Node& other) noexcept;
    Value& ObtainValue(const Member& member);
    PartMap& Parts(const Member& member);
    NodePtr CopyOfChild(const Node& child) const;
    bool HoldsPlainBox(const Member& member) const;
    bool IsNewPlainBox(QVControlType type) const;

    const ObjectClass& m_class;
    int m_nesting;
    // In the order of the class's rows.
    std::vector<Slot> m_slots;
};
}
