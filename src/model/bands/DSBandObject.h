// Whatever takes a strip of the layout: a caption with an expand box and, below it, its content.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
// Positions are in client coordinates of the band container.
class CDSBandObject : public CDSObject
{
public:
    // The band belongs to a detail grid, and its caption is indented.
    const bool IsNestedBand;
    bool Expanded = true;

    // The top of the caption.
    virtual int GetBandTop() const = 0;
    // Page design has no captions.
    virtual int GetCaptionHeight() const;
    // The caption and the zoomed content together.
    virtual int GetBandHeight() const = 0;
    virtual bool HasBandWindow() const = 0;
    virtual void DrawCaption(HDC dc) const;

    RECT GetCaptionRect() const;
    RECT GetBandRect() const;
    RECT GetExpandBoxRect() const;
    std::wstring GetCaptionText() const;
    // Toggles or selects the band. False when the point is not on its caption.
    bool OnCaptionClick(POINT point);

    void Rename(const std::wstring& name) override;

protected:
    CDSBandObject(CDSObject& parent, int imageIndex, bool nested) : CDSObject(parent, imageIndex), IsNestedBand(nested)
    {
    }

    void OnSelectStateChanged() override;
};

// The square of an expand box, centred in a rectangle.
RECT CenterExpandBox(const RECT& area);

// A framed minus, or a plus when not expanded.
void DrawExpandBox(HDC dc, const RECT& box, bool enabled, bool expanded, bool selected);
}
