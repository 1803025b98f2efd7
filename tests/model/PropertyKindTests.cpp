// Descriptors between their values and their texts, and over several objects.
#include "kit/Designer.h"
#include "kit/PropertyValues.h"
#include "model/properties/GroupProperties.h"
#include "support/util/QVException.h"

using namespace QVTest;

namespace
{
class PropertyKinds : public DesignerTest
{
protected:
    PropertyKinds()
    {
        // The two controls differ in Left and in their border styles, so both groups of the last
        // test hold unequal values.
        Load(R"({"ReportHeaders": [{"Height": 2, "Controls": [{"ControlType": 1, "Name": "A", "Left": 1},
                 {"ControlType": 1, "Name": "B", "Left": 2, "Border": {"Styles": 3}}]}]})");
    }
};
}

TEST_F(PropertyKinds, ReadTypedTextOrRefuseItAndKeepTheirValue)
{
    constexpr const wchar_t* kRefused = nullptr;
    // Leading blanks and trailing letters of a number are ignored, while 2147483648, one more than
    // an int holds, is refused. A point may lack its second number but not the comma. Flag names
    // match in any case and also take the full-width comma, but a bracketed list is refused unless
    // it is empty.
    const std::array<const wchar_t*, 3> cases[] = {
        {L"PaddingLeft", L" 12abc", L"12"},
        {L"PaddingLeft", L"abc", L"0"},
        {L"PaddingLeft", L"2147483648", kRefused},
        {L"TextAngle", L"-1.256x", L"-1.26"},
        {L"TextAngle", L"1e999", kRefused},
        {L"Location", L"1.5,", L"1.50,0.00"},
        {L"Location", L"3", kRefused},
        {L"Location", L"3,1e999", kRefused},
        {L"Border.Styles", L"drawtop，DrawLeft;", L"[DrawLeft,DrawTop]"},
        {L"Border.Styles", L"[DrawLeft, DrawTop]", kRefused},
        {L"Border.Styles", L"[]", L"[]"},
        {L"Name", L" a\rb ", L"ab"},
        {L"Tag", L" a ", L" a "},
    };
    for (const auto& [name, typed, shown] : cases)
    {
        SCOPED_TRACE(ToUtf8(typed));
        CPropertyBase& property = Property(Find(L"A"), name);
        // The cases share one object and are not reset between each other, so a refused text must
        // leave the value of the case before: after "abc" that is 0.
        const std::wstring before = property.GetValueText(false);
        if (shown)
            property.SetValueFromText(typed);
        else
            EXPECT_THROW(property.SetValueFromText(typed), CQVException);
        EXPECT_EQ(property.GetValueText(false), shown ? shown : before);
    }
}

TEST_F(PropertyKinds, ChildRowsAreAsUniformAsTheirGroup)
{
    const ObjectList both{&Find(L"A"), &Find(L"B")};
    for (const wchar_t* name : {L"Location", L"Border.Styles"})
    {
        CPropertyBase& group = Property(*both[0], name);
        // The single object after the pair matters: Uniform has to return to true and not keep the
        // false that the pair left behind.
        for (const ObjectList& selection : {ObjectList{both[0]}, both, ObjectList{both[1]}})
        {
            ComputeVisibilityAsTheInspector(group, selection);
            group.LoadFromSelection(selection);
            EXPECT_EQ(group.Children[0]->Uniform, selection.size() == 1) << ToUtf8(name);
        }
    }
}
