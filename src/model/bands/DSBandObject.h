// Whatever takes a strip of the layout: a caption with an expand box and, below it, its content.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
// The band container places its window and paints its caption.
class CDSBandObject : public CDSObject
{
public:
    // The band belongs to a detail grid, and its caption is indented.
    const bool IsNestedBand;
    bool Expanded = true;

    ~CDSBandObject() override;

    virtual bool HasBandWindow() const = 0;
    // Page design has no captions.
    virtual bool IsCaptionShown() const;
    std::wstring GetCaptionText() const;
    // Shows or hides the band's content, and lays the design out again.
    void ToggleExpanded();

    void Rename(const std::wstring& name) override;

protected:
    CDSBandObject(CDSObject& parent, int imageIndex, bool nested) : CDSObject(parent, imageIndex), IsNestedBand(nested)
    {
    }

    void OnSelectStateChanged() override;
};
}
