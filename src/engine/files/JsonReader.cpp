// From JSON to nodes. The parser does not recurse, and this reader recurses only as deep as nodes can nest.
#include "engine/files/JsonReader.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/Refusal.h"
#include "engine/files/Base64.h"
#include "engine/files/JsonDisposal.h"
#include "engine/files/JsonWriter.h"
#include "engine/pictures/Picture.h"
#include "engine/schema/Classes.h"
#include "platform/ScopeExit.h"

namespace QVEngine
{
namespace
{
using Json = nlohmann::json;

// Builds the document as the library would, but into one that the reader owns from the first value on, so that a
// failure part of the way can empty what was built before it goes.
class DocumentBuilder
{
public:
    explicit DocumentBuilder(Json& document) : m_document(document) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    // Creates the member's slot and remembers it; the value that the parser reports next goes
    // there.
    bool key(Json::string_t& name)
    {
        // A name given twice keeps the last value, as the library's own parser does.
        m_member = &(*m_open.back())[std::move(name)];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    template <typename Failure>
    bool parse_error(std::size_t, const std::string&, const Failure& failure)
    {
        // Thrown with its own type, so that Parse can tell a syntax error from a number that is
        // out of range.
        throw failure;
    }

private:
    // The value takes its place in the document before anything else can fail.
    Json& Place(Json value)
    {
        // The root is used while no container is open. An open array gets a new last item, and an
        // open object uses the slot that key() chose.
        Json* slot = &m_document;
        if (!m_open.empty() && m_open.back()->is_array())
            slot = &m_open.back()->emplace_back();
        else if (!m_open.empty())
            slot = m_member;
        *slot = std::move(value);
        return *slot;
    }
    bool Add(Json value)
    {
        Place(std::move(value));
        return true;
    }
    // A container that is open does not move: only the innermost one grows.
    bool Open(Json container)
    {
        Json& placed = Place(std::move(container));
        m_open.push_back(&placed);
        return true;
    }
    bool Close()
    {
        // The enclosing container becomes the innermost again: in [[1],2] the 2 goes to the outer
        // array once the inner one has closed.
        m_open.pop_back();
        return true;
    }

    Json& m_document;
    // The open containers from the outermost to the innermost, as pointers into the document.
    std::vector<Json*> m_open;
    // Stale once its value is placed, which does no harm because an object reports a key before
    // each value.
    Json* m_member = nullptr;
};

Json Parse(std::string_view text)
{
    Json document;
    const ScopeFail dismantled([&document] { Dismantle(document, 0); });
    // The parser's own message quotes the text, which may hold a password.
    try
    {
        DocumentBuilder builder(document);
        Json::sax_parse(text, &builder);
        return document;
    }
    catch (const Json::parse_error& error)
    {
        const std::string_view before = text.substr(0, error.byte > 0 ? error.byte - 1 : 0);
        // Without a line break rfind answers npos, and adding 1 wraps to 0, so the whole text is
        // the line. Converting it first makes the column count UTF-16 units instead of bytes.
        const std::wstring lineSoFar = FromUtf8(before.substr(before.rfind('\n') + 1));
        Refuse(IDS_ENGINE_BAD_JSON, static_cast<int>(std::ranges::count(before, '\n')) + 1,
               static_cast<int>(lineSoFar.size()) + 1);
    }
    catch (const Json::out_of_range&)
    {
        // A literal such as 1e999 is valid JSON but fits no double.
        Refuse(IDS_ENGINE_NUMBER_TOO_LARGE);
    }
}

void Expect(bool hasRightType, const wchar_t* name)
{
    if (!hasRightType)
        Refuse(IDS_ENGINE_WRONG_TYPE, name);
}

// Compares as double, so that a 64-bit value is refused before it could be cut down to 32 bits:
// 5000000000 is no integer here. Neither is 3.0, which the library holds as a floating-point
// number.
bool IsInteger(const Json& json, double min = INT_MIN, double max = INT_MAX)
{
    return json.is_number_integer() && json.get<double>() >= min && json.get<double>() <= max;
}

const std::string& TextOf(const Json& json, const Member& member)
{
    Expect(json.is_string(), member.Name);
    return json.get_ref<const std::string&>();
}

// Accepts both forms that WriteScalar produces. A number keeps its 32 bits, so 4294967295 is
// stored as -1.
int ReadColor(const Json& json, const Member& member)
{
    if (IsInteger(json, 0, UINT_MAX))
        return static_cast<int>(json.get<unsigned>());
    const std::string& text = TextOf(json, member);
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // The length is tested before the first character is read. Requiring the conversion to stop at
    // the end makes all six characters hex digits: "#12G456" stops at the G and is refused.
    Expect(text.size() == std::string_view("#RRGGBB").size() && text[0] == '#' &&
               std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
           member.Name);
    // The text has red in the high byte, a COLORREF has it in the low one, so red and blue change
    // places: "#FF8000" becomes 0x0080FF.
    return static_cast<int>(RGB(GetBValue(rgb), GetGValue(rgb), GetRValue(rgb)));
}

// The order matters for a member of kind Any: 5 becomes an int, while 5.5 and 5000000000 fall
// through to double. A kind that accepts no text is refused at the last test, and null is refused
// by TextOf.
Scalar ReadScalar(const Json& json, const Member& member)
{
    const auto accepts = [&](MemberKind kind) { return member.Kind == kind || member.Kind == MemberKind::Any; };
    if (member.Kind == MemberKind::Color)
        return ReadColor(json, member);
    if (accepts(MemberKind::Boolean) && json.is_boolean())
        return json.get<bool>();
    if (accepts(MemberKind::Integer) && IsInteger(json))
        return json.get<int>();
    if (accepts(MemberKind::Number) && json.is_number())
        return json.get<double>();
    Expect(accepts(MemberKind::Text), member.Name);
    return FromUtf8(TextOf(json, member));
}

// A text that is not Base64 reaches Decode as an empty block.
PicturePtr ReadPicture(const Json& json, const Member& member)
{
    return Picture::Decode(FromBase64(TextOf(json, member)));
}

// Takes a key that is no member out of an object; 0 when there is none.
int TakeInteger(Json& object, const wchar_t* name)
{
    // On a value that is no object, find answers end(), so this yields 0 and leaves the refusal to
    // Object.
    const auto found = object.find(ToUtf8(name));
    if (found == object.end())
        return 0;
    Expect(IsInteger(*found), name);
    const int value = found->get<int>();
    object.erase(found);
    return value;
}

// A missing type, or one that is no int, is passed on as 0. The key stays in the object, so Object
// meets it again among the members.
const ObjectClass& ClassOfControl(const Json& json)
{
    const auto type = json.find("ControlType");
    return ControlClass(static_cast<QVControlType>(type != json.end() && IsInteger(*type) ? type->get<int>() : 0));
}

class Reader
{
public:
    // Reads into a blank node and hands the result over only when all of it was accepted, so a
    // refusal or a lack of memory part of the way leaves the target untouched.
    void Replace(Json& json, Node& node)
    {
        const NodePtr fresh = node.Blank();
        try
        {
            Object(json, *fresh);
        }
        catch (const HResultError& error)
        {
            // At the root there is no place to name, so the refusal goes on as it is.
            if (m_path.empty())
                throw;
            // Cuts off the leading dot: ".Columns[2].Name" is reported as "Columns[2].Name".
            Refuse(IDS_ENGINE_ERROR_AT, m_path.substr(1), error.Message());
        }
        node.Adopt(*fresh);
    }

private:
    // The path is restored only on success, so after a refusal it says where that happened.
    template <typename Read>
    void Within(const std::wstring& step, Read read)
    {
        const size_t length = m_path.size();
        m_path += step;
        read();
        m_path.resize(length);
    }

