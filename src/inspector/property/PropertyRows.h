// Which properties a grid lists for a selection, and in what order.
#pragma once

#include "model/properties/PropertyBase.h"

namespace QVProperty
{
enum class PropertySortMode
{
    ByName,
    ByCategory,
};

enum class PropertyRowKind
{
    Category,
    Group,
    Plain,
};

struct PropertyGridRow
{
    PropertyRowKind Kind = PropertyRowKind::Plain;
    int Level = 0;
    CPropertyBase* Property = nullptr;      // Null in a category's row.
    QVPropertyCategory Category = qvpcMisc; // Of a category's row.
    bool Expanded = false;

    bool CanExpand() const { return Kind != PropertyRowKind::Plain; }
    std::wstring GetName(bool nativeUI) const;
};

// The most derived class of which all the objects are a kind.
DSClassId GetCommonClassId(const ObjectList& objects);

class PropertyRows
{
public:
    explicit PropertyRows(const DesignSite& designer) : m_designer(designer) {}

    // Lists what the host allows of the properties of a class.
    void List(DSClassId classId);
    void Clear();
    void SetSortMode(PropertySortMode mode);
    PropertySortMode SortMode() const { return m_sortMode; }
    // Expands or collapses a category or a group.
    void Toggle(int row);

    // Puts the objects' values into the descriptors, those of collapsed rows included.
    void Load(const ObjectList& objects) const;

    int Count() const { return static_cast<int>(m_rows.size()); }
    const PropertyGridRow& operator[](int row) const { return m_rows[row]; }
    // Null outside the rows.
    const PropertyGridRow* At(int row) const { return row >= 0 && row < Count() ? &m_rows[row] : nullptr; }

private:
    bool IsPropertyListed(const CPropertyBase& property) const;
    void SortProperties();
    void BuildRows();
    void AddRow(CPropertyBase& property, int level);

    const DesignSite& m_designer;
    PropertySortMode m_sortMode = PropertySortMode::ByCategory;
    DSClassId m_classId = ClassId::Object;
    unsigned m_collapsedCategories = 0;
    std::vector<CPropertyBase*> m_listed; // Those of the top level.
    std::vector<PropertyGridRow> m_rows;
};
}
