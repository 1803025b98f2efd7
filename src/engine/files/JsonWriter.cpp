// From nodes to JSON.
#include "engine/files/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "engine/files/Base64.h"
#include "engine/files/JsonDisposal.h"
#include "engine/pictures/Picture.h"
#include "platform/ScopeExit.h"
#include "platform/Text.h"

namespace QVEngine
{
namespace
{
using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;
// A picture box that is only being moved carries this ImageIndex. Its state is then taken without the picture.
constexpr int kKeepPictureIndex = -1000;

Json WriteScalar(const Member& member, const Scalar& value)
{
    if (member.Kind == MemberKind::Color)
    {
        const auto color = static_cast<COLORREF>(std::get<int>(value));
        // A value with bits above the low 24 does not fit #RRGGBB and is written as a number,
        // which ReadColor accepts: 0x80000005 becomes 2147483653, while 0x0080FF becomes
        // "#FF8000".
        if (color > RGB(255, 255, 255))
            return color;
        return ToUtf8(FormatText(L"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color)));
    }
    // Numbers keep their type: a double of 5 is written as 5.0, so ReadScalar gives a member of
    // kind Any a double again, not an int.
    const auto write = []<typename T>(const T& content) -> Json {
        if constexpr (std::is_same_v<T, std::wstring>)
            return ToUtf8(content);
        else if constexpr (std::is_same_v<T, std::monostate>)
            return nullptr;
        else
            return content;
    };
    return std::visit(write, value);
}

// Each item takes its place before it is written, so that a failure finds every part of the document in it.
template <typename Items, typename Write>
Json WriteArray(const Items& items, Write write)
{
    Json array = Json::array();
    const ScopeFail dismantled([&array] { Dismantle(array, 0); });
    // With room for all items, adding one does not move those already written.
    array.get_ref<Json::array_t&>().reserve(items.size());
    for (const auto& item : items)
    {
        array.emplace_back();
        array.back() = write(item);
    }
    return array;
}

Json WritePicture(const PicturePtr& picture)
{
    return ToBase64(picture->Bytes());
}

class Writer
{
public:
    // True for states, where a picture may be left out; false for templates, which keep it.
    explicit Writer(bool honourKeepPicture) : m_honourKeepPicture(honourKeepPicture) {}

    // Adds the node's members to those that the object has already.
    Json Object(const Node& node, Json object = Json::object()) const
    {
        const ScopeFail dismantled([&object] { Dismantle(object, 0); });
        // Chosen before anything is written, so that the final size is known for the reservation
        // below.
        std::vector<const Member*> written;
        for (const Member& member : node.Class().Members())
        {
            // AlwaysWritten wins over both other tests. For the rest, a default value is omitted,
            // and the reader gets it from the blank node it starts with.
            if (member.AlwaysWritten || (!node.IsDefault(member) && !IsLeftOut(node, member)))
                written.push_back(&member);
        }
        // An ordered object copies all that it holds whenever it grows.
        object.get_ref<Json::object_t&>().reserve(object.size() + written.size());
        for (const Member* member : written)
            object[ToUtf8(member->Name)] = Value(node, *member);
        return object;
    }

private:
    bool IsLeftOut(const Node& node, const Member& member) const
    {
        // Only a picture in a class that also has an ImageIndex can be left out; for other members
        // the pointer is null and the answer false.
        const Member* index = member.Kind == MemberKind::Picture ? node.Class().Find(L"ImageIndex") : nullptr;
        return m_honourKeepPicture && index && node.Get(*index) == Scalar(kKeepPictureIndex);
    }

    Json Part(const PartMap::value_type& part) const
    {
        Json object = Json::object();
        const ScopeFail dismantled([&object] { Dismantle(object, 0); });
        // Zero is omitted because TakeInteger reads a missing key as 0: the key (2, 0) is written
        // with "Row" alone.
        if (part.first.Row != 0)
            object["Row"] = part.first.Row;
        if (part.first.Column != 0)
            object["Column"] = part.first.Column;
        // The key goes in first and so leads the part. The moved-from object is null, which gives
        // the guard above nothing to do; Object guards the content from here on.
        return Object(*part.second, std::move(object));
    }

    // Calls back into Object for nested nodes. What Find and its relatives answer is used without
    // a test for null, so a member of these kinds must be present in the node whenever Object
    // selects it.
    Json Value(const Node& node, const Member& member) const
    {
        switch (member.Kind)
        {
        case MemberKind::Picture: return WritePicture(*node.Find<PicturePtr>(member));
        case MemberKind::Object:
        case MemberKind::OptionalObject:
        case MemberKind::InheritedFont: return Object(*node.FindChild(member));
        case MemberKind::List:
        case MemberKind::Controls:
            return WriteArray(*node.Find<NodeList>(member), [this](const NodePtr& item) { return Object(*item); });
        case MemberKind::Pictures: return WriteArray(*node.Find<PictureList>(member), WritePicture);
        case MemberKind::Parts:
            return WriteArray(*node.FindParts(member), [this](const auto& part) { return Part(part); });
        case MemberKind::Texts: return WriteArray(*node.Find<TextList>(member), ToUtf8);
        case MemberKind::NumberTable:
            // A table becomes an array of arrays, one for each row, as NumberRow reads it.
            return WriteArray(*node.Find<NumberRows>(member), [](const std::vector<double>& row) {
                return WriteArray(row, [](double n) { return Json(n); });
            });
        default: return WriteScalar(member, node.Get(member));
        }
    }

    bool m_honourKeepPicture;
};

// Characters beyond ASCII are written as plain UTF-8. Bytes that are not valid UTF-8 become the
// replacement character; the library's default would throw instead.
std::string Dump(const Json& json, int indent)
{
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}
}

std::string WriteTemplate(const Node& report)
{
    // The version starts the object that the report's members are added to, so it stands first in
    // the file.
    Json header = Json::object();
    header["FormatVersion"] = kFormatVersion;
    Json document = Writer(false).Object(report, std::move(header));
    // Declared after the document, so it runs before the document's destructor, and after the
    // returned text has been made.
    const ScopeExit discard([&document] { Discard(document); });
    return Dump(document, kIndent) + '\n';
}

std::string WriteState(const Node& node)
{
    Json document = Writer(true).Object(node);
    const ScopeExit discard([&document] { Discard(document); });
    // A negative indent makes the library write no line breaks.
    return Dump(document, -1);
}
}
