// Automatic names: a prefix and one more than the highest number that follows that prefix among the names in use.
#pragma once

#include <map>
#include <set>
#include <string>

#include "model/core/DSObject.h"

namespace QVDesign
{
// A set of names, compared ignoring case. Made once, it names any number of objects cheaply.
class NameSet
{
public:
    // The names of every object in the report's own name space.
    static NameSet OfObjects(CDSReport& report);

    template <typename Objects>
    static NameSet Of(const Objects& objects)
    {
        NameSet names;
        for (const CDSObject* object : objects)
            names.Add(object->GetName());
        return names;
    }

    void Add(const std::wstring& name);
    bool Contains(std::wstring_view name) const { return m_names.contains(name); }

    // The new name joins the set.
    std::wstring MakeUniqueName(const std::wstring& prefix);
    std::wstring MakeUniqueControlName(QVControlType type);

private:
    std::set<std::wstring, LessNoCase> m_names;
    std::map<std::wstring, long long, LessNoCase> m_highestNumbers; // By prefix.
};
}
