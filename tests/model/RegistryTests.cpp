// One loop over every property of every class. A new table is taken in without a line being added here.
#include <map>
#include <random>
#include <set>

#include "grids/detail/DSDetailGrid.h"
#include "kit/Designer.h"
#include "kit/EveryObject.h"
#include "kit/Iterations.h"
#include "kit/Modal.h"
#include "kit/PropertyValues.h"
#include "model/cells/DSCellRoot.h"
#include "model/properties/GroupProperties.h"
#include "model/properties/PropertyRegistry.h"
#include "model/undo/ObjectEdits.h"
#include "resources/strings/Messages.h"
#include "support/util/QVException.h"

using namespace QVTest;

namespace
{
std::string PathOf(const CPropertyBase& property)
{
    return (property.ParentGroup ? PathOf(*property.ParentGroup) + '.' : "") + ToUtf8(property.Name);
}

class Registry : public DesignerTest
{
protected:
    // Gives the property another value as the inspector would. False when none that was tried changes the template.
    bool Change(const ObjectPath& path, CPropertyBase& property)
    {
        const std::string before = Saved();
        for (size_t attempt = 0;; ++attempt)
        {
            CDSObject& object = *Report().ResolveObjectPath(path);
            property.LoadFromObject(object);
            if (!HoldAnotherValue(property, object, attempt))
                return false;
            History().ClearHistory();
            try
            {
                Commit(History(), property, object);
            }
            catch (const CQVException&)
            {
                EXPECT_FALSE(History().CanUndo()) << "a refused value was recorded";
                EXPECT_EQ(Saved(), before) << "a refused value changed the design";
            }
            if (Saved() != before)
                return true;
        }
    }

    void ExpectUndoRedoAndReload(const std::string& before)
    {
        const std::string after = Saved();
        ASSERT_TRUE(History().CanUndo());
        Undo();
        EXPECT_FALSE(History().CanUndo()) << "more than one step";
        EXPECT_EQ(Saved(), before) << "after undo";
        Redo();
        EXPECT_EQ(Saved(), after) << "after redo";
        Load(after);
        EXPECT_EQ(Saved(), after) << "after reloading";
    }
};
}

TEST_F(Registry, EveryPropertyHasItsTexts)
{
    for (const auto& property : GetPropertyRegistry())
    {
        EXPECT_NE(property->GetDisplayName(), L"") << PathOf(*property);
        EXPECT_NE(LoadResString(property->DescriptionId), L"") << PathOf(*property);
    }
}

// The changes to one object add up. Rows that other values hide, such as a barcode's settings, are changed all the
// same: what is stored must survive.
TEST_F(Registry, EveryPropertyIsSetUndoneRedoneSavedAndReloaded)
{
    Load(kEveryObject);
    SetProperty(*Report().DetailGrid(), L"IsCrossTab", L"true");
    const std::string start = Saved();
    std::set<const CPropertyBase*> changed;
    std::set<DSClassId> classes;
    const bool onEveryClass = Iterations(0, 1) == 1; // The short run tries an inherited property on one class only.

    for (const ObjectPath& path : SelectablePaths(Report()))
    {
        Load(start);
        const DSClassId classId = Report().ResolveObjectPath(path)->GetClassId();
        if (!classes.insert(classId).second)
            continue;

        for (const auto& property : GetPropertyRegistry())
        {
            if (!IsKindOfClassId(classId, property->OwnerClass) || !HoldsValue(*property))
                continue;
            if (!onEveryClass && changed.contains(property.get()))
                continue;
            SCOPED_TRACE(ToUtf8(Report().ResolveObjectPath(path)->GetTypeName()) + ": " + PathOf(*property));
            std::string before = Saved();
            if (!Change(path, *property))
            {
                // An earlier change can stand in the way, as a picture's index does of its picture.
                Load(before = start);
                if (!Change(path, *property))
                    continue;
            }
            changed.insert(property.get());
            ExpectUndoRedoAndReload(before);
            // A free cell has no text box for the rows that follow, and docking moves a control to another path.
            if (PathOf(*property) == "FreeCell" || Report().ResolveObjectPath(path)->GetClassId() != classId)
                Load(before);
        }
    }

    for (const auto& property : GetPropertyRegistry())
        EXPECT_TRUE(!HoldsValue(*property) || changed.contains(property.get()))
            << PathOf(*property) << " of class " << property->OwnerClass << " never reached the template";
}

// A span that would cover cells with content asks first, and the user answers either way: yes makes a step like any
// other, no leaves the template as it was.
TEST_F(Registry, ARandomSeriesOfEditsIsUndoneAndRedoneStateByState)
{
    constexpr size_t kSteps = 25;
    const std::wstring question = LoadResString(IDS_ASK_MERGE_OVER_CONTENT);
    // The answers take turns, so that a run that asks twice says no once and yes once.
    int asked = 0;
    for (int seed = 0; seed < Iterations(4, 60); ++seed)
    {
        Load(kEveryObject);
        std::mt19937 random(seed);
        std::vector<std::string> states{Saved()};
        std::vector<std::string> edits;
        while (edits.size() < kSteps)
        {
            const std::vector<ObjectPath> paths = SelectablePaths(Report());
            CDSObject& object = *Report().ResolveObjectPath(paths[random() % paths.size()]);
            CPropertyBase& property = *GetPropertyRegistry()[random() % GetPropertyRegistry().size()];
            if (!object.IsKindOf(property.OwnerClass))
                continue;
            const std::string name = ToUtf8(object.GetFullName());
            std::string edit = name;
            const bool accept = asked % 2 == 1;
            ExpectMessageBox(question, accept ? IDOK : IDCANCEL);
            Events().Take();
            if (!HoldsValue(property) && object.GetDeleteTarget())
                DeleteObject(object);
            else if (HoldsValue(property) && TryAsTheInspector(History(), property, object, random() % 3))
                edit += ": " + PathOf(property);
            if (ForgetModalExpectations() == 0)
            {
                ++asked;
                const std::string answered = "seed " + std::to_string(seed) + ", " + (accept ? "yes" : "no") + " to " +
                                             PathOf(property) + " of " + name;
                EXPECT_EQ(Events().Count(EventId::DataChange) != 0, accept) << answered;
                if (!accept)
                {
                    ASSERT_EQ(Saved(), states.back()) << answered;
                }
            }
            if (Events().Count(EventId::DataChange) == 0)
                continue;
            edits.push_back(edit);
            states.push_back(Saved());
        }

        const auto replay = [&] {
            for (size_t step = kSteps; step-- > 0;)
            {
                Undo();
                ASSERT_EQ(Saved(), states[step]) << "seed " << seed << ", undo of " << edits[step];
            }
            for (size_t step = 0; step < kSteps; ++step)
            {
                Redo();
                ASSERT_EQ(Saved(), states[step + 1]) << "seed " << seed << ", redo of " << edits[step];
            }
        };
        replay();
    }
}
