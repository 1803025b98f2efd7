// The font and the colours of the selection, as the host and the toolbar read and set them.
#include <cmath>

#include "designer/actions/FormatOperations.h"
#include "grids/columns/DSColumnSection.h"
#include "grids/detail/DSDetailGrid.h"
#include "model/controls/DSTextBox.h"
#include "model/report/DSReport.h"
#include "model/undo/ObjectMementos.h"
#include "support/util/Conversions.h"

namespace QVDesign
{
namespace
{
// The first selected object's font if `same` holds between it and each of the other fonts; else an empty one.
FontDescription GetCommonFont(const CSelectionList& selection, auto same)
{
    // A first object without a font decides the result for the whole selection, even if later
    // objects have one.
    if (selection.IsEmpty() || !selection.First()->HasFont())
        return {};
    IFont* const first = selection.First()->GetFont();
    FontDescription font = DescribeFont(*first);
    const auto differs = [&](const CDSObject* object) {
        // Objects without a font are passed over, and those sharing the first one's font object
        // need no comparison. Sizes of 10, no font and 10 agree; 10 and 12 do not, and give the
        // empty description.
        return object->HasFont() && object->GetFont() != first && !same(font, DescribeFont(*object->GetFont()));
    };
    return std::ranges::any_of(selection.Objects(), differs) ? FontDescription() : font;
}

// `owner` is the object whose undo record holds the colour.
void ChangeColor(CDSObject& owner, COLORREF& stored, COLORREF color)
{
    // An unchanged colour leaves no record in the undo step.
    if (stored == color)
        return;
    // The record has to be made while the old colour is still stored, since that is what undo
    // brings back.
    PushPropertyMementoFlags(owner, kRefreshRepaint);
    stored = color;
    owner.Invalidate();
}

void ChangeControlBackColor(CDSControl& control, COLORREF color)
{
    if (control.BackColor == color)
        return;
    control.RecordBackColor();
    control.SetBackColor(color);
    control.Invalidate();
}

void ChangeColumnBandBackColor(CDSColumnSection& band, COLORREF color)
{
    // Copied first, because the next call overwrites the band's colour, and the cells are compared
    // with the old one. Cells that matched the band follow it and the others keep their own: in a
    // white band with white, yellow and white cells, blue gives blue, yellow and blue.
    const COLORREF previous = band.BackColor;
    ChangeColor(band, band.BackColor, color);
    for (CDSCellRoot* cell : band.Cells)
    {
        if (cell->BackColor == previous)
            ChangeColor(*cell, cell->BackColor, color);
    }
}

void ChangeBackColor(CDSObject& object, COLORREF color)
{
    // The first match wins, so the column band is tested ahead of the general section and takes
    // its cells along. An ordinary band keeps its colour in its cell, but the undo record belongs
    // to the band. An object that matches no test colours the report.
    if (auto* const control = dynamic_cast<CDSControl*>(&object))
        ChangeControlBackColor(*control, color);
    else if (auto* const columnBand = dynamic_cast<CDSColumnSection*>(&object))
        ChangeColumnBandBackColor(*columnBand, color);
    else if (auto* const band = dynamic_cast<CDSSectionBase*>(&object))
        ChangeColor(object, band->Cell().BackColor, color);
    else if (auto* const cell = dynamic_cast<CDSCellRoot*>(&object))
        ChangeColor(object, cell->BackColor, color);
    else if (auto* const grid = dynamic_cast<CDSDetailGrid*>(&object))
        ChangeColor(object, grid->BackColor, color);
    else
        ChangeColor(object, object.Report().BackColor, color);
}
}

std::wstring CDesignerController::GetSelectionFontName() const
{
    return GetCommonFont(m_design.Selection(), [](const auto& a, const auto& b) { return a.Name == b.Name; }).Name;
}

void CDesignerController::SetSelectionFontName(const std::wstring& name)
{
    // GetSelectionFontName gives an empty name when the fonts differ, so writing that answer back
    // changes nothing.
    if (!name.empty() && IsActionEnabled(qvdaFormatFontBold))
        ChangeSelectionFont(*this, [&](FontDescription& font) { font.Name = name; });
}

double CDesignerController::GetSelectionFontSize() const
{
    const auto same = [](const auto& a, const auto& b) { return EqualToHundredths(a.Points, b.Points); };
    return GetCommonFont(m_design.Selection(), same).Points;
}

void CDesignerController::SetSelectionFontSize(double points)
{
    // Not-a-number would pass the test against zero, hence the separate check for finite values.
    if (!std::isfinite(points) || points <= 0 || !IsActionEnabled(qvdaFormatFontBold))
        return;
    ChangeSelectionFont(*this, [&](FontDescription& font) {
        // A size that already matches to this tolerance keeps its stored value, in line with how
        // GetSelectionFontSize compares.
        if (!EqualToHundredths(font.Points, points))
            font.Points = points;
    });
}

bool CDesignerController::GetSelectionFontStyle(FontStyle style) const
{
    const CDSObject* const first = m_design.Selection().First();
    // Only the first object counts, so a bold object followed by a plain one answers true for
    // bold. An empty selection answers false.
    return first && first->HasFont() && HasFontStyle(DescribeFont(*first->GetFont()), style);
}

bool CDesignerController::IsForeColorEnabled() const
{
    const QVSelectionObjectType kind = m_design.Selection().Kind();
    // Controls qualify whatever they contain and free-grid cells do not; any other kind qualifies
    // only if the selection holds nothing but text.
    return HasSelection() &&
           (kind == qvdssControl || (kind != qvdssFreeGridCell && HoldsOnlyText(m_design.Selection())));
}

void CDesignerController::SetSelectionForeColor(COLORREF color)
{
    if (!IsForeColorEnabled())
        return;
    ChangeSelected<CDSObject>(*this, [&](CDSObject& object) {
        // For selected cells the colour belongs to the text box inside, while the undo record is
        // made for the selected object itself. The cast relies on the check above having left only
        // controls when no cells are held.
        CDSControl& control = m_design.Selection().HoldsCells() ? TextBoxOf(object) : static_cast<CDSControl&>(object);
        ChangeColor(object, control.ForeColor, color);
    });
}

bool CDesignerController::IsBackColorEnabled() const
{
    const QVSelectionObjectType kind = m_design.Selection().Kind();
    // Relies on the order of the enumeration: kinds from qvdssRecordset onwards have no back
    // colour, so a new kind must be placed with this test in mind.
    return HasSelection() && kind < qvdssRecordset && kind != qvdssColumn && kind != qvdssGroup;
}

void CDesignerController::SetSelectionBackColor(COLORREF color)
{
    if (IsBackColorEnabled())
        ChangeSelected<CDSObject>(*this, [&](CDSObject& object) { ChangeBackColor(object, color); });
}

int CDesignerController::GetSelectionTextAlign() const
{
    // The alignment is the first object's, without a comparison with the others; -1 says that the
    // selection is not all text.
    return HoldsOnlyText(m_design.Selection())
               ? static_cast<int>(TextBoxOf(*m_design.Selection().First()).TextFormat.TextAlign)
               : -1;
}

int CDesignerController::GetSelectionTextOrientation() const
{
    // Stricter than the alignment: text that is not in memo boxes also gives -1.
    if (!HoldsOnlyMemoBoxes(m_design.Selection()))
        return -1;
    return static_cast<int>(TextBoxOf(*m_design.Selection().First()).TextFormat.TextOrientation);
}
}
