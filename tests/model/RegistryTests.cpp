// One loop over every property of every class. A new table is taken in without a line being added here.
#include <map>
#include <random>
#include <set>

#include "grids/detail/DSDetailGrid.h"
#include "kit/Designer.h"
#include "kit/EveryObject.h"
#include "kit/Iterations.h"
#include "model/cells/DSCellRoot.h"
#include "model/properties/GroupProperties.h"
#include "model/properties/PropertyRegistry.h"
#include "support/util/QVException.h"

using namespace QVTest;

namespace
{
std::string PathOf(const CPropertyBase& property)
{
    return (property.ParentGroup ? PathOf(*property.ParentGroup) + '.' : "") + ToUtf8(property.Name);
}

EnginePicture SomePicture(CDSObject& object)
{
    return object.Controller().Serialiser().SystemPicture(-1);
}

// Holds the attempt-th value that is worth trying in place of the loaded one. False when there is none left.
bool HoldAnotherValue(CPropertyBase& property, CDSObject& object, size_t attempt)
{
    const auto pick = [&](auto& target, const auto& values) {
        if (attempt < std::size(values))
            target = values[attempt];
        return attempt < std::size(values);
    };
    if (auto* bits = dynamic_cast<CBitsetProperty*>(&property))
        return bits->SetAllBits(bits->Value ^ 4), attempt == 0;
    if (auto* pair = dynamic_cast<CFloatPairProperty*>(&property))
        return pair->SetValueFromText(L"1.25,0.75"), attempt == 0;
    if (auto* choice = dynamic_cast<CEnumProperty*>(&property))
        return attempt < choice->Entries.size() && (choice->Value = choice->Entries[attempt].Value, true);
    if (auto* flag = dynamic_cast<CBooleanProperty*>(&property))
        return pick(flag->Value, std::array{!flag->Value});
    if (auto* integer = dynamic_cast<CIntegerProperty*>(&property))
        return pick(integer->Value, std::array{2, 3, 7, 1});
    if (auto* number = dynamic_cast<CFloatProperty*>(&property))
        return pick(number->Value, std::array{1.75, 2.5});
    if (auto* color = dynamic_cast<CColorProperty*>(&property))
        return pick(color->Value, std::array{RGB(10, 120, 230)});
    if (auto* font = dynamic_cast<CFontProperty*>(&property))
        return font->Value.lfItalic = !font->Value.lfItalic, attempt == 0;
    if (auto* picture = dynamic_cast<CPictureProperty*>(&property))
        return pick(picture->Value, std::array{SomePicture(object)});
    if (auto* list = dynamic_cast<CListStringProperty*>(&property))
    {
        std::vector<std::wstring> items = list->FillList({&object});
        std::ranges::reverse(items);
        items.emplace_back();
        return pick(list->Value, items);
    }
    if (auto* relation = dynamic_cast<CMultiObjRelProperty*>(&property))
    {
        const ObjectList candidates = relation->Candidates({&object});
        return attempt < candidates.size() && (relation->Value = candidates[attempt]->Name, true);
    }
    if (auto* text = dynamic_cast<CPropertyImpl<std::wstring>*>(&property))
        return pick(text->Value, std::array<std::wstring, 2>{L"文本1", L"42"});
    return false;
}

bool HoldsValue(const CPropertyBase& property)
{
    return !dynamic_cast<const CNormalGroupProperty*>(&property) && !dynamic_cast<const CCustomProperty*>(&property) &&
           !dynamic_cast<const CCollectionProperty*>(&property);
}

class Registry : public DesignerTest
{
protected:
    // The objects that a user can select, in the order of the tree.
    std::vector<ObjectPath> SelectablePaths() const
    {
        std::vector<ObjectPath> paths;
        const ObjectVisitor collect = [&](CDSObject& object) {
            const auto* const cell = dynamic_cast<CDSCellRoot*>(&object);
            if (object.GetClassId() != ClassId::CellRoot && object.GetClassId() != ClassId::FloatSection &&
                object.GetClassId() != ClassId::ImageList)
                paths.push_back(object.GetPath());
            if (!cell || cell->FreeCell)
                object.ForEachChild(collect);
        };
        collect(Report());
        // A free grid keeps columns, rows and cells beyond its counts.
        std::erase_if(paths, [&](const ObjectPath& path) { return !Report().ResolveObjectPath(path); });
        return paths;
    }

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
                Commit(property, object);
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

    void Commit(CPropertyBase& property, CDSObject& object)
    {
        const UndoGroup step(History());
        if (property.BeforeHook)
            property.BeforeHook({&object});
        property.StoreToObject(object);
        if (property.RelayoutsContainer)
            object.RecalcLayout();
        if (property.Refresh & kRefreshObjectChanged)
            object.NotifyChanged();
        if (property.AfterHook)
            property.AfterHook({&object});
    }

    // False when the row cannot be edited, has no such attempt or refuses the value.
    bool TryAsTheInspector(CPropertyBase& property, CDSObject& object, size_t attempt)
    {
        CPropertyBase* top = &property;
        while (top->ParentGroup)
            top = top->ParentGroup;
        top->ComputeVisibility({&object});
        if (property.GetVisibility() != PropertyVisibility::Editable)
            return false;
        property.LoadFromObject(object);
        if (!HoldAnotherValue(property, object, attempt))
            return false;
        try
        {
            Commit(property, object);
            return true;
        }
        catch (const CQVException&)
        {
            return false;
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

    for (const ObjectPath& path : SelectablePaths())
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

TEST_F(Registry, ARandomSeriesOfEditsIsUndoneAndRedoneStateByState)
{
    constexpr size_t kSteps = 25;
    for (int seed = 0; seed < Iterations(4, 60); ++seed)
    {
        Load(kEveryObject);
        std::mt19937 random(seed);
        std::vector<std::string> states{Saved()};
        std::vector<std::string> edits;
        while (edits.size() < kSteps)
        {
            const std::vector<ObjectPath> paths = SelectablePaths();
            CDSObject& object = *Report().ResolveObjectPath(paths[random() % paths.size()]);
            CPropertyBase& property = *GetPropertyRegistry()[random() % GetPropertyRegistry().size()];
            if (!object.IsKindOf(property.OwnerClass))
                continue;
            std::string edit = ToUtf8(object.GetFullName());
            Events().Take();
            if (!HoldsValue(property) && object.GetDeleteTarget())
                DeleteObject(object);
            else if (HoldsValue(property) && TryAsTheInspector(property, object, random() % 3))
                edit += ": " + PathOf(property);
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
