// What all bands of the detail grid share: they are as wide as a page column, fold with the grid and show its border.
#pragma once

#include "model/bands/DSSectionBase.h"

namespace QVDesign
{
class CDSDetailGrid;

class CDSDetailChildSectionBase : public CDSSectionBase
{
public:
    CDSDetailGrid& Grid() const { return m_grid; }

    // The width of the band in pixels at 100 %.
    virtual int GetPageColumnWidth() const;
    // Where the cells and their lines end.
    virtual int GetGridContentWidth() const;

    // Only while the grid is expanded.
    bool IsCaptionShown() const override;
    bool IsContentVisible() const override;
    // The band comes and goes with its grid or its group.
    CDSObject* GetDeleteTarget() override { return nullptr; }

protected:
    CDSDetailChildSectionBase(CDSObject& parent, CDSDetailGrid& grid, int imageIndex);

    int GetWindowWidth() const override { return GetPageColumnWidth(); }
    void DrawBandOverlay(CDrawDevice& device) const override;

private:
    CDSDetailGrid& m_grid;
};
}
