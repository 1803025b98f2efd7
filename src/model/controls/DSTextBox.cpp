// Measuring, drawing and storing the text of a box.
#include "model/controls/DSTextBox.h"

#include "model/cells/DSCellBase.h"
#include "model/data/DSField.h"
#include "model/report/DSReport.h"
#include "support/draw/DrawScopes.h"
#include "support/draw/MoneyLine.h"
#include "support/text/MarkupText.h"
#include "support/text/TextDrawing.h"
#include "support/text/TextMeasure.h"

namespace QVDesign
{
namespace
{
// Each name is the key under which a value is exchanged, so renaming one would cut it off from
// values stored under the old name.
void ExchangeTextFormat(EngineExchange engine, TextFormatInfo& format)
{
    engine.Value(L"EndEllipsis", format.EndEllipsis);
    engine.Value(L"TextAlign", format.TextAlign);
    engine.Value(L"WordWrap", format.WordWrap);
    engine.Value(L"TextOrientation", format.TextOrientation);
    engine.Value(L"TextAngle", format.TextAngle);
    engine.Value(L"CharSpacing", format.CharSpacing);
    engine.Value(L"LnSpacing", format.LnSpacing);
    engine.Value(L"FirstCharIndent", format.FirstCharIndent);
    engine.Value(L"ParagraphSpacing", format.ParagraphSpacing);
    engine.Value(L"FontWidthRatio", format.FontWidthRatio);
    engine.Value(L"HtmlTags", format.HtmlTags);
}
}

CDSTextBox& TextBoxOf(CDSObject& boxOrCell)
{
    if (boxOrCell.IsKindOf(ClassId::CellBase))
        return static_cast<CDSCellBase&>(boxOrCell).TextBox();
    // This cast is unchecked: a caller must pass either a cell derived from CDSCellBase or a text
    // box.
    return static_cast<CDSTextBox&>(boxOrCell);
}

QVTextAlign GetTextAlignForType(QVFieldType type)
{
    return IsNumericType(type) ? QVTextAlign::MiddleRight : QVTextAlign::MiddleLeft;
}

MarkupSource CDSTextBox::AsMarkup(std::wstring_view text) const
{
    // The lambda holds the report's image list by reference, so the result must not be used for
    // looking up images after the report has gone.
    return {text, TextFormat, [&images = Report().ImageList](int number) { return images.FindByNumber(number); }};
}

SIZE CDSTextBox::MeasureDisplayText(int width) const
{
    const MeasureFontScope font(GetFont());
    // The outer width of an empty content is what the frame alone takes. If that is 6, a box 100
    // wide measures its text in 94, and the frame is added again to the result.
    const SIZE content = MeasureContent(BuildDisplayText(), width - OuterWidthFromContent(0));
    return {OuterWidthFromContent(content.cx), OuterHeightFromContent(content.cy)};
}

SIZE CDSTextBox::MeasureContent(std::wstring_view text, int width) const
{
    // Markup reports the width it was given, so only its height can show that it needs more room.
    if (TextFormat.HtmlTags)
        return {width, MeasureMarkupTextHeight(AsMarkup(text), width)};
    // Text with another orientation is measured against the height inside the frame as well as the
    // width.
    if (TextFormat.TextOrientation != QVTextOrientation::Default)
        return MeasureFormattedText(text, {width, Height.Pixels - OuterHeightFromContent(0)}, TextFormat);
    // The plain measurement knows nothing of spacing or font width, so it serves only while both
    // spacings are 0 and the ratio is exactly 1.
    if (TextFormat.CharSpacing == 0 && TextFormat.LnSpacing == 0 && TextFormat.FontWidthRatio == 1)
        return MeasureTextInWidth(text, TextFormat.WordWrap, width);
    return MeasureFormattedTextHeight(text, width, TextFormat);
}

void CDSTextBox::AutoSize()
{
    if (Locked)
        return;
    // The text is measured at the present width, and the top left corner stays where it is.
    const SIZE size = MeasureDisplayText(Width.Pixels);
    SetPixelBounds(Left.Pixels, Top.Pixels, size.cx, size.cy);
}

bool CDSTextBox::IsTextClipped() const
{
    // The whole text of a higher box would make too large a tooltip.
    constexpr int kHighestClippedBox = 200;
    // A box of exactly 200 pixels is still measured; from 201 on the answer is false however long
    // the text is.
    if (Height.Pixels > kHighestClippedBox)
        return false;
    const SIZE size = MeasureDisplayText(Width.Pixels);
    // Text that just fits is not clipped: in a box of 100 by 20, a need of 100 by 20 gives false
    // and 100 by 21 gives true.
    return size.cx > Width.Pixels || size.cy > Height.Pixels;
}

void CDSTextBox::DrawContent(CDrawDevice& device, const RECT& content) const
{
    const FontScope font(device, Font.Get());
    const std::wstring text = BuildDisplayText();
    // Markup goes first, so the two money settings have no effect while HtmlTags is on.
    if (TextFormat.HtmlTags)
    {
        MarkupSource markup = AsMarkup(text);
        device.DrawMarkupText(markup, content, true);
    }
    else if (ShowMoneyLabel || ShowMoneyLine)
    {
        DrawMoneyLine(device, text);
    }
    else
    {
        DrawTextWithFormat(device, text, content, TextFormat);
    }
}

void CDSTextBox::DrawMoneyLine(CDrawDevice& device, std::wstring_view text) const
{
    const CDSReport& report = Report();
    const MoneyLineStyle style{report.ShowMoneyDigit, Scale().ToPixels(report.ShowMoneyWidth, Axis::X),
                               report.ShowMoneyLineColor, report.ShowMoneySepLineColor};
    const MeasureFontScope font(GetFont());
    // DrawContent comes here only with at least one of the two settings on, so without the label
    // the line must be on. All three ways fill the inner rectangle, not the content rectangle.
    if (!ShowMoneyLabel)
        DrawMoneyLineDigits(device, GetInnerRect(), style, text);
    else if (!ShowMoneyLine)
        DrawMoneyLabelWithCaption(device, GetInnerRect(), style, text);
    else
        DrawMoneyLabelAndDigits(device, GetInnerRect(), style, text);
}

void CDSTextBox::Exchange(EngineExchange& engine)
{
    CDSFontControl::Exchange(engine);
    engine.Value(L"CanGrow", CanGrow);
    engine.Value(L"CanShrink", CanShrink);
    engine.Value(L"ShrinkFontToFit", ShrinkFontToFit);
    engine.Value(L"ShowEllipsisTip", ShowEllipsisTip);
    ExchangeTextFormat(engine.Child(L"TextFormat"), TextFormat);
    engine.Value(L"ShowMoneyLabel", ShowMoneyLabel);
    engine.Value(L"ShowMoneyLine", ShowMoneyLine);
    engine.Value(L"GetDisplayTextScript", GetDisplayTextScript);
}
}
