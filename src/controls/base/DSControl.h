// The base of everything that is placed in a cell: boxes, lines, pictures, charts, barcodes and free grids.
#pragma once

#include "model/core/NamedLinks.h"
#include "support/draw/PenRecord.h"

namespace ZERudov
{
class CDrawDevice;
}

namespace QVDesign
{
class CDSCellRoot;

// Cell coordinates are pixels at 100 % from the cell's corner, band coordinates the same from the band's, and
// window coordinates are band coordinates at the designer's zoom.
class CDSControl : public CDSObject, public CObjectAttachee
{
public:
    GeometryPair Left;
    GeometryPair Top;
    GeometryPair Width;
    GeometryPair Height;
    int PaddingLeft = 0;
    int PaddingRight = 0;
    int PaddingTop = 0;
    int PaddingBottom = 0;
    bool Locked = false;
    QVBackStyle BackStyle = QVBackStyle::Transparent;
    COLORREF BackColor = kWhite;
    COLORREF ForeColor = kBlack;
    BorderRecord Border;
    int Anchor = kAnchorLeft | kAnchorTop;
    QVAlignColumnSide AlignColumnSide = QVAlignColumnSide::Both;
    QVCenterStyle Center = QVCenterStyle::None;
    QVDockStyle Dock = QVDockStyle::None;
    QVShiftMode ShiftMode = QVShiftMode::Always;
    QVCursor Cursor = QVCursor::Default;
    QVPrintType PrintType = QVPrintType::Content;
    bool Visible = true;
    bool CustomDraw = false;
    std::wstring CustomDrawScript;
    AlignColumnLink AlignColumn{*this};
    AlignColumnLink AlignColumnEx{*this};

    QVControlType ControlType() const { return m_controlType; }
    CDSCellRoot& Cell() const;

    // In cell coordinates.
    RECT GetPixelRect() const;
    // All that the control and its handles may paint, in cell coordinates.
    virtual RECT GetPaintExtent() const;
    void SetPixelBounds(int left, int top, int width, int height);
    virtual bool HitTestBody(POINT point) const;
    // Places the control in a cell that has grown by dx and dy. A docked one takes its room from `freeArea`.
    virtual void OnContainerResized(RECT& freeArea, int dx, int dy);
    // Resolves what the control knows of the other controls of its cell.
    virtual void OnSiblingsLoaded() {}

    // Draws the control and, while it is selected, its handles.
    void DrawWithHandles(CDrawDevice& device) const;
    virtual bool IsTextClipped() const { return false; }
    virtual std::wstring GetDisplayText() const { return {}; }

protected:
    CDSControl(CDSCellRoot& cell, QVControlType type);

private:
    friend class LayoutBusyScope;

    const QVControlType m_controlType;
    int m_layoutBusyCount = 0;
};

// During its life the control neither lays itself out nor invalidates itself.
class [[nodiscard]] LayoutBusyScope
{
public:
    explicit LayoutBusyScope(CDSControl& control) : m_count(control.m_layoutBusyCount) { ++m_count; }
    LayoutBusyScope(const LayoutBusyScope&) = delete;
    LayoutBusyScope& operator=(const LayoutBusyScope&) = delete;
    ~LayoutBusyScope() { --m_count; }

private:
    int& m_count;
};
}
