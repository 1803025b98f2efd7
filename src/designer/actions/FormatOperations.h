// What the format actions share with the controller's format operations.
#pragma once

#include <functional>

#include "designer/controller/DesignerController.h"
#include "support/draw/OleFont.h"

namespace QVDesign
{
class CDesignerController;
// Whether the selection holds only text boxes, or only plain cells, which have one each.
bool HoldsOnlyText(const CSelectionList& selection);
bool HoldsOnlyMemoBoxes(const CSelectionList& selection);

bool HasFontStyle(const FontDescription& font, FontStyle style);
// Lets `change` edit each selected object's font, and gives a new one to those for which that makes a difference.
void ChangeSelectionFont(CDesignerController& controller, const std::function<void(FontDescription&)>& change);
}