    template <typename Read>
    void ForEachItem(Json& array, const Member& member, Read read)
    {
        Expect(array.is_array(), member.Name);
        // The path counts items from 1, while the callback gets the index from 0.
        for (size_t index = 0; index < array.size(); ++index)
            Within(L"[" + std::to_wstring(index + 1) + L"]", [&] { read(array[index], static_cast<int>(index)); });
    }

    void Object(Json& json, Node& node)
    {
        if (!json.is_object())
            Refuse(IDS_ENGINE_NOT_AN_OBJECT, node.Class().Name());
        // Some values govern others, so they are stored in the schema's order, whatever the text's.
        std::map<const Member*, Json*> values;
        // The map sorts by the address of the member, so the order depends on a class keeping its
        // members in memory in schema order. The values stay in the document; the map only points
        // to them.
        for (auto& [name, value] : json.get_ref<Json::object_t&>())
            values.emplace(&node.Class()[FromUtf8(name)], &value);
        for (const auto& entry : values)
            Within(std::wstring(L".") + entry.first->Name, [&] { Value(*entry.second, node, *entry.first); });
    }

    void Items(Json& json, Node& node, const Member& member)
    {
        // Collected aside, so the node gets the list when every item has been read.
        NodeList items;
        const auto readItem = [&](Json& item, int) {
            // In a list of controls each item chooses its own class, so one list can mix several.
            items.push_back(node.NewChild(member.Kind == MemberKind::Controls ? ClassOfControl(item) : member.Class()));
            Object(item, *items.back());
        };
        ForEachItem(json, member, readItem);
        node.Obtain<NodeList>(member) = std::move(items);
    }

