// Every type of control, from its row: its classes in the engine and in the design, the name hosts know it by, its
// pictures, its insert button and menu item, and its template.
#include <set>

#include "ControlsFixture.h"
#include "designer/Toolbar.h"
#include "designer/actions/MenuCommands.h"
#include "designer/toolbar/DesignerToolbarWnd.h"
#include "inspector/property/HiddenProperties.h"
#include "kit/Engine.h"
#include "kit/EveryObject.h"
#include "kit/Modal.h"
#include "model/core/ExplorerImages.h"
#include "platform/com/HResult.h"
#include "support/draw/ResourceImages.h"
#include "support/util/ResourceStrings.h"
#include "support/vocabulary/ControlKinds.h"

using namespace QVTest;

namespace
{
using ControlKinds = ControlsTest;

// The name of the object's class, as the engine tells a host that asks it for a value that the class lacks.
std::wstring EngineClassName(const EngineObject& object)
{
    try
    {
        object.Get<int>(L"NoSuchValue");
    }
    catch (const HResultError& error)
    {
        // The message starts with the class name, followed by a space. Without a space the whole
        // message is returned, which then fails the comparison and shows up in the test's output.
        return error.Message().substr(0, error.Message().find(L' '));
    }
    // Reached only if the engine accepts the unknown name; the result matches no type's name, so
    // the caller's check fails.
    return L"(none)";
}

// A picture of an image list as it is drawn on a white ground.
Image PictureOf(HIMAGELIST images, int index)
{
    int width = 0;
    int height = 0;
    // The size is taken from the list, so the canvas holds exactly one picture and two snapshots
    // can be compared whole.
    ImageList_GetIconSize(images, &width, &height);
    const Canvas canvas(width, height);
    ImageList_Draw(images, index, canvas.Dc(), 0, 0, ILD_NORMAL);
    return canvas.Snapshot();
}

TEST_F(ControlKinds, EveryTypeHasItsClassesNamesAndPicture)
{
    const auto engineControls = EngineReport::Create().InsertPageHeader().Collection(L"Controls");
    // Inserting a class that is already there gives false in second, so two types that share a
    // design class are reported.
    std::set<DSClassId> classes;
    for (const ControlKind& kind : kControlKinds)
    {
        SCOPED_TRACE(ToUtf8(kind.Name));
        const int number = static_cast<int>(kind.Type);
        const EngineObject engineBox = engineControls.Add(kind.Type);
        EXPECT_EQ(engineBox.Get<int>(L"ControlType"), number);
        EXPECT_EQ(EngineClassName(engineBox), kind.Name);

        // The type goes through the template as a number, so this checks the loader's choice of
        // class apart from the engine's choice above.
        LoadControls(R"({"Name": "Box", "ControlType": )" + std::to_string(number) + "}");
        const CDSControl& box = Box(L"Box");
        EXPECT_EQ(box.ControlType(), kind.Type);
        EXPECT_EQ(box.GetTypeName(), kind.Name);
        EXPECT_EQ(box.GetImageIndex(), ExplorerImage::OfControl(kind.Type));
        EXPECT_TRUE(box.IsKindOf(ClassId::Control));
        EXPECT_TRUE(classes.insert(box.GetClassId()).second) << "class " << box.GetClassId() << " twice";
        // Hosts hide the rows of a class by its type's name; they have never had one for the free grid's.
        EXPECT_EQ(ObjectTypeNameMap(kind.Name),
                  kind.Type == QVControlType::FreeGrid ? ClassId::Object : box.GetClassId());
    }
}

TEST_F(ControlKinds, EveryTypeIsInsertedByItsItemOfTheInsertMenu)
{
    LoadControls("");
    for (const ControlKind& kind : kControlKinds)
    {
        SCOPED_TRACE(ToUtf8(kind.Name));
        // The commands of the insert menu lie in one run, offset by the type's number: type 3 is
        // the base plus 3.
        const UINT command = kMenuInsertControlBase + static_cast<UINT>(kind.Type);
        // The handler is set before the click, because a popup menu runs its own message loop
        // until something is chosen.
        ExpectMenu([&](OpenMenu menu) {
            std::wstring text(64, L'\0');
            // The call returns the length without the closing zero, and 0 for a command that the
            // menu lacks, so the string shrinks to the real text or to an empty one that fails the
            // comparison.
            text.resize(GetMenuStringW(menu.Menu(), command, text.data(), static_cast<int>(text.size()), MF_BYCOMMAND));
            EXPECT_EQ(text, LoadResString(kind.MenuTextId));
            menu.Choose(command);
        });
        MouseOn(BandCell()).Click({96, 96}, VK_RBUTTON);
        // The chosen command arrives as a message, so the box exists only after the queue has been
        // emptied.
        PumpMessages();
        // The new box is expected to be selected. The cast gives null for an empty selection or
        // another kind of object, and the assertion then stops before it is used.
        const auto* const box = dynamic_cast<const CDSControl*>(Selection().First());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->ControlType(), kind.Type);
        EXPECT_EQ(box->Name, kind.Name + std::wstring(L"1"));
        // Undo empties the band again, so the next click lands on the band and not on the box of
        // the round before.
        Undo();
    }
}

