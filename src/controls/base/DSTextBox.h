// The base of the five boxes that show a text.
#pragma once

#include "controls/base/DSControl.h"
#include "support/text/TextFormatInfo.h"

namespace QVDesign
{
class CDSTextBox : public CDSControl
{
public:
    ComPtr<IFont> Font; // Null while the font is the cell's.
    bool CanGrow = false;
    bool CanShrink = false;
    bool ShrinkFontToFit = false;
    TextFormatInfo TextFormat;
    bool ShowMoneyLabel = false;
    bool ShowMoneyLine = false;
    std::wstring GetDisplayTextScript;

protected:
    using CDSControl::CDSControl;
};
}
