// Keeps the children of a resizable window at their distance from the edges that they are anchored to.
#pragma once

#include <vector>

#include "platform/window/WindowRef.h"

namespace QVPlatform
{
// How far each edge of a child follows the growth of its parent, in percent. Besides the named ones any split can
// be written: {0, 0, 50, 100} and {50, 0, 100, 100} share the width between two lists.
struct ItemAnchor
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

namespace Anchors
{
constexpr ItemAnchor TopRight{100, 0, 100, 0};
constexpr ItemAnchor BottomLeft{0, 100, 0, 100};
constexpr ItemAnchor BottomRight{100, 100, 100, 100};
// Stretched along one edge.
constexpr ItemAnchor Top{0, 0, 100, 0};
constexpr ItemAnchor Bottom{0, 100, 100, 100};
constexpr ItemAnchor Left{0, 0, 0, 100};
constexpr ItemAnchor Right{100, 0, 100, 100};
constexpr ItemAnchor Fill{0, 0, 100, 100};
}

class AnchorLayout
{
public:
    // Anchors the child where it lies now, in a parent whose client area was then `firstArea`.
    void Add(WindowRef child, const ItemAnchor& anchor, const RECT& firstArea);
    void Clear() { m_children.clear(); }
    // Places the children for the present size of their parent.
    void Apply() const;

private:
    struct Child
    {
        WindowRef Handle;
        ItemAnchor Edges;
        RECT Bounds;
        RECT ParentArea;
    };

    std::vector<Child> m_children;
};
}