class ControlKindsOnTheToolbar : public ControlsTest
{
public:
    // The toolbar has to be asked for when the control is created, so these tests need a fixture
    // with their own options.
    ControlKindsOnTheToolbar() : ControlsTest(kLayoutOnly | qvdoShowToolbar) {}
};

TEST_F(ControlKindsOnTheToolbar, EveryTypeIsInsertedByItsButtonWithTheTipAndPictureOfItsRow)
{
    LoadControls("");
    for (const ControlKind& kind : kControlKinds)
    {
        SCOPED_TRACE(ToUtf8(kind.Name));
        // The string id of the tip also serves as the button's command id, so one number finds the
        // button, its tip and its action.
        const int command = static_cast<int>(kind.TipId);
        const WindowRef row = FindToolbarWith(Designer().Toolbar()->Handle(), command);
        ASSERT_TRUE(row);
        // A tooltip asks the parent of its toolbar for the text through WM_NOTIFY. Sending the
        // same request directly gives the tip without hovering or waiting.
        NMTTDISPINFOW tip{.hdr = {row, static_cast<UINT_PTR>(command), TTN_GETDISPINFOW}};
        row.Parent().Send(WM_NOTIFY, 0, &tip);
        EXPECT_EQ(std::wstring(tip.szText), LoadResString(kind.TipId));

        TBBUTTON button{};
        // TB_GETBUTTON wants a position and not a command, hence the inner message that translates
        // one into the other.
        row.Send(TB_GETBUTTON, row.Send(TB_COMMANDTOINDEX, command), &button);
        const auto images = reinterpret_cast<HIMAGELIST>(row.Send(TB_GETIMAGELIST));
        int width = 0;
        int height = 0;
        ImageList_GetIconSize(images, &width, &height);
        const int picture[] = {kind.ToolbarPicture};
        // The index within the toolbar's list depends on how the row was built, so the drawn
        // pictures are compared: the button's own against a list loaded with the row's picture
        // alone, at the same size.
        EXPECT_EQ(PictureOf(images, button.iBitmap),
                  PictureOf(LoadImageList(picture, ImageLook::Normal, {width, height}).get(), 0));

        PressToolbarButton(Designer().Toolbar()->Handle(), command);
        // The pressed button arms the insertion and the drag draws the box, here 96 by 48 pixels.
        MouseOn(BandCell()).Drag({96, 96}, {192, 144});
        const auto* const box = dynamic_cast<const CDSControl*>(Selection().First());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->ControlType(), kind.Type);
        Undo();
    }
}

TEST_F(ControlKinds, ABoxOfEveryTypeIsSavedAndLoadedAsItWas)
{
    for (const ControlKind& kind : kControlKinds)
    {
        SCOPED_TRACE(ToUtf8(kind.Name));
        LoadControls(R"({"Name": "Box", "ControlType": )" + std::to_string(static_cast<int>(kind.Type)) + "}");
        // The first save fills in whatever the loader added to the bare template, so the
        // comparison is between two saves and not with the short text above.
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
    // The visitor calls itself for the children. It needs its declared type for that, since a
    // lambda held by auto could not name itself in its own initializer.
    const ObjectVisitor collect = [&](CDSObject& object) {
        if (const auto* control = dynamic_cast<const CDSControl*>(&object))
            types.insert(control->ControlType());
        object.ForEachChild(collect);
    };
    collect(Report());
    // Types are checked one by one with a message, so a failure names the type that the template
    // lacks.
    for (const ControlKind& kind : kControlKinds)
        EXPECT_TRUE(types.contains(kind.Type)) << ToUtf8(kind.Name);
}

TEST_F(ControlKinds, TheEngineRefusesANumberOutsideTheTypes)
{
    const auto engineControls = EngineReport::Create().InsertPageHeader().Collection(L"Controls");
    // The two numbers are the nearest ones outside the range, 0 below and one past the last type
    // above.
    for (const int number : {static_cast<int>(kFirstControlType) - 1, static_cast<int>(kLastControlType) + 1})
    {
        try
        {
            engineControls.Add(static_cast<QVControlType>(number));
            // Without this the test would pass silently if the engine took the number and threw
            // nothing.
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
