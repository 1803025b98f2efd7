// What every object of the design tree asks of the tree's root.
#pragma once

#include <string_view>

#include "Namespaces.h"

namespace QVDesign
{
struct UnitScale;

// The report answers these for all of its objects, so that an object needs no more of the report than this.
class TreeRoot
{
public:
    // The pixels of one report unit, at which every object loads and saves its lengths.
    virtual const UnitScale& PixelsPerUnit() const = 0;
    // Whether no object of the report's name space bears the name, ignoring case.
    virtual bool IsObjectNameUnique(std::wstring_view name) = 0;

protected:
    TreeRoot() = default;
    TreeRoot(const TreeRoot&) = default;
    TreeRoot& operator=(const TreeRoot&) = default;
    ~TreeRoot() = default;
};
}
