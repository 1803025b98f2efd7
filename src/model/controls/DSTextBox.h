// The base of the five boxes that show a text.
#pragma once

#include "model/controls/DSControl.h"
#include "support/text/TextFormatInfo.h"

namespace ZERudov
{
struct MarkupSource;
}

namespace QVDesign
{
class CDSTextBox : public CDSFontControl
{
public:
    bool CanGrow = false;
    bool CanShrink = false;
    bool ShrinkFontToFit = false;
    bool ShowEllipsisTip = false; // Only carried from load to save.
    TextFormatInfo TextFormat;
    bool ShowMoneyLabel = false;
    bool ShowMoneyLine = false;
    std::wstring GetDisplayTextScript;

    // What the box shows at design time.
    virtual std::wstring BuildDisplayText() const = 0;
    // The outer size that the display text needs in a box of that outer width.
    SIZE MeasureDisplayText(int width) const;
    // Gives the box the size of its text, unless it is locked. Records nothing.
    void AutoSize();

    bool IsTextClipped() const override;
    std::wstring GetDisplayText() const override { return BuildDisplayText(); }

protected:
    using CDSFontControl::CDSFontControl;

    void DrawContent(CDrawDevice& device, const RECT& content) const override;
    void Exchange(EngineExchange& engine) override;

private:
    MarkupSource AsMarkup(std::wstring_view text) const;
    SIZE MeasureContent(std::wstring_view text, int width) const;
    void DrawMoneyLine(CDrawDevice& device, std::wstring_view text) const;
};

// The object itself when it is a text box, or the box of a plain cell.
CDSTextBox& TextBoxOf(CDSObject& boxOrCell);

// Numbers are aligned to the right, and all else to the left.
QVTextAlign GetTextAlignForType(QVFieldType type);
}
