// Filters and sorts the registry, and lays it out as rows.
#include "inspector/property/PropertyRows.h"

#include "model/core/DesignSite.h"
#include "model/properties/PropertyRegistry.h"
#include "resources/strings/Inspector.h"
#include "support/util/ResourceStrings.h"

namespace QVProperty
{
namespace
{
// Ties a category's bit to its English name and to the resource of its translated name.
struct PropertyCategoryEntry
{
    QVPropertyCategory Bit;
    const wchar_t* Name;
    UINT TextId;
};

constexpr PropertyCategoryEntry kCategories[] = {
    {qvpcDesign, L"Design", IDS_CATEGORY_DESIGN},
    {qvpcLayout, L"Layout", IDS_CATEGORY_LAYOUT},
    {qvpcAppearance, L"Appearance", IDS_CATEGORY_APPEARANCE},
    {qvpcData, L"Data", IDS_CATEGORY_DATA},
    {qvpcAction, L"Action", IDS_CATEGORY_ACTION},
    {qvpcScript, L"Script", IDS_CATEGORY_SCRIPT},
    {qvpcMisc, L"Misc", IDS_CATEGORY_MISC},
};

// A class id keeps its ancestry as digits, with the most derived class in the highest place, so
// the remainder drops that digit and leaves the base. Were the digits decimal, 321 with its next
// place at 1000 would give 321 % (1000 / 10) = 21.
DSClassId BaseClassOf(DSClassId id)
{
    constexpr DSClassId kDigitBase = NextClassDigit(1);
    return id % (NextClassDigit(id) / kDigitBase);
}
}

std::wstring PropertyGridRow::GetName(bool nativeUI) const
{
    if (Property)
        return Property->GetName(nativeUI);
    const auto entry = std::ranges::find(kCategories, Category, &PropertyCategoryEntry::Bit);
    // A value that is not exactly one of the table's bits has no name.
    if (entry == std::end(kCategories))
        return {};
    return nativeUI ? LoadResString(entry->TextId) : entry->Name;
}

// Starts from the first object's class and climbs to a base until the object at hand is a kind of
// it. One pass is enough, because the objects already checked are also kinds of every base reached
// later. An empty selection gives ClassId::Object.
DSClassId GetCommonClassId(const ObjectList& objects)
{
    DSClassId common = objects.empty() ? ClassId::Object : objects.front()->GetClassId();
    for (const CDSObject* object : objects)
    {
        while (!object->IsKindOf(common))
            common = BaseClassOf(common);
    }
    return common;
}

void PropertyRows::List(DSClassId classId)
{
    m_classId = classId;
    m_listed.clear();
    for (const auto& property : GetPropertyRegistry())
    {
        // A property with a parent group is skipped here because AddRow puts it below its group;
        // listed here as well, it would appear twice.
        if (IsKindOfClassId(classId, property->OwnerClass) && !property->ParentGroup && IsPropertyListed(*property))
            m_listed.push_back(property.get());
    }
    SortProperties();
    BuildRows();
}

void PropertyRows::Clear()
{
    m_listed.clear();
    m_rows.clear();
}

void PropertyRows::SetSortMode(PropertySortMode mode)
{
    m_sortMode = mode;
    SortProperties();
    BuildRows();
}

// The row must lie within the rows, as the index is not checked. BuildRows comes last because it
// clears m_rows, and with it the row that was just read.
void PropertyRows::Toggle(int row)
{
    // A property's state is kept in its descriptor and a category's as a bit in
    // m_collapsedCategories, so both survive the rebuilding of the rows.
    if (const PropertyGridRow& toggled = m_rows[row]; toggled.Property)
        toggled.Property->Expanded = !toggled.Expanded;
    else
        m_collapsedCategories ^= toggled.Category;
    BuildRows();
}

void PropertyRows::Load(const ObjectList& objects) const
{
    // Walking m_listed instead of m_rows reaches what a collapsed category hides, so Toggle can
    // show it without another load.
    for (CPropertyBase* property : m_listed)
    {
        property->ComputeVisibility(objects);
        property->LoadFromSelection(objects);
    }
}

// A mixed selection may hold an object of a class for which the property is hidden.
bool PropertyRows::IsPropertyListed(const CPropertyBase& property) const
{
    // The test runs from the excluded class to the listed one. If m_classId is a base of the
    // excluded class, the property is hidden; if m_classId is derived from the excluded class, it
    // stays.
    const auto mayBeSelected = [this](DSClassId excluded) { return IsKindOfClassId(excluded, m_classId); };
    return m_designer.Settings().IsPublished(property.Category) &&
           std::ranges::none_of(property.ExcludedClasses, mayBeSelected);
}

void PropertyRows::SortProperties()
{
    const bool nativeUI = m_designer.Settings().AsNativeUI;
    std::ranges::stable_sort(m_listed, LessNoCase(),
                             [nativeUI](const CPropertyBase* property) { return property->GetName(nativeUI); });
    // The second sort must be stable, as it keeps the name order within each category. Categories
    // are ordered by the numeric value of their bits, not by their place in kCategories.
    if (m_sortMode == PropertySortMode::ByCategory)
        std::ranges::stable_sort(m_listed, {}, &CPropertyBase::Category);
}

void PropertyRows::BuildRows()
{
    m_rows.clear();
    std::optional<QVPropertyCategory> category;
    bool expanded = true;
    for (CPropertyBase* property : m_listed)
    {
        // The empty optional differs from any category, so the first property opens a heading.
        // Later headings depend on m_listed being sorted by category; otherwise one category would
        // get several.
        if (m_sortMode == PropertySortMode::ByCategory && category != property->Category)
        {
            category = property->Category;
            expanded = (m_collapsedCategories & *category) == 0;
            m_rows.push_back({.Kind = PropertyRowKind::Category, .Category = *category, .Expanded = expanded});
        }
        // When sorting by name this stays true, so collapsed categories hide nothing in that mode.
        if (expanded)
            AddRow(*property, 0);
    }
}

void PropertyRows::AddRow(CPropertyBase& property, int level)
{
    const PropertyRowKind kind = property.Children.empty() ? PropertyRowKind::Plain : PropertyRowKind::Group;
    m_rows.push_back({.Kind = kind, .Level = level, .Property = &property, .Expanded = property.Expanded});
    if (!property.Expanded)
        return;
    for (CPropertyBase* child : property.Children)
    {
        // A child with an OwningGroup follows its group without a check of its own; other children
        // must pass the host's filter.
        if (child->OwningGroup || IsPropertyListed(*child))
            AddRow(*child, level + 1);
    }
}
}
