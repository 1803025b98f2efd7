// Copies, cuts and pastes the selected objects through the clipboard.
#pragma once

#include "model/core/DSObject.h"

namespace QVCopyCutPaste
{
class CCopyCutPasteManager
{
public:
    explicit CCopyCutPasteManager(CDesignerWnd& designer);

    bool CanCopy() const;
    bool CanCut() const;
    bool CanPaste() const;

    void Copy();
    void Cut();
    void Paste();

private:
    // Whether the selection can take the block that is on the clipboard.
    bool CanPasteBlock() const;

    CDesignerWnd& m_designer;
    const UINT m_format;
};
}
