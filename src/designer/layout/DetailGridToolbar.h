// The toolbar in the detail grid's caption: it steps through the columns and opens the grid's dialogs.
#pragma once

#include "platform/window/Subclass.h"
#include "support/ui/IconToolbar.h"

namespace QVDesign
{
class CDesignerWnd;
class CDSDetailGrid;

class DetailGridToolbar
{
public:
    explicit DetailGridToolbar(CDesignerWnd& designer) : m_designer(designer) {}

    // The parent passes on the commands, and has FillBackground answer the toolbar's request for its background.
    void Create(HWND parent);
    void OnCommand(int command);
    void FillBackground(HDC dc) const;

    WindowRef ToolbarWindow() const { return m_toolbar; }
    int StripHeight() const;
    void Place(POINT stripCorner, bool shown) const;
    void UpdateButtons() const;
    void ShowColumnNumber() const;

private:
    CDSDetailGrid* Grid() const;
    void CreateColumnEdit();
    MessageResult OnEditMessage(const Message& message);
    void ApplyColumnNumber();
    void SetCurrentDetailColumn(int index) const;

    CDesignerWnd& m_designer;
    IconToolbar m_toolbar;
    Subclass m_columnEdit;
};
}
