// A pasted object keeps its name while that is free, and otherwise gets the next automatic one.
#pragma once

#include "model/report/UniqueNames.h"

namespace QVDesign
{
class CDSControl;
}

namespace QVCopyCutPaste
{
// Made before the first object of a paste is added, so that it knows which names were there already.
class PastedNames
{
public:
    explicit PastedNames(CDSReport& report) : m_taken(NameSet::OfObjects(report)), m_known(m_taken) {}

    bool IsFree(const std::wstring& name) const { return !name.empty() && !m_taken.Contains(name); }

    // Names every control that `pasted` is or contains, however deep it lies.
    void RenamePastedControls(CDSObject& pasted);

private:
    void RenamePastedControl(CDSControl& control);

    NameSet m_taken;
    NameSet m_known; // Also the pasted names that have yet to be settled, which a new name must not take away.
};
}
