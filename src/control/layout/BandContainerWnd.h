// The window as large as the laid-out report: it stacks the band windows and paints what lies between them.
#pragma once

#include "model/core/DSObject.h"
#include "support/ui/QVWindowBase.h"

namespace QVDesign
{
class CDSControl;

class CBandContainerWnd final : public CQVWindowBase
{
public:
    // Lists the bands of the current tree and creates their windows.
    void BuildBandList();
    void DestroyBandWindows();
    // Repaints the container and every band.
    void InvalidateAll();

    // The mouse in the resize zone of a band window, in the coordinates of this window.
    void SetEdgeCursor(POINT point);
    void OnEdgeButtonDown(UINT flags, POINT point);

    // The tooltip that shows the whole text of a control that is too small for it.
    CDSControl* TipObject() const;
    void SetTipObject(CDSControl& control);
    void ShowTrackingTip();
    void HideTrackingTip();
    void EndTrackingTip();
};
}
