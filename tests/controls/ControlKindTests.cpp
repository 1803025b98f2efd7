// Every type of control, from its row: its classes in the engine and in the design, its picture and its template.
#include <set>

#include "ControlsFixture.h"
#include "kit/Engine.h"
#include "kit/EveryObject.h"
#include "model/core/ExplorerImages.h"
#include "platform/com/HResult.h"
#include "support/vocabulary/ControlKinds.h"

using namespace QVTest;

namespace
{
using ControlKinds = ControlsTest;

TEST_F(ControlKinds, EveryTypeHasItsClassesAndPicture)
{
    const auto engineControls = EngineReport::Create().InsertPageHeader().Collection(L"Controls");
    std::set<DSClassId> classes;
    for (const ControlKind& kind : kControlKinds)
    {
        SCOPED_TRACE(ToUtf8(kind.Name));
        const int number = static_cast<int>(kind.Type);
        EXPECT_EQ(engineControls.Add(kind.Type).Get<int>(L"ControlType"), number);

        LoadControls(R"({"Name": "Box", "ControlType": )" + std::to_string(number) + "}");
        const CDSControl& box = Box(L"Box");
        EXPECT_EQ(box.ControlType(), kind.Type);
        EXPECT_EQ(box.GetTypeName(), kind.Name);
        EXPECT_EQ(box.GetImageIndex(), ExplorerImage::OfControl(kind.Type));
        EXPECT_TRUE(box.IsKindOf(ClassId::Control));
        EXPECT_TRUE(classes.insert(box.GetClassId()).second) << "class " << box.GetClassId() << " twice";
    }
}

TEST_F(ControlKinds, ABoxOfEveryTypeIsSavedAndLoadedAsItWas)
{
    for (const ControlKind& kind : kControlKinds)
    {
        SCOPED_TRACE(ToUtf8(kind.Name));
        LoadControls(R"({"Name": "Box", "ControlType": )" + std::to_string(static_cast<int>(kind.Type)) + "}");
        const std::string saved = Saved();
        Load(saved);
        EXPECT_EQ(Box(L"Box").ControlType(), kind.Type);
        EXPECT_EQ(Saved(), saved);
    }
}

// The loops over every object, such as the property registry's, reach every type through this template.
TEST_F(ControlKinds, TheTemplateOfEveryObjectHoldsEveryType)
{
    Load(kEveryObject);
    std::set<QVControlType> types;
    const ObjectVisitor collect = [&](CDSObject& object) {
        if (const auto* control = dynamic_cast<const CDSControl*>(&object))
            types.insert(control->ControlType());
        object.ForEachChild(collect);
    };
    collect(Report());
    for (const ControlKind& kind : kControlKinds)
        EXPECT_TRUE(types.contains(kind.Type)) << ToUtf8(kind.Name);
}

TEST_F(ControlKinds, TheEngineRefusesANumberOutsideTheTypes)
{
    const auto engineControls = EngineReport::Create().InsertPageHeader().Collection(L"Controls");
    for (const int number : {static_cast<int>(kFirstControlType) - 1, static_cast<int>(kLastControlType) + 1})
    {
        try
        {
            engineControls.Add(static_cast<QVControlType>(number));
            ADD_FAILURE() << number << " was taken";
        }
        catch (const HResultError& error)
        {
            EXPECT_EQ(error.Message(), L"ControlType 必须是 1 到 " +
                                           std::to_wstring(static_cast<int>(kLastControlType)) + L" 之间的整数。");
        }
    }
}
}
