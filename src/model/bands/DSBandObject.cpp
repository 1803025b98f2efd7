// The caption strip of a band.
#include "model/bands/DSBandObject.h"

#include "model/core/DesignSite.h"

namespace QVDesign
{
// Last, when what the band holds has gone, as its window went when the band held it.
CDSBandObject::~CDSBandObject()
{
    Designer().Display().OnBandDestroyed(*this);
}

bool CDSBandObject::IsCaptionShown() const
{
    return !Designer().IsPageDesign();
}

std::wstring CDSBandObject::GetCaptionText() const
{
    return Name.empty() ? GetTypeDisplayName() : GetTypeDisplayName() + L':' + Name;
}

void CDSBandObject::ToggleExpanded()
{
    Expanded = !Expanded;
    Designer().UpdateLayout();
}

void CDSBandObject::Rename(const std::wstring& name)
{
    CDSObject::Rename(name);
    Designer().Display().RepaintCaptions();
}

void CDSBandObject::OnSelectStateChanged()
{
    Designer().Display().RepaintCaption(*this);
}
}
