// The property pane: an object picker, the two sort buttons, the grid and the description of the current row.
#pragma once

#include <memory>

#include "designer/inspector/property/CutTextTip.h"
#include "model/core/DSObject.h"
#include "model/core/Observer.h"
#include "support/ui/IconToolbar.h"
#include "support/ui/QVWindowBase.h"

namespace QVDesign
{
class CDesignerWnd;
}

namespace QVProperty
{
class CPropertyGrid;
class ObjectPicker;

// A broadcast only marks what is out of date, so that a thousand of them cost no more than one.
class CPropertyInspector final : public CQVWindowBase, public CObserverBase
{
public:
    explicit CPropertyInspector(CDesignerWnd& designer);
    ~CPropertyInspector() override;

    // Takes effect with Create.
    void SetPaneOptions(bool objectPicker, bool descriptionPane, bool observe);
    void Create(HWND parent, bool clientEdge);

    // For a dialog: shows these objects from now on, in place of the designer's selection. An edit of other objects
    // is dropped. The objects may be destroyed while they are shown.
    void SetObjects(const ObjectList& objects);
    // Stores and closes an open editor. False when the value was refused.
    bool CommitPendingEdit();

    CPropertyGrid& Grid() const { return *m_grid; }

    // For the grid.
    void UpdateDescription(const CPropertyBase* property);
    void FocusNextControl(bool backward) const;

private:
    MessageResult OnMessage(const Message& message) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnSize(int width, int height) override;
    void OnPaint(HDC dc) override;
    // Prepares the tip that shows a description whole while the pointer rests on it, when its area cuts it.
    void OnMouseMove(UINT flags, int x, int y) override;
    void OnCommand(int id, int code);
    void OnContextMenu();
    void ShowSortMode() const;
    // Of the description's text: the lines that it needs at the pane's width, and never fewer than two.
    static int TwoLinesHeight();
    int DescriptionHeight(int width) const;

    void OnSelectionChanged() override;
    void OnValuesChanged() override;
    void OnObjectsModified() override;
    void OnReportReloaded() override;
    void OnObjectListChanged() override;
    void OnObjectRenamed() override;
    void ScheduleUpdate();
    void Update();

    CDesignerWnd& m_designer;
    bool m_hasPicker = false;
    bool m_hasDescription = false;
    bool m_observes = false;
    bool m_followsSelection = true;
    bool m_updateScheduled = false;

    std::unique_ptr<ObjectPicker> m_picker;
    IconToolbar m_toolbar;
    std::unique_ptr<CPropertyGrid> m_grid;
    UniqueFont m_titleFont;
    WindowRef m_title;
    WindowRef m_description;
    int m_descriptionHeight = 0;
    CutTextTip m_descriptionTip;
};
}
