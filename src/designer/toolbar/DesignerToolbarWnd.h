// The strip along the top of the designer: two rows of buttons, and the combo boxes for the font.
#pragma once

#include "support/ui/FontComboBoxes.h"
#include "support/ui/IconToolbar.h"

namespace QVDesign
{
class CDesignerWnd;

// When created, it makes itself as wide as its parent and as high as its rows.
class CDesignerToolbarWnd final : public Window, private CqvFontUIHelper
{
public:
    explicit CDesignerToolbarWnd(CDesignerWnd& owner);
    ~CDesignerToolbarWnd() override;

    // Greys and checks the buttons as the selection and the undo history say.
    void RefreshButtons();
    // Breaks the rows into as many lines as that width needs, and answers the height that they take.
    int FitToWidth(int width);
    // The next Save asks for a file.

private:
    MessageResult OnMessage(const Message& message) override;
    void SetFontName(const std::wstring& name) override;
    void SetFontSize(double points) override;

    void OnCreate();
    void CreateFontCombos();
    void PlaceFontCombos() const;
    void PlaceRows();
    void DrawBackground(HDC dc) const;
    void RefreshFontCombos();
    void OnCommand(int command);
    void OpenTemplate();
    // Saves the design's changes first, drops them or keeps them, as the user answers. False when they are kept.
    bool MayReplaceDesign();
    // True when the file was written, or a host that saves by itself has taken the changes.
    bool SaveTemplate();

    CDesignerWnd& m_owner;
    IconToolbar m_layoutRow;
    IconToolbar m_formatRow;
    int m_layoutHeight = 0;
    int m_formatHeight = 0;
    CqvFontNameComboBox m_fontName;
    CqvFontSizeComboBox m_fontSize;
};
}
