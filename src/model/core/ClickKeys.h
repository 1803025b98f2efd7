// The keys held down with a click on the design, which change what the click selects.
#pragma once

namespace QVDesign
{
struct ClickKeys
{
    // From the object selected first to the one clicked.
    bool Shift = false;
    bool Ctrl = false;

    // Either adds to the selection instead of replacing it.
    bool Extends() const { return Shift || Ctrl; }
};
}
