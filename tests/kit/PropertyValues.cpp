// Values for any property of the registry, given as the inspector gives them.
#include "kit/PropertyValues.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "designer/controller/DesignerController.h"
#include "model/cells/DSCellRoot.h"
#include "model/properties/GroupProperties.h"
#include "model/properties/PropertyKinds.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
// Edits a property of an object the way the inspector does, with values made up for its kind.
// TryAsTheInspector goes through the steps: it computes the visibility, loads the row, has
// HoldAnotherValue change the held value and stores it with Commit. The order matters, since
// several new values are derived from the loaded one. A caller counts the attempt up from 0 to go
// through the values of a row, and SelectablePaths gives it the objects to edit.
EnginePicture SomePicture(CDSObject& object)
{
    return object.Design().Serialiser().SystemPicture(-1);
}

// For a row that names a picture file: one that gives a picture, for as long as the program runs.
std::wstring SomePictureFile(CDSObject& object)
{
    struct File
    {
        explicit File(const std::vector<std::byte>& bytes)
        {
            // The stream is a temporary, so the file is written and closed when this statement
            // ends.
            std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        ~File() { std::filesystem::remove(Path); }

        // Initialised before the constructor's body, which already writes to it. The process id
        // keeps test programs that run side by side apart.
        const std::filesystem::path Path =
            std::filesystem::temp_directory_path() / ("qv-picture-" + std::to_string(GetCurrentProcessId()) + ".bmp");
    };
    // Made at the first call and shared by later ones, whatever object they pass.
    static const File file(SomePicture(object).Bytes());
    return file.Path.wstring();
}
}

bool HoldAnotherValue(CPropertyBase& property, CDSObject& object, size_t attempt)
{
    // For the integers below, attempts 0 to 3 give 2, 3, 7 and 1; attempt 4 changes nothing and
    // returns false.
    const auto pick = [&](auto& target, const auto& values) {
        if (attempt < std::size(values))
            target = values[attempt];
        return attempt < std::size(values);
    };
    // Flips one bit of the loaded value: 5 becomes 1, and 1 becomes 5. There is one such value, so
    // later attempts answer false.
    if (auto* bits = dynamic_cast<CBitsetProperty*>(&property))
        return bits->SetAllBits(bits->Value ^ 4), attempt == 0;
    if (auto* pair = dynamic_cast<CFloatPairProperty*>(&property))
        return pair->SetValueFromText(L"1.25,0.75"), attempt == 0;
    // The comma makes the result true whatever was assigned; an entry whose value is 0 counts as
    // well.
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
        // The offered items from last to first, then an empty text: A and B are tried as B, A and
        // "".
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
    // Comes last, because this cast also succeeds for a kind derived from the plain text row, and
    // such a kind needs its own values above.
    if (auto* text = dynamic_cast<CPropertyImpl<std::wstring>*>(&property))
        return pick(text->Value, std::array<std::wstring, 3>{L"文本1", L"42", SomePictureFile(object)});
    return false;
}

bool HoldsValue(const CPropertyBase& property)
{
    return !dynamic_cast<const CNormalGroupProperty*>(&property) && !dynamic_cast<const CCustomProperty*>(&property) &&
           !dynamic_cast<const CCollectionProperty*>(&property);
}

void Commit(CUndoHistory& history, CPropertyBase& property, CDSObject& object)
{
    // Opened before the first hook, so that what the hooks and the new layout change belongs to
    // the same step as the value.
    const UndoGroup step(history);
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

void ComputeVisibilityAsTheInspector(CPropertyBase& property, const ObjectList& selection)
{
    // A row's visibility can depend on the groups around it, so the computation starts at the
    // outermost one.
    CPropertyBase* top = &property;
    while (top->ParentGroup)
        top = top->ParentGroup;
    top->ComputeVisibility(selection);
}

bool TryAsTheInspector(CUndoHistory& history, CPropertyBase& property, CDSObject& object, size_t attempt)
{
    ComputeVisibilityAsTheInspector(property, {&object});
    if (property.GetVisibility() != PropertyVisibility::Editable)
        return false;
    property.LoadFromObject(object);
    if (!HoldAnotherValue(property, object, attempt))
        return false;
    // These two exceptions are a refusal of the value, which a random run has to expect. Others
    // pass through to the test.
    try
    {
        Commit(history, property, object);
        return true;
    }
    catch (const CQVException&)
    {
        return false;
    }
    catch (const CChangeDeclined&)
    {
        return false;
    }
}

std::vector<ObjectPath> SelectablePaths(CDSReport& report)
{
    std::vector<ObjectPath> paths;
    // The visitor calls itself through the reference, so it needs a named type and must outlive
    // the walk.
    const ObjectVisitor collect = [&](CDSObject& object) {
        const auto* const cell = dynamic_cast<CDSCellRoot*>(&object);
        // Objects of these classes are not listed themselves, but the walk still goes on to their
        // children.
        if (object.GetClassId() != ClassId::CellRoot && object.GetClassId() != ClassId::FloatSection &&
            object.GetClassId() != ClassId::ImageList)
            paths.push_back(object.GetPath());
        // A cell that is not free is listed without what lies inside it.
        if (!cell || cell->FreeCell)
            object.ForEachChild(collect);
    };
    collect(report);
    // A free grid keeps columns, rows and cells beyond its counts.
    std::erase_if(paths, [&](const ObjectPath& path) { return !report.ResolveObjectPath(path); });
    return paths;
}
}
