// Lets the designer's edit commands reach the text of an open property editor.
#pragma once

#include "platform/window/Controls.h"

namespace QVProperty
{
// The edit field of the property editor that is open; it has no handle when there is none.
EditRef GetActiveTextEditor();
}
