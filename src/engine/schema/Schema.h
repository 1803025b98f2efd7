// The vocabulary of the schema tables. A class of engine object is a list of members; values by name, automation,
// serialised blocks and template files all follow from those rows.
#pragma once

#include <climits>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/Win32.h"
#include "support/vocabulary/Enums.h"

namespace QVEngine
{
using ZERudov::QVControlType;

class Node;
class ObjectClass;

using ScalarVariant = std::variant<std::monostate, bool, int, double, std::wstring>;

// A value of a member. A copy is made beside the variant and then moved in: the standard library's copy of a variant
// holding a string takes it to be never empty, so a string copy that runs out of memory would leave it empty and end
// the process while the failure unwinds.
class Scalar : public ScalarVariant
{
public:
    using ScalarVariant::ScalarVariant;
    Scalar() = default;
    Scalar(const Scalar& other) : ScalarVariant(CopyOf(other)) {}
    Scalar(Scalar&&) noexcept = default;
    Scalar& operator=(const Scalar& other)
    {
        ScalarVariant::operator=(CopyOf(other));
        return *this;
    }
    Scalar& operator=(Scalar&&) noexcept = default;
    ~Scalar() = default;

private:
    static ScalarVariant CopyOf(const ScalarVariant& other)
    {
        return std::visit(
            []<typename T>(const T& value) -> ScalarVariant {
                T copy = value;
                return ScalarVariant(std::in_place_type<T>, std::move(copy));
            },
            other);
    }
};

// Classes contain one another, so a row names a class by the function that answers it.
using ClassGetter = const ObjectClass& (*)();

enum class MemberKind
{
    Boolean,
    Integer,
    Color,
    Number,
    Text,
    Any, // a scalar of any type, or none
    Picture,
    Object,
    OptionalObject,
    InheritedFont, // a font object that counts only once something in it has been set
    List,
    Controls, // a list whose items' classes follow from their ControlType
    Pictures,
    Parts, // objects keyed by row, by column or by both
    Texts,
    NumberTable,
};

struct Member
{
    // Runs before a different value is stored, and may refuse it by throwing.
    using ChangeHandler = void (*)(Node& node, const Scalar& next);

    const wchar_t* Name;
    MemberKind Kind;
    Scalar Default;
    ClassGetter Class = nullptr;
    int Min = INT_MIN;
    int Max = INT_MAX;
    // Written to a file even at its default.
    bool AlwaysWritten = false;
    ChangeHandler BeforeChange = nullptr;
    // Controls of a grid cell: the box that the cell holds unless it is a free cell.
    QVControlType PlainBox{};
    // Parts: the largest row and column; 0 for a key that the parts do not have.
    int MaxRow = 0;
    int MaxColumn = 0;

    bool IsScalar() const { return Kind <= MemberKind::Any; }

    Member Range(int min, int max) &&;
    Member Always() &&;
    Member OnChange(ChangeHandler handler) &&;
};

class ObjectClass
{
public:
    enum Trait
    {
        kPlain = 0,
        // The class can contain itself, so its objects count towards the limit on nesting.
        kNests = 1,
        // A value is remembered as set even when it equals its default.
        kKeepsDefaults = 2,
    };

    ObjectClass(const wchar_t* name, std::initializer_list<Member> members, Trait trait = kPlain);
    // A member with the name of one of the base class takes its place.
    ObjectClass(const wchar_t* name, const ObjectClass& base, std::initializer_list<Member> members,
                Trait trait = kPlain);
    ObjectClass(const ObjectClass&) = delete;
    ObjectClass& operator=(const ObjectClass&) = delete;

    const wchar_t* Name() const { return m_name; }
    bool Has(Trait trait) const { return m_trait == trait; }
    // In the order of a file: the values, then what the object contains.
    std::span<const Member> Members() const { return m_members; }
    const Member* Find(std::wstring_view name) const;
    // Throws for a name that the class lacks.
    const Member& operator[](std::wstring_view name) const;

private:
    void Index();

    const wchar_t* m_name;
    Trait m_trait;
    std::vector<Member> m_members;
    std::unordered_map<std::wstring_view, const Member*> m_byName;
};

// The rows of the tables.
namespace Rows
{
// Lengths are in the report's unit. The defaults of some are whole pixels, at 96 to the inch, in centimetres.
constexpr double Pixels(int count)
{
    return count * 2.54 / 96;
}

Member Boolean(const wchar_t* name, bool initial = false);
Member Integer(const wchar_t* name, int initial = 0);
// An enumeration is stored as its number, and any number is kept.
Member Choice(const wchar_t* name, auto initial)
{
    return Integer(name, static_cast<int>(initial));
}
Member Color(const wchar_t* name, COLORREF initial = 0);
Member Number(const wchar_t* name, double initial = 0);
Member Text(const wchar_t* name, const wchar_t* initial = L"");
Member Any(const wchar_t* name);
Member Image(const wchar_t* name);
Member Object(const wchar_t* name, ClassGetter objectClass);
Member Optional(const wchar_t* name, ClassGetter objectClass);
Member Font(const wchar_t* name = L"Font");
Member List(const wchar_t* name, ClassGetter itemClass);
Member Controls(QVControlType plainBox = {});
Member Images(const wchar_t* name);
Member Parts(const wchar_t* name, ClassGetter partClass, int maxRow, int maxColumn);
Member Texts(const wchar_t* name);
Member NumberTable(const wchar_t* name);
}
}
