// Places anchored children from their first rectangles, so that rounding never adds up.
#include "platform/window/AnchorLayout.h"

namespace QVPlatform
{
void AnchorLayout::Add(WindowRef child, const ItemAnchor& anchor, const RECT& firstArea)
{
    m_children.push_back({child, anchor, child.Bounds(), firstArea});
}

void AnchorLayout::Apply() const
{
    constexpr int kPercent = 100;
    for (const auto& [child, anchor, bounds, firstArea] : m_children)
    {
        const RECT area = child.Parent().ClientRect();
        const int dx = RectWidth(area) - RectWidth(firstArea);
        const int dy = RectHeight(area) - RectHeight(firstArea);
        child.SetBounds({bounds.left + dx * anchor.Left / kPercent, bounds.top + dy * anchor.Top / kPercent,
                         bounds.right + dx * anchor.Right / kPercent, bounds.bottom + dy * anchor.Bottom / kPercent});
    }
}
}
