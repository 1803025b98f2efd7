// The grid's objects, rows, editor and geometry.
#include "designer/inspector/property/PropertyGrid.h"

#include "designer/inspector/editors/PropertyEditor.h"
#include "designer/inspector/panes/PropertyInspector.h"
#include "designer/layout/ExpandBox.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "platform/ScopeExit.h"
#include "support/draw/UiGlobals.h"

namespace QVProperty
{
namespace
{
constexpr int kRowPadding = 5;
constexpr int kMinColumnWidth = 24;
}

CPropertyGrid::CPropertyGrid(CPropertyInspector& inspector, DesignSite& designer)
    : CQVWindowBase({.Name = L"QVPropertyGrid", .Background = std::nullopt}),
      m_inspector(inspector),
      m_designer(designer),
      m_rows(designer)
{
}

CPropertyGrid::~CPropertyGrid()
{
    Destroy();
}

void CPropertyGrid::OnCreate()
{
    m_boldFont = CreateInterfaceFont(FW_BOLD);
    m_rowHeight = MeasureLine(GetInterfaceFont(), L"ABC").cy + ScaleToScreen(kRowPadding);
    m_tip.Create(Handle());
}

void CPropertyGrid::OnDestroy()
{
    DestroyEditor();
    m_currentRow = kNoRow;
    m_tip.Destroy();
    if (s_lastLoader == this)
        s_lastLoader = nullptr;
}

void CPropertyGrid::OnSize(int width, int)
{
    if (width <= 0)
        return;
    m_dividerX = GutterWidth() + m_dividerPercent * std::max(width - GutterWidth(), 0) / 100;
    UpdateScrollBar();
    PlaceEditor();
}

void CPropertyGrid::SetObjects(const ObjectList& objects)
{
    m_objectsStale = false;
    if (!std::ranges::equal(m_objects, objects, {}, &ObjectRef<CDSObject>::Get))
    {
        DestroyEditor();
        m_objects.assign(objects.begin(), objects.end());
    }
    ReloadValues();
}

void CPropertyGrid::FollowSelection()
{
    const CSelectionList& selection = m_designer.Design().Selection();
    // A host that hides a property and passes through another class expects new rows, painted in between or not.
    if (selection.IsSingle() && m_listedClass != selection.First()->GetClassId())
        m_rowsStale = true;
    if (m_editor)
    {
        SetObjects(selection.Objects());
        return;
    }
    m_objectsStale = true;
    ReloadValues();
}

void CPropertyGrid::ReloadValues()
{
    m_tip.Hide();
    if (!std::exchange(m_valuesStale, true))
        Invalidate(false);
}

void CPropertyGrid::ForgetRows()
{
    m_rowsStale = true;
    ReloadValues();
    EndEdit(true);
}

void CPropertyGrid::Update()
{
    if (IsApplyingProperty() || (!m_valuesStale && s_lastLoader == this))
        return;
    if (m_objectsStale)
        SetObjects(m_designer.Design().Selection().Objects());

    const bool changed = std::exchange(m_valuesStale, false);
    const ObjectList objects = LiveObjects(m_objects);
    RebuildPropertyRows(objects);
    m_rows.Load(objects);
    s_lastLoader = this;

    if (!changed || !m_editor)
        return;
    if (m_editor->Property().GetVisibility() == PropertyVisibility::Editable)
        m_editor->OnValuesReloaded();
    else
        DestroyEditor();
}

void CPropertyGrid::RebuildPropertyRows(const ObjectList& objects)
{
    const auto classId = objects.empty() ? std::nullopt : std::optional(GetCommonClassId(objects));
    if (!std::exchange(m_rowsStale, false) && classId == m_listedClass)
        return;
    m_listedClass = classId;
    if (classId)
        m_rows.List(*classId);
    else
        m_rows.Clear();
    OnRowsChanged();
}

void CPropertyGrid::OnRowsChanged()
{
    m_currentRow = kNoRow;
    DestroyEditor();
    m_tip.Hide();
    m_inspector.UpdateDescription(nullptr);
    UpdateScrollBar();
    Invalidate(false);
}

void CPropertyGrid::SetSortMode(PropertySortMode mode)
{
    if (mode == m_rows.SortMode() || !EndEdit(true))
        return;
    m_rows.SetSortMode(mode);
    OnRowsChanged();
}

void CPropertyGrid::ToggleRow(int row)
{
    if (!EndEdit(true))
        return;
    if (const PropertyGridRow* const toggled = m_rows.At(row); toggled && toggled->CanExpand())
    {
        m_rows.Toggle(row);
        OnRowsChanged();
    }
}

bool CPropertyGrid::SelectRow(int row)
{
    Update();
    const auto clamped = [&] { return std::min(std::max(row, 0), m_rows.Count() - 1); };
    if (clamped() != m_currentRow)
    {
        if (!EndEdit(true))
            return false;
        DestroyEditor();
        Update();
        InvalidateRow(std::exchange(m_currentRow, clamped()));
        InvalidateRow(m_currentRow);
        ScrollIntoView(m_currentRow);
        m_inspector.UpdateDescription(m_currentRow == kNoRow ? nullptr : m_rows[m_currentRow].Property);
    }
    OpenEditorForCurrentRow();
    return true;
}

void CPropertyGrid::OpenEditorForCurrentRow()
{
    if (m_editor || m_closingEditor || m_designer.Settings().OnlyLayout || IsApplyingProperty())
        return;
    Update();
    const PropertyGridRow* const row = m_rows.At(m_currentRow);
    if (!row || !row->Property || row->Property->GetVisibility() != PropertyVisibility::Editable)
        return;
    if (const ObjectList objects = LiveObjects(m_objects); !objects.empty())
    {
        m_editor = OpenEditor(*row->Property, *this, objects);
        PlaceEditor();
        m_editor->Field().Show();
    }
}

void CPropertyGrid::PlaceEditor() const
{
    if (m_editor)
        m_editor->Field().SetBounds(Inflated(ValueRect(m_currentRow), 0, -1));
}

bool CPropertyGrid::EndEdit(bool commit)
{
    // A commit can destroy this grid, which then closes the editor.
    const std::shared_ptr<PropertyEditor> editor = m_editor;
    if (!editor || editor->IsBusy())
        return true;
    if (commit && !editor->CommitPropertyValue())
        return false;
    if (editor->IsOpen())
        DestroyEditor();
    return true;
}

void CPropertyGrid::DestroyEditor()
{
    const std::shared_ptr<PropertyEditor> editor = std::exchange(m_editor, nullptr);
    if (!editor)
        return;
    const ScopedValue closing(m_closingEditor, true);
    editor->Close();
    InvalidateRow(m_currentRow);
}

void CPropertyGrid::InvalidateRow(int row) const
{
    if (row != kNoRow)
        Invalidate(RowRect(row), false);
}

RECT CPropertyGrid::RowRect(int row) const
{
    return RectAt(0, (row - m_topRow) * m_rowHeight, ClientRect().right, m_rowHeight);
}

RECT CPropertyGrid::NameRect(int row) const
{
    const RECT whole = RowRect(row);
    return {std::min((m_rows[row].Level + 1) * GutterWidth(), m_dividerX), whole.top, m_dividerX, whole.bottom - 1};
}

RECT CPropertyGrid::ValueRect(int row) const
{
    const RECT whole = RowRect(row);
    return {m_dividerX + 1, whole.top, whole.right, whole.bottom - 1};
}

RECT CPropertyGrid::ExpandBoxRect(int row) const
{
    return CenterExpandBox(RectAt(m_rows[row].Level * GutterWidth(), RowRect(row).top, GutterWidth(), m_rowHeight));
}

// A point below the rows gives a row that does not exist.
int CPropertyGrid::RowAt(int y) const
{
    return y < 0 ? kNoRow : y / m_rowHeight + m_topRow;
}

PropertyGridHitPart CPropertyGrid::HitTest(POINT point) const
{
    const int row = RowAt(point.y);
    if (!m_rows.At(row))
        return PropertyGridHitPart::None;
    if (point.x >= m_dividerX)
        return PropertyGridHitPart::ValueCell;
    const bool onBox = m_rows[row].CanExpand() && Contains(ExpandBoxRect(row), point);
    return onBox ? PropertyGridHitPart::ExpandBox : PropertyGridHitPart::NameCell;
}

void CPropertyGrid::SetSplitPosition(int x)
{
    const int width = ClientRect().right;
    const int least = ScaleToScreen(kMinColumnWidth);
    x = std::max(std::min(x, width - least), GutterWidth() + least);
    if (std::exchange(m_dividerX, x) == x)
        return;
    if (width > GutterWidth())
        m_dividerPercent = std::min((x - GutterWidth()) * 100 / (width - GutterWidth()), 100);
    PlaceEditor();
    Invalidate(false);
}

int CPropertyGrid::PageRows() const
{
    return std::max<int>(ClientRect().bottom / m_rowHeight, 1);
}

void CPropertyGrid::UpdateScrollBar()
{
    m_topRow = std::clamp(m_topRow, 0, std::max(m_rows.Count() - PageRows(), 0));
    const SCROLLINFO info{.cbSize = sizeof info,
                          .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                          .nMax = std::max(m_rows.Count() - 1, 0),
                          .nPage = static_cast<UINT>(PageRows()),
                          .nPos = m_topRow};
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void CPropertyGrid::ScrollBy(int rows)
{
    const int previous = std::exchange(m_topRow, m_topRow + rows);
    UpdateScrollBar();
    if (m_topRow == previous)
        return;
    m_tip.Hide();
    PlaceEditor();
    Invalidate(false);
}

void CPropertyGrid::ScrollIntoView(int row)
{
    ScrollBy(row - std::clamp(row, m_topRow, m_topRow + PageRows() - 1));
}
}
