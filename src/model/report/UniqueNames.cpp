// Making names unique, and the report's tests for them.
#include "model/report/UniqueNames.h"

#include "model/bands/DetailGridBase.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/DSControl.h"
#include "model/data/DSParameter.h"
#include "model/report/DSReport.h"
#include "support/vocabulary/EnumTables.h"

namespace QVDesign
{
// Finds free names for objects, parameters and columns and tests whether a name is taken. A
// NameSet remembers the names and the highest number seen after each prefix, so MakeUniqueName can
// go on from there. The report's functions build a set from the current names, then ask it for
// one.
NameSet NameSet::OfObjects(CDSReport& report)
{
    NameSet names;
    report.ForEachObject([&](CDSObject& object) { names.Add(object.GetName()); });
    return names;
}

void NameSet::Add(const std::wstring& name)
{
    m_names.insert(name);

    // A number too long to count with takes no part.
    constexpr size_t kMaxDigits = 9;
    // "Label12" splits at 5 into "Label" and 12. A name of digits only gives npos, which plus 1
    // wraps to 0, so its prefix is empty.
    const size_t numberStart = name.find_last_not_of(L"0123456789") + 1;
    if (numberStart == name.size() || name.size() - numberStart > kMaxDigits)
        return;
    // A new prefix starts at 0, so its first generated number is 1.
    long long& highest = m_highestNumbers[name.substr(0, numberStart)];
    highest = std::max(highest, std::stoll(name.substr(numberStart)));
}

std::wstring NameSet::MakeUniqueName(const std::wstring& prefix)
{
    // A reference, so the count advances in the map: after "Label3" and "Label12" come "Label13",
    // then "Label14".
    long long& highest = m_highestNumbers[prefix];
    std::wstring name;
    do
        name = prefix + std::to_wstring(++highest);
    while (Contains(name));
    // Recorded at once, so the next call on this set cannot return the same name.
    m_names.insert(name);
    return name;
}

std::wstring NameSet::MakeUniqueControlName(QVControlType type)
{
    // A type that is missing from the enum table makes value() throw.
    return MakeUniqueName(FindEnumNameByValue(type, GetEnumTable<FillControlTypeTable>()).value());
}

// Only now that the whole report is loaded is it known which names are free.
void CDSReport::NameUnnamedControls()
{
    std::vector<CDSControl*> unnamed;
    ForEachObject([&](CDSObject& object) {
        if (object.Name.empty() && object.IsKindOf(ClassId::Control))
            unnamed.push_back(static_cast<CDSControl*>(&object));
    });
    if (unnamed.empty())
        return;

    // One set serves the whole loop and learns each new name; MakeUniqueControlName of the report
    // would walk all objects again for every control.
    NameSet names = NameSet::OfObjects(*this);
    for (CDSControl* control : unnamed)
        control->AssignName(names.MakeUniqueControlName(control->ControlType()));
}

CDSParameter* CDSReport::FindParameterByName(std::wstring_view name) const
{
    return FindByName(Parameters, name);
}

bool CDSReport::IsObjectNameUnique(std::wstring_view name)
{
    bool unique = true;
    // Case is ignored, and an object already bearing the name counts, even the one being renamed.
    ForEachObject([&](CDSObject& object) { unique = unique && !EqualsNoCase(object.Name, name); });
    return unique;
}

bool CDSReport::IsParameterNameUnique(std::wstring_view name) const
{
    return !FindParameterByName(name);
}

bool CDSReport::IsColumnNameUnique(std::wstring_view name) const
{
    // Without a detail grid there are no columns to clash with, so any name is free.
    return !m_detailGrid || !m_detailGrid->ColumnNames().Contains(name);
}

std::wstring CDSReport::MakeUniqueControlName(QVControlType type)
{
    return NameSet::OfObjects(*this).MakeUniqueControlName(type);
}

std::wstring CDSReport::MakeUniqueSectionName(QVSectionType type)
{
    const std::wstring prefix = FindEnumNameByValue(type, GetEnumTable<FillSectionTypeTable>()).value();
    return NameSet::OfObjects(*this).MakeUniqueName(prefix);
}

std::wstring CDSReport::MakeUniqueGroupName()
{
    return NameSet::OfObjects(*this).MakeUniqueName(L"Group");
}

std::wstring CDSReport::MakeUniqueParameterName() const
{
    return NameSet::Of(Parameters).MakeUniqueName(L"Parameter");
}

std::wstring CDSReport::MakeUniqueColumnName() const
{
    // With no detail grid the set is empty and the result is "Column1".
    return (m_detailGrid ? m_detailGrid->ColumnNames() : NameSet()).MakeUniqueName(L"Column");
}
}
