// Every kind of selection that the clipboard carries, in a design that has an object of every class: what is copied,
// what the copy then loses so that only a paste can bring it back, and where it is pasted.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "kit/Designer.h"

namespace QVTest
{
using PickObjects = std::function<ObjectList(const TestDesigner&)>;

// The objects of these names, in this order.
PickObjects Named(std::vector<std::wstring> names);

enum class Loss
{
    Deleted,
    Changed,
};

struct ClipboardKind
{
    const char* Name;
    PickObjects Copied;
    Loss Lost;
    PickObjects Target;
    const wchar_t* Question = nullptr; // Asked when the copied objects are still there.
};

std::span<const ClipboardKind> EveryClipboardKind();

// The template with an object of every class, with a cross tab, spans, sized free-grid tracks and anchored controls,
// so that a control would move if its cell changed size on the way.
void LoadEveryObject(TestDesigner& designer);
}
