// IQVCollection, and what hosts see of a list: Count, Item, Add, Remove, Clear and For Each.
#include "engine/com/CollectionFacade.h"

#include "engine/Refusal.h"
#include "engine/com/PictureFacade.h"
#include "engine/com/Values.h"
#include "engine/schema/Classes.h"
#include "platform/com/Enumerator.h"

namespace QVEngine
{
namespace
{
// Runs the action on the member's list, whichever kind it is.
template <typename Action>
auto WithList(Node& owner, const Member& member, Action action)
{
    return member.Kind == MemberKind::Pictures ? action(owner.Obtain<PictureList>(member))
                                               : action(owner.Items(member));
}

int CountOf(Node& owner, const Member& member)
{
    return WithList(owner, member, [](const auto& list) { return static_cast<int>(list.size()); });
}

void CheckIndex(Node& owner, const Member& member, int index)
{
    if (index < 1 || index > CountOf(owner, member))
        Refuse(IDS_ENGINE_BAD_INDEX, member.Name, index);
}

class CollectionFacade final : public ComObject<IQVCollection, Scriptable>
{
public:
    CollectionFacade(NodePtr owner, const Member& member, SerializerPtr serializer)
        : m_owner(std::move(owner)), m_member(member), m_serializer(std::move(serializer))
    {
    }

    STDMETHODIMP GetCount(int* count) override
    {
        return ComAnswer(count, [&] { return Count(); });
    }

    STDMETHODIMP GetItem(int index, VARIANT* item) override
    {
        return ComAnswer(item, [&] { return Item(index).Detach(); });
    }

    STDMETHODIMP Add(const VARIANT* argument, VARIANT* item) override
    {
        return ComAnswer(item, [&] { return AddItem(argument ? Variant(*argument) : Variant()).Detach(); });
    }

    STDMETHODIMP Remove(int index) override
    {
        return ComBoundary([&] { RemoveItem(index); });
    }

    STDMETHODIMP Clear() override
    {
        return ComBoundary([&] { RemoveAll(); });
    }

private:
    enum : DISPID
    {
        kItem = DISPID_VALUE,
        kCount,
        kAdd,
        kRemove,
        kClear,
    };

    int Count() const { return CountOf(*m_owner, m_member); }
    Variant Item(int index) const { return ItemOf(*m_owner, m_member, index, m_serializer); }

    Variant AddItem(const Variant& argument)
    {
        if (m_member.Kind == MemberKind::Pictures)
        {
            const PicturePtr picture = PictureOf(argument, m_member);
            if (!picture)
                Refuse(IDS_ENGINE_NOT_A_PICTURE);
            m_owner->Obtain<PictureList>(m_member).push_back(picture);
        }
        else
        {
            const NodePtr item = m_owner->NewChild(m_member.Kind == MemberKind::Controls
                                                       ? ControlClass(static_cast<QVControlType>(argument.AsInt()))
                                                       : m_member.Class());
            m_owner->Items(m_member).push_back(item);
        }
        return Item(Count());
    }

    void RemoveItem(int index)
    {
        CheckIndex(*m_owner, m_member, index);
        WithList(*m_owner, m_member, [&](auto& list) { list.erase(list.begin() + (index - 1)); });
    }

    void RemoveAll()
    {
        WithList(*m_owner, m_member, [](auto& list) { list.clear(); });
    }

    Variant Enumerate() const
    {
        std::vector<Variant> items;
        for (int index = 1; index <= Count(); ++index)
            items.push_back(Item(index));
        const auto handOut = [](const Variant& item) { return Variant(item).Detach(); };
        return MakeCom<Enumerator<IEnumVARIANT, VARIANT, Variant>>(std::move(items), handOut)->Identity();
    }

    DISPID IdOf(std::wstring_view name) const override
    {
        return EqualsNoCase(name, L"_NewEnum")
                   ? DISPID_NEWENUM
                   : IdInList(name, {L"Item", L"Count", L"Add", L"Remove", L"Clear"}, kItem);
    }

    Variant Run(DISPID id, const Invocation& call) override
    {
        const bool takesArgument = id == kItem || id == kRemove || (id == kAdd && m_member.Kind != MemberKind::List);
        call.ExpectCall(takesArgument ? 1 : 0);
        switch (id)
        {
        case DISPID_NEWENUM: return Enumerate();
        case kItem: return Item(call.Arguments[0].AsInt());
        case kCount: return Count();
        case kAdd: return AddItem(takesArgument ? call.Arguments[0] : Variant());
        case kRemove: RemoveItem(call.Arguments[0].AsInt()); return {};
        case kClear: RemoveAll(); return {};
        default: throw HResultError(DISP_E_MEMBERNOTFOUND);
        }
    }

    const NodePtr m_owner;
    const Member& m_member;
    const SerializerPtr m_serializer;
};
}

ComPtr<IQVCollection> WrapCollection(NodePtr owner, const Member& member, SerializerPtr serializer)
{
    return MakeCom<CollectionFacade>(std::move(owner), member, std::move(serializer)).Get();
}

Variant ItemOf(Node& owner, const Member& member, int index, const SerializerPtr& serializer)
{
    CheckIndex(owner, member, index);
    if (member.Kind == MemberKind::Pictures)
        return ToPictureValue(owner.Obtain<PictureList>(member)[index - 1]);
    return ToDispatchValue(WrapNode(owner.Items(member)[index - 1], serializer).Get());
}
}
