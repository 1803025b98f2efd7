// How the grid looks, and which of its texts are cut off.
#include "designer/inspector/editors/ColorSwatch.h"
#include "designer/inspector/editors/PropertyEditor.h"
#include "designer/inspector/property/PropertyGrid.h"
#include "designer/layout/ExpandBox.h"
#include "model/core/DesignSite.h"
#include "model/properties/GroupProperties.h"
#include "support/draw/BufferedPaint.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"

namespace QVProperty
{
namespace
{
constexpr size_t kMaxDrawnLength = 128;
constexpr int kSwatchInset = 2;
}

UniqueFont CreateInterfaceFont(int weight)
{
    LOGFONTW font{};
    GetObjectW(GetInterfaceFont(), sizeof font, &font);
    font.lfWeight = weight;
    return UniqueFont(CreateFontIndirectW(&font));
}

SIZE MeasureLine(HFONT font, std::wstring_view text)
{
    const SelectScope selected(GetScreenMemoryDC(), font);
    SIZE extent{};
    GetTextExtentPoint32W(GetScreenMemoryDC(), text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

void CPropertyGrid::OnPaint(HDC target)
{
    Update();
    const BufferedPaint dc(target);
    const SaveDCScope state(dc);
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &dc.Area(), GetSysColorBrush(COLOR_WINDOW));

    const int end = std::min(RowAt(dc.Area().bottom) + 1, m_rows.Count());
    for (int row = std::max(RowAt(dc.Area().top), 0); row < end; ++row)
    {
        const RECT whole = RowRect(row);
        FillFaceRect(dc, {0, whole.top, GutterWidth(), whole.bottom});
        const RECT rule{GutterWidth(), whole.bottom - 1, whole.right, whole.bottom};
        FillRect(dc, &rule, GetSysColorBrush(COLOR_BTNFACE));
        if (m_rows[row].Property)
            DrawPropertyRow(dc, row);
        else
            DrawCategoryRow(dc, row);
        if (m_rows[row].CanExpand())
            DrawExpandBox(dc, ExpandBoxRect(row), true, m_rows[row].Expanded, false);
    }
}

void CPropertyGrid::DrawCategoryRow(HDC dc, int row) const
{
    RECT bar = RowRect(row);
    bar.left = GutterWidth();
    FillHorzBarBackground(dc, bar);

    const std::wstring text = m_rows[row].GetName(m_designer.Settings().AsNativeUI);
    const SelectScope font(dc, m_boldFont.get());
    DrawCellText(dc, bar, text, COLOR_WINDOWTEXT);
    if (row == m_currentRow && HasFocus())
    {
        const SIZE extent = MeasureLine(m_boldFont.get(), text);
        const RECT frame = RectAt(bar.left, bar.top + (m_rowHeight - extent.cy) / 2,
                                  extent.cx + 2 * ScaleToScreen(kTextMargin), extent.cy);
        DrawFocusRect(dc, &frame);
    }
}

void CPropertyGrid::DrawPropertyRow(HDC dc, int row) const
{
    const CPropertyBase& property = *m_rows[row].Property;
    const RECT nameCell = NameRect(row);
    const RECT divider = RectAt(m_dividerX, nameCell.top, 1, m_rowHeight);
    FillRect(dc, &divider, GetSysColorBrush(COLOR_BTNFACE));

    const bool highlighted = row == m_currentRow && HasFocus();
    if (row == m_currentRow)
        FillRect(dc, &nameCell, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    const int plainColor = property.GetVisibility() == PropertyVisibility::Editable ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    const SelectScope nameFont(dc, GetInterfaceFont());
    DrawCellText(dc, nameCell, property.GetName(m_designer.Settings().AsNativeUI),
                 highlighted ? COLOR_HIGHLIGHTTEXT : plainColor);

    if (const HFONT font = ValueFont(property); font && !(m_editor && row == m_currentRow))
    {
        const SelectScope valueFont(dc, font);
        DrawValue(dc, property, ValueRect(row));
    }
}

void CPropertyGrid::DrawValue(HDC dc, const CPropertyBase& property, const RECT& cell) const
{
    if (const auto* color = dynamic_cast<const CColorProperty*>(&property))
    {
        DrawColorItem(dc, Inflated(cell, 0, -kSwatchInset), color->Value, {});
        return;
    }
    std::wstring text = property.GetValueText(m_designer.Settings().AsNativeUI);
    if (text.size() > kMaxDrawnLength && !dynamic_cast<const CNormalGroupProperty*>(&property))
        text.resize(kMaxDrawnLength);
    DrawCellText(dc, cell, text, COLOR_WINDOWTEXT);
}

HFONT CPropertyGrid::ValueFont(const CPropertyBase& property) const
{
    const auto first = std::ranges::find_if(m_objects, &ObjectRef<CDSObject>::operator bool);
    if (first == m_objects.end() || s_lastLoader != this || !property.Uniform ||
        property.GetVisibility() == PropertyVisibility::NotApplicable)
        return nullptr;
    return property.IsDefaultValue(**first) ? GetInterfaceFont() : m_boldFont.get();
}

bool CPropertyGrid::HasFocus() const
{
    return GetFocus() == Handle() || (m_editor && m_editor->Owns(GetFocus()));
}

void CPropertyGrid::TrackCutText(POINT point)
{
    Update();
    const int row = RowAt(point.y);
    const PropertyGridHitPart part = HitTest(point);
    const CPropertyBase* const property = part == PropertyGridHitPart::None ? nullptr : m_rows[row].Property;
    const bool onName = part == PropertyGridHitPart::NameCell;
    if (property && part != PropertyGridHitPart::ExpandBox)
    {
        const bool nativeUI = m_designer.Settings().AsNativeUI;
        const RECT cell = onName ? NameRect(row) : ValueRect(row);
        if (const HFONT font = onName ? GetInterfaceFont() : ValueFont(*property))
        {
            std::wstring text = onName ? property->GetName(nativeUI) : property->GetValueText(nativeUI);
            if (text.size() > kMaxDrawnLength ||
                MeasureLine(font, text).cx + ScaleToScreen(kTextMargin) > RectWidth(cell))
                return m_tip.Prepare({cell.left, cell.top}, std::move(text));
        }
    }
    m_tip.Hide();
}
}
