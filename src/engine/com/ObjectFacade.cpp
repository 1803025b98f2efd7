// Members by name, for the designer and for hosts.
#include "engine/com/ObjectFacade.h"

#include "engine/Refusal.h"
#include "engine/com/CollectionFacade.h"
#include "engine/com/PictureFacade.h"
#include "engine/com/ReportFacade.h"
#include "engine/com/Values.h"
#include "engine/schema/Classes.h"
#include "platform/Boundary.h"

namespace QVEngine
{
namespace
{
// A member's id is its position in the class, counted from one of these. Each member that may be absent also has a
// method that creates it: InsertDetailGrid.
constexpr DISPID kFirstMemberId = 0x100;
// An insert id mirrors the member id of the same position: the member at position 3 has 0x103, its
// insert method 0x203. Each range has room for 0x100 members before it runs into the next, and the
// ids of derived classes begin at 0x300.
constexpr DISPID kFirstInsertId = 0x200;
constexpr std::wstring_view kInsertPrefix = L"Insert";

// The facade for nodes of every class but the report, which needs further interfaces. ObjectFacade
// has no constructor that takes a node, so Bind must be called here.
class PlainFacade final : public ComObject<ObjectFacade>
{
public:
    PlainFacade(NodePtr node, SerializerPtr serializer) { Bind(std::move(node), std::move(serializer)); }
};

// These kinds are handed out as collection objects. Texts, NumberTable and Parts also hold several
// values, but are reached by index through RunElement and RunPart.
bool IsCollection(const Member& member)
{
    return member.Kind == MemberKind::List || member.Kind == MemberKind::Controls ||
           member.Kind == MemberKind::Pictures;
}

void ExpectKind(bool hasRightKind, const Member& member)
{
    if (!hasRightKind)
        Refuse(IDS_ENGINE_WRONG_TYPE, member.Name);
}

// Throws rather than returning a code, so it must be called inside a ComBoundary, as PutValue and
// PutElement do.
Variant Given(const VARIANT* value)
{
    if (!value)
        throw HResultError(E_POINTER);
    return Variant(*value);
}

// Scripts can test an absent object only with "Is Nothing".
Variant OrNothing(Variant object)
{
    // VT_EMPTY is no object, and "Is" compares only objects, so absence has to be a null IDispatch
    // pointer.
    return object.vt == VT_EMPTY ? Variant(static_cast<IDispatch*>(nullptr)) : object;
}
}

// A node has at most one facade at a time. Asking twice for the same node gives the same COM
// object while someone still holds it.
ComPtr<IQVObject> WrapNode(const NodePtr& node, const SerializerPtr& serializer)
{
    if (!node || node->Facade)
        return node ? static_cast<IQVObject*>(node->Facade) : nullptr;
    // Classes are compared by address, as each is a single shared object. A report must get the
    // facade that also offers IQVReport.
    if (&node->Class() == &ReportClass())
        return WrapReport(node, serializer);
    return MakeCom<PlainFacade>(node, serializer).Get();
}

const Node* NodeOf(IUnknown* object, const ObjectClass& objectClass)
{
    // An object from elsewhere does not answer to INodeSource, so it ends as null here and the
    // caller decides how to refuse it.
    const auto source = TryQuery<INodeSource>(object);
    return source && &source->Source().Class() == &objectClass ? &source->Source() : nullptr;
}

// To be called once, from the constructor, before any other method, since they all use m_node
// unchecked.
void ObjectFacade::Bind(NodePtr node, SerializerPtr serializer)
{
    m_node = std::move(node);
    m_serializer = std::move(serializer);
    // The node refers back without owning. An owning reference would form a cycle with m_node, and
    // neither would ever be freed.
    m_node->Facade = static_cast<IQVObject*>(this);
}

ObjectFacade::~ObjectFacade()
{
    // The node may outlive its facade. Clearing the pointer makes the next WrapNode build a new
    // facade instead of returning a destroyed one. The node is null if construction failed before
    // Bind.
    if (m_node)
        m_node->Facade = nullptr;
}

const Member& ObjectFacade::MemberNamed(LPCWSTR name) const
{
    if (!name)
        throw HResultError(E_POINTER);
    return m_node->Class()[name];
}

Serializer& ObjectFacade::RequireSerializer() const
{
    if (!m_serializer)
        throw HResultError(E_UNEXPECTED);
    return *m_serializer;
}

// Passes on this object's serializer, so that a child reached from a scratch object can be written
// and read as well. A null child gives an empty value.
Variant ObjectFacade::ChildValue(const NodePtr& child) const
{
    return ToDispatchValue(WrapNode(child, m_serializer).Get());
}

// Reads without creating what may be absent: pictures and optional objects are only looked up.
// Kinds that need an index fall through to ExpectKind and are refused.
Variant ObjectFacade::Get(const Member& member) const
{
    if (member.IsScalar())
        return GetScalar(*m_node, member);
    if (IsCollection(member))
        return ToDispatchValue(WrapCollection(m_node, member, m_serializer).Get());
    if (member.Kind == MemberKind::Picture)
    {
        const auto* picture = m_node->Find<PicturePtr>(member);
        return ToPictureValue(picture ? *picture : nullptr);
    }
    if (member.Kind == MemberKind::OptionalObject)
        return ChildValue(m_node->FindChild(member));
    ExpectKind(member.Kind == MemberKind::Object || member.Kind == MemberKind::InheritedFont, member);
    return ChildValue(m_node->Child(member));
}

void ObjectFacade::Put(const Member& member, const Variant& value)
{
    // The order matters: a font member goes to PutFont whatever its kind, so this test precedes
    // the one for optional objects. Lists and plain objects can't be replaced and are refused as
    // read-only. A picture value of Nothing removes the stored picture.
    if (member.IsScalar())
        PutScalar(*m_node, member, value);
    else if (member.Class == FontClass)
        PutFont(member, value);
    else if (member.Kind == MemberKind::OptionalObject)
        PutOptional(member, value);
    else if (member.Kind != MemberKind::Picture)
        Refuse(IDS_ENGINE_READ_ONLY, member.Name);
    else if (const PicturePtr picture = PictureOf(value, member))
        m_node->Obtain<PicturePtr>(member) = picture;
    else
        m_node->Erase(member);
}

// Accepts an OLE font, a font object of this library, or Nothing, which leaves the new font as it
// was made and so resets the member.
void ObjectFacade::PutFont(const Member& member, const Variant& value)
{
    // Filled apart from the report, so a value that is refused leaves the present font as it was.
    const NodePtr font = m_node->NewChild(FontClass());
    if (const auto oleFont = value.AsObject<IFont>())
        SetFromOleFont(*font, *oleFont.Get());
    else if (const Node* other = NodeOf(value.AsObject<IUnknown>().Get(), FontClass()))
        SetFromOleFont(*font, *ToOleFont(*other).Get());
    else
        ExpectKind(IsNothing(value), member);
    // The font node stays and only takes over the content, so a facade that a host already holds
    // still belongs to this member.
    m_node->Child(member)->Adopt(*font);
}

// Assigning stores a copy, so the source object and this member do not share a node afterwards.
// Nothing removes the member.
void ObjectFacade::PutOptional(const Member& member, const Variant& value)
{
    if (IsNothing(value))
    {
        m_node->Erase(member);
        return;
    }
    const Node* source = NodeOf(value.AsObject<IUnknown>().Get(), member.Class());
    ExpectKind(source, member);
    const NodePtr copy = m_node->NewChild(member.Class());
    copy->CopyFrom(*source);
    // Stored last: if the copying throws, the former object is still in place.
    m_node->Obtain<NodePtr>(member) = copy;
}

void ObjectFacade::SetElement(const Member& member, int first, int second, const Variant& value)
{
    // The element is converted as if it were a scalar member: to text for Texts, to a number for
    // everything else.
    const MemberKind kind = member.Kind == MemberKind::Texts ? MemberKind::Text : MemberKind::Number;
    m_node->SetElement(member, first, second, ToScalar(value, kind, member));
}

STDMETHODIMP ObjectFacade::GetValue(LPCWSTR name, VARIANT* value)
{
    return ComAnswer(value, [&] {
        const Member& member = MemberNamed(name);
        // Fonts leave here as OLE fonts, whereas Get, which scripts use, hands out the library's
        // own font object.
        if (member.Class != FontClass)
            return Get(member).Detach();
        // An inherited font that was never set is reported as VT_EMPTY, so the caller can tell it
        // from one that was set.
        if (member.Kind == MemberKind::InheritedFont && m_node->IsDefault(member))
            return VARIANT{};
        return Variant(static_cast<IUnknown*>(ToOleFont(*m_node->Child(member)).Get())).Detach();
    });
}

STDMETHODIMP ObjectFacade::PutValue(LPCWSTR name, const VARIANT* value)
{
    // Shares Put with script assignments, so both callers meet the same conversions and refusals.
    return ComBoundary([&] { Put(MemberNamed(name), Given(value)); });
}

STDMETHODIMP ObjectFacade::GetElement(LPCWSTR name, int first, int second, VARIANT* value)
{
    return ComAnswer(value, [&] { return ToVariant(m_node->GetElement(MemberNamed(name), first, second)).Detach(); });
}

STDMETHODIMP ObjectFacade::PutElement(LPCWSTR name, int first, int second, const VARIANT* value)
{
    return ComBoundary([&] { SetElement(MemberNamed(name), first, second, Given(value)); });
}

STDMETHODIMP ObjectFacade::GetElementCount(LPCWSTR name, int first, int* count)
{
    return ComAnswer(count, [&] { return m_node->CountElements(MemberNamed(name), first); });
}

STDMETHODIMP ObjectFacade::InsertChild(LPCWSTR name, IQVObject** child)
{
    return ComAnswer(child, [&] {
        const Member& member = MemberNamed(name);
        ExpectKind(member.Kind == MemberKind::Object || member.Kind == MemberKind::OptionalObject, member);
        // Child creates the object if it is absent, unlike the FindChild that Get uses for
        // optional members.
        return WrapNode(m_node->Child(member), m_serializer).Detach();
    });
}

STDMETHODIMP ObjectFacade::GetPart(LPCWSTR name, int row, int column, BOOL create, IQVObject** part)
{
    return ComAnswer(part, [&] {
        const Member& member = MemberNamed(name);
        ExpectKind(member.Kind == MemberKind::Parts, member);
        const PartKey key{row, column};
        // Without create, a part that does not exist gives a null pointer and no error. With it,
        // the part is made.
        return WrapNode(create ? m_node->Part(member, key) : m_node->FindPart(member, key), m_serializer).Detach();
    });
}

STDMETHODIMP ObjectFacade::Serialize()
{
    // Appends this node to the block that the shared serializer is writing, so BeginSerialize
    // comes first. Fails with E_UNEXPECTED for objects without a serializer.
    return ComBoundary([&] { RequireSerializer().Write(*m_node); });
}

STDMETHODIMP ObjectFacade::Deserialize()
{
    return ComBoundary([&] { RequireSerializer().Read(*m_node); });
}

// For "InsertDetailGrid" the prefix is cut off and "DetailGrid" sought. At position 5 it gives
// 0x205, while plain "DetailGrid" gives 0x105. A name with the prefix is looked up only as an
// insert method.
DISPID ObjectFacade::IdOf(std::wstring_view name) const
{
    const bool inserts = StartsWithNoCase(name, kInsertPrefix);
    if (inserts)
        name.remove_prefix(kInsertPrefix.size());
    for (DISPID id = inserts ? kFirstInsertId : kFirstMemberId; const Member& member : m_node->Class().Members())
    {
        if (EqualsNoCase(name, member.Name) && (!inserts || member.Kind == MemberKind::OptionalObject))
            return id;
        // Counts members that do not match too, since Run turns the id back into a position.
        ++id;
    }
    return DISPID_UNKNOWN;
}

Variant ObjectFacade::Run(DISPID id, const Invocation& call)
{
    const auto members = m_node->Class().Members();
    const auto memberFrom = [&](DISPID first) {
        // Checks both ends of the range, because a host may pass any number as an id. With 20
        // members, 0x113 is the last valid member id.
        return id >= first && id - first < std::ssize(members) ? &members[id - first] : nullptr;
    };
    if (const Member* member = memberFrom(kFirstMemberId))
        return RunMember(*member, call);

    const Member* inserted = memberFrom(kFirstInsertId);
    // Tested again although IdOf gives such ids only for optional objects, since a host can call
    // Invoke with an id it never asked for.
    if (!inserted || inserted->Kind != MemberKind::OptionalObject)
        throw HResultError(DISP_E_MEMBERNOTFOUND);
    call.ExpectCall(0);
    return ChildValue(m_node->Child(*inserted));
}

// Indexed kinds are dealt with first, because the plain read and assignment at the end accept no
// arguments.
Variant ObjectFacade::RunMember(const Member& member, const Invocation& call)
{
    if (member.Kind == MemberKind::Texts || member.Kind == MemberKind::NumberTable)
        return RunElement(member, call);
    if (member.Kind == MemberKind::Parts)
        return RunPart(member, call);
    // ReportHeaders(1) is short for ReportHeaders.Item(1).
    if (IsCollection(member) && !call.Arguments.empty())
    {
        call.ExpectCall(1);
        return ItemOf(*m_node, member, call.Arguments[0].AsInt(), m_serializer);
    }

    call.ExpectArguments(0);
    // Only object members turn an empty result into Nothing; an empty scalar is passed on as it
    // is.
    if (!call.Assigned)
        return member.IsScalar() ? Get(member) : OrNothing(Get(member));
    Put(member, *call.Assigned);
    return {};
}

Variant ObjectFacade::RunElement(const Member& member, const Invocation& call)
{
    const bool isTable = member.Kind == MemberKind::NumberTable;
    // Counts only the indexes, as an assigned value has already been taken out of Arguments. A
    // table cell needs two, a text one, with 0 as its second index.
    call.ExpectArguments(isTable ? 2 : 1);
    const int first = call.Arguments[0].AsInt();
    const int second = isTable ? call.Arguments[1].AsInt() : 0;
    if (!call.Assigned)
        return ToVariant(m_node->GetElement(member, first, second));
    SetElement(member, first, second, *call.Assigned);
    return {};
}

Variant ObjectFacade::RunPart(const Member& member, const Invocation& call)
{
    // A maximum of 0 means that the parts have no such dimension.
    const bool hasRow = member.MaxRow != 0;
    const bool hasColumn = member.MaxColumn != 0;
    call.ExpectCall(hasRow && hasColumn ? 2 : 1);
    // With one argument, front and back are the same value, and the missing dimension gets 0. So
    // (2) on parts with rows only gives {2, 0}, on parts with columns only {0, 2}, and (2, 5) on
    // parts with both gives {2, 5}.
    const PartKey key{hasRow ? call.Arguments.front().AsInt() : 0, hasColumn ? call.Arguments.back().AsInt() : 0};
    // Scripts always create the part they name, as GetPart does with create set.
    return ChildValue(m_node->Part(member, key));
}
}
