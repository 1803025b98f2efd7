// The inspector's two columns of names and values, with the editor of the current row laid over its value.
#pragma once

#include <memory>

#include "designer/inspector/property/CutTextTip.h"
#include "designer/inspector/property/PropertyCommit.h"
#include "inspector/property/PropertyRows.h"
#include "platform/Handles.h"
#include "support/draw/UiGlobals.h"
#include "support/ui/QVWindowBase.h"

namespace QVProperty
{
class CPropertyInspector;
class PropertyEditor;

enum class PropertyGridHitPart
{
    None,
    ExpandBox,
    NameCell,
    ValueCell,
};

class CPropertyGrid final : public CQVWindowBase
{
public:
    static constexpr int kNoRow = -1;
    // The strip at the left that holds the expand boxes, on this screen.
    static int GutterWidth() { return ScaleToScreen(kGutterWidth); }

    CPropertyGrid(CPropertyInspector& inspector, DesignSite& designer);
    ~CPropertyGrid() override;

    DesignSite& Designer() const { return m_designer; }

    // These four only note what is out of date, though they end an edit that cannot go on.
    void SetObjects(const ObjectList& objects);
    // Shows what the designer has selected.
    void FollowSelection();
    void ReloadValues();
    // Lists the properties anew, for the same class too.
    void ForgetRows();
    // Catches up with all of that, and takes the descriptors back from another grid. Whoever reads rows, objects or
    // held values calls this first.
    void Update();

    const ObjectRefs& Objects() const { return m_objects; }
    const PropertyRows& Rows() const { return m_rows; }
    int CurrentRow() const { return m_currentRow; }
    void SetSortMode(PropertySortMode mode);
    // Clamps the row and opens its editor. False when the edit of the row before was refused.
    bool SelectRow(int row);
    void ToggleRow(int row);

    // False when the value was refused. It does nothing while the editor is committing or running a dialog.
    bool EndEdit(bool commit);
    // Closes the editor whatever it is doing.
    void DestroyEditor();
    void InvalidateRow(int row) const;

    RECT RowRect(int row) const;
    RECT NameRect(int row) const;
    RECT ValueRect(int row) const;
    RECT ExpandBoxRect(int row) const;
    PropertyGridHitPart HitTest(POINT point) const;
    int SplitPosition() const { return m_dividerX; }
    void SetSplitPosition(int x);
    void ScrollBy(int rows);
    const CutTextTip& Tip() const { return m_tip; }

private:
    static constexpr int kGutterWidth = 20;
    static constexpr int kTextMargin = 2;

    void OnCreate() override;
    void OnDestroy() override;
    void OnSize(int width, int height) override;
    void RebuildPropertyRows(const ObjectList& objects);
    void OnRowsChanged();
    void OpenEditorForCurrentRow();
    void PlaceEditor() const;
    int PageRows() const;
    void UpdateScrollBar();
    void ScrollIntoView(int row);

    MessageResult OnMessage(const Message& message) override;
    MessageResult OnInputMessage(const Message& message);
    void OnFocusLost(HWND newFocus);
    void OnKeyDown(UINT flags, UINT key) override;
    void StepRow(int step);
    void OnMouseDown(UINT flags, int x, int y) override;
    void OnMouseUp(UINT flags, int x, int y) override;
    void OnMouseMove(UINT flags, int x, int y) override;
    void OnMouseDblClk(UINT flags, int x, int y) override;
    void OnSetCursor(int x, int y) override;
    void OnScrollBar(int code);
    void OnWheel(int delta);
    int RowAt(int y) const;
    bool IsOnDivider(POINT point) const;
    void EndDividerDrag();

    void OnPaint(HDC target) override;
    void DrawCategoryRow(HDC dc, int row) const;
    void DrawPropertyRow(HDC dc, int row) const;
    void DrawValue(HDC dc, const CPropertyBase& property, const RECT& cell) const;
    void TrackCutText(POINT point);
    bool HasFocus() const;
    // Null when the row shows no value.
    HFONT ValueFont(const CPropertyBase& property) const;

    // The grid whose values the shared descriptors hold.
    static inline const CPropertyGrid* s_lastLoader = nullptr;

    CPropertyInspector& m_inspector;
    DesignSite& m_designer;
    ObjectRefs m_objects;
    PropertyRows m_rows;
    std::optional<DSClassId> m_listedClass; // None without objects.
    bool m_objectsStale = false;
    bool m_rowsStale = false;
    bool m_valuesStale = false;

    int m_currentRow = kNoRow;
    std::shared_ptr<PropertyEditor> m_editor;
    bool m_closingEditor = false;

    UniqueFont m_boldFont;
    int m_rowHeight = 1;
    int m_topRow = 0;
    int m_dividerX = GutterWidth();
    int m_dividerPercent = 50; // Of the width beside the gutter.
    bool m_draggingDivider = false;
    CutTextTip m_tip;
};

// The interface font in another weight.
UniqueFont CreateInterfaceFont(int weight);

// The extent of one line of text.
SIZE MeasureLine(HFONT font, std::wstring_view text);
}
