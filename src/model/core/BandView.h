// What the design asks of the window that shows a band, or of the ruler over a detail grid's columns. The designer
// makes one for each band that needs it, and the band container creates and destroys its window; the view outlives
// the window and, while there is none, shows nothing.
#pragma once

#include "support/draw/Geometry.h"

namespace QVDesign
{
class BandView
{
public:
    virtual ~BandView() = default;

    // In the band container, whose coordinates carry the scroll position. Creating it again after Destroy is allowed.
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual bool Exists() const = 0;

    // Repaints the whole, or only an area of the band in pixels at 100 %, with the pixels on its edge that the zoom
    // may have rounded outwards.
    virtual void Invalidate() = 0;
    virtual void Invalidate(const RECT& area) = 0;
};
}
