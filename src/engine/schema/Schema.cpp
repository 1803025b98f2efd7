// Building and searching the schema tables.
#include "engine/schema/Schema.h"

#include <algorithm>

#include "engine/Refusal.h"
#include "engine/schema/Classes.h"

namespace QVEngine
{
Member Member::Range(int min, int max) &&
{
    Min = min;
    Max = max;
    return std::move(*this);
}

Member Member::Always() &&
{
    AlwaysWritten = true;
    return std::move(*this);
}

Member Member::OnChange(ChangeHandler handler) &&
{
    BeforeChange = handler;
    return std::move(*this);
}

ObjectClass::ObjectClass(const wchar_t* name, std::initializer_list<Member> members, Trait trait)
    : m_name(name), m_trait(trait), m_members(members)
{
    Index();
}

ObjectClass::ObjectClass(const wchar_t* name, const ObjectClass& base, std::initializer_list<Member> members,
                         Trait trait)
    : m_name(name), m_trait(trait), m_members(base.m_members)
{
    for (const Member& member : members)
    {
        if (const Member* inherited = base.Find(member.Name))
            m_members[inherited - base.m_members.data()] = member;
        else
            m_members.push_back(member);
    }
    Index();
}

void ObjectClass::Index()
{
    std::ranges::stable_partition(m_members, &Member::IsScalar);
    for (const Member& member : m_members)
        m_byName.emplace(member.Name, &member);
}

const Member* ObjectClass::Find(std::wstring_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const Member& ObjectClass::operator[](std::wstring_view name) const
{
    const Member* member = Find(name);
    if (!member)
        Refuse(IDS_ENGINE_UNKNOWN_MEMBER, m_name, std::wstring(name));
    return *member;
}

namespace Rows
{
Member Boolean(const wchar_t* name, bool initial)
{
    return {name, MemberKind::Boolean, initial};
}

Member Integer(const wchar_t* name, int initial)
{
    return {name, MemberKind::Integer, initial};
}

Member Color(const wchar_t* name, COLORREF initial)
{
    return {name, MemberKind::Color, static_cast<int>(initial)};
}

Member Number(const wchar_t* name, double initial)
{
    return {name, MemberKind::Number, initial};
}

Member Text(const wchar_t* name, const wchar_t* initial)
{
    return {name, MemberKind::Text, std::wstring(initial)};
}

Member Any(const wchar_t* name)
{
    return {name, MemberKind::Any};
}

Member Image(const wchar_t* name)
{
    return {name, MemberKind::Picture};
}

Member Object(const wchar_t* name, ClassGetter objectClass)
{
    return {.Name = name, .Kind = MemberKind::Object, .Class = objectClass};
}

Member Optional(const wchar_t* name, ClassGetter objectClass)
{
    return {.Name = name, .Kind = MemberKind::OptionalObject, .Class = objectClass};
}

Member Font(const wchar_t* name)
{
    return {.Name = name, .Kind = MemberKind::InheritedFont, .Class = FontClass};
}

Member List(const wchar_t* name, ClassGetter itemClass)
{
    return {.Name = name, .Kind = MemberKind::List, .Class = itemClass};
}

Member Controls(QVControlType plainBox)
{
    return {.Name = L"Controls", .Kind = MemberKind::Controls, .PlainBox = plainBox};
}

Member Images(const wchar_t* name)
{
    return {name, MemberKind::Pictures};
}

Member Parts(const wchar_t* name, ClassGetter partClass, int maxRow, int maxColumn)
{
    return {.Name = name, .Kind = MemberKind::Parts, .Class = partClass, .MaxRow = maxRow, .MaxColumn = maxColumn};
}

Member Texts(const wchar_t* name)
{
    return {name, MemberKind::Texts};
}

Member NumberTable(const wchar_t* name)
{
    return {name, MemberKind::NumberTable};
}
}
}
