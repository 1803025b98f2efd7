// Copies, cuts and pastes the selected objects through the clipboard. What that means for each kind of selection is
// left to the states.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
class CDesignerWnd;
}

namespace QVCopyCutPaste
{
class CCopyCutPasteStateBase;

class CCopyCutPasteManager
{
public:
    explicit CCopyCutPasteManager(CDesignerWnd& designer);

    bool CanCopy() const;
    bool CanCut() const;
    bool CanPaste() const;

    void Copy() { CopySelection(); }
    // Deletes nothing but what has reached the clipboard.
    void Cut();
    // One undo step at most. A block that cannot be read changes nothing.
    void Paste();

private:
    // Null for a number that is no kind of selection.
    std::unique_ptr<CCopyCutPasteStateBase> GetState(std::uint32_t kind) const;
    // Answers the selected objects that are on the clipboard now.
    ObjectList CopySelection();
    bool CanTake(const CCopyCutPasteStateBase* state) const;

    CDesignerWnd& m_designer;
    const UINT m_format;
};
}