    void Part(Json& json, Node& node, const Member& member)
    {
        // Both keys must be out before Object runs, since they are not members. Either may be
        // missing: {"Row": 2} gives the key (2, 0).
        const PartKey key{TakeInteger(json, L"Row"), TakeInteger(json, L"Column")};
        // Must come before node.Part, which supplies the part for the key; afterwards a repeated
        // key could not be told from a new one.
        if (node.FindPart(member, key))
            Refuse(IDS_ENGINE_REPEATED_PART);
        Object(json, *node.Part(member, key));
    }

    // Runs inside the loop over the rows, so the path gets two steps: a wrong value at row 1,
    // column 2 is reported with "[2][3]".
    void NumberRow(Json& json, Node& node, const Member& member, int row)
    {
        const auto readNumber = [&](const Json& number, int column) {
            Expect(number.is_number(), member.Name);
            node.SetElement(member, row, column, number.get<double>());
        };
        ForEachItem(json, member, readNumber);
    }

    void Value(Json& json, Node& node, const Member& member)
    {
        switch (member.Kind)
        {
        case MemberKind::Picture: node.Obtain<PicturePtr>(member) = ReadPicture(json, member); break;
        case MemberKind::Object:
        case MemberKind::OptionalObject:
        case MemberKind::InheritedFont: Object(json, *node.Child(member)); break;
        case MemberKind::List:
        case MemberKind::Controls: Items(json, node, member); break;
        case MemberKind::Pictures:
            ForEachItem(json, member, [&](const Json& item, int) {
                node.Obtain<PictureList>(member).push_back(ReadPicture(item, member));
            });
            break;
        case MemberKind::Parts: ForEachItem(json, member, [&](Json& item, int) { Part(item, node, member); }); break;
        case MemberKind::Texts:
            ForEachItem(json, member, [&](const Json& item, int index) {
                node.SetElement(member, index, 0, FromUtf8(TextOf(item, member)));
            });
            break;
        case MemberKind::NumberTable:
            ForEachItem(json, member, [&](Json& item, int row) { NumberRow(item, node, member, row); });
            break;
        default: node.Set(member, ReadScalar(json, member));
        }
    }

    // The steps from the root to the value being read, empty at the root.
    std::wstring m_path;
};
}

void ReadTemplate(std::string_view text, Node& report)
{
    Json json = Parse(text);
    const ScopeExit discard([&json] { Discard(json); });
    // A missing version counts as 0 and is accepted. The key is taken out here because Object
    // would look it up as a member.
    if (const int version = TakeInteger(json, L"FormatVersion"); version > kFormatVersion)
        Refuse(IDS_ENGINE_NEWER_FORMAT, version, kFormatVersion);
    Reader().Replace(json, report);
}

// Unlike a template, a state has no version key to take out.
void ReadState(std::string_view text, Node& node)
{
    Json json = Parse(text);
    const ScopeExit discard([&json] { Discard(json); });
    Reader().Replace(json, node);
}
}
