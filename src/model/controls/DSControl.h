// The base of everything that is placed in a cell: boxes, lines, pictures, charts, barcodes and free grids.
#pragma once

#include "model/controls/ColumnLinks.h"
#include "model/core/ChangeJournal.h"
#include "model/core/ClickKeys.h"
#include "model/core/PointerShape.h"
#include "support/draw/PenRecord.h"
#include "support/draw/UiGlobals.h"

namespace ZERudov
{
class CDrawDevice;
}

namespace QVDesign
{
class CDSCellRoot;

// The handles of a rectangle, row by row. Those of a line are its end points, 0 and 1.
enum SizingHandle : int
{
    kHandleTopLeft,
    kHandleTop,
    kHandleTopRight,
    kHandleLeft,
    kHandleRight,
    kHandleBottomLeft,
    kHandleBottom,
    kHandleBottomRight,
    kHandleCount,
};

// The side of a handle's square, and the least extent in which a control can be hit: 7 pixels at 96 pixels per inch,
// so that a handle stays as easy to grab on any screen.
inline int HandleSize()
{
    return ScaleToScreen(7);
}

// The paddings with which a control of that type starts.
RECT GetDefaultPadding(QVControlType type);

// Cell coordinates are pixels at 100 % from the cell's corner, band coordinates the same from the band's, and
// window coordinates are band coordinates at the designer's zoom.
class CDSControl : public CDSObject, public CObjectAttachee
{
public:
    static constexpr int kDefaultAnchor = kAnchorLeft | kAnchorTop;

    GeometryPair Left;
    GeometryPair Top;
    GeometryPair Width;
    GeometryPair Height;
    int PaddingLeft = 0;
    int PaddingRight = 0;
    int PaddingTop = 0;
    int PaddingBottom = 0;
    bool Locked = false; // The user can neither move nor size the control.
    QVBackStyle BackStyle = QVBackStyle::Transparent;
    COLORREF BackColor = kWhite;
    COLORREF ForeColor = kBlack;
    BorderRecord Border;
    int Anchor = kDefaultAnchor;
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
    bool IsTextBox() const { return IsKindOf(ClassId::TextBox); }
    // A line or a shape: it has a pen in place of colours and a border.
    bool IsGraphicControl() const { return IsKindOf(ClassId::Line) || IsKindOf(ClassId::ShapeBox); }
    bool IsColumnAligned() const { return AlignColumn || AlignColumnEx; }

    // In cell coordinates. The right and bottom edges come from the lengths in units, so that neighbours meet.
    RECT GetPixelRect() const;
    // All that the control and its handles may paint, in cell coordinates.
    virtual RECT GetPaintExtent() const;
    // In window coordinates.
    RECT GetZoomedRect() const;
    // In band coordinates: the whole control, what its border leaves, and what its paddings leave of that.
    RECT GetBandRect() const;
    RECT GetInnerRect() const;
    RECT GetContentRect() const;
    // With the paddings and the border.
    int OuterWidthFromContent(int width) const;
    int OuterHeightFromContent(int height) const;

    // Records the control for undo, before it is moved or sized.
    virtual void RecordBounds();
    // Stores the bounds and lays the control out, without a record and whether or not it is locked.
    void SetPixelBounds(int left, int top, int width, int height);
    // Puts the control where its columns or its cell want it, after a change to its bounds or its layout properties.
    void RelayoutControl();
    // Places a control that is aligned to columns of the detail grid; does nothing for any other.
    void ApplyAlignDetailColumn();
    // The border of a control that follows columns decides where its edges lie.
    void OnBorderChanged() override { ApplyAlignDetailColumn(); }
    // Places the control in a cell that has grown by dx and dy. A docked one takes its room from `freeArea`.
    virtual void OnContainerResized(RECT& freeArea, int dx, int dy);
    // Makes it the last control of its cell to be drawn and laid out. Records nothing.
    void BringToFront();

    virtual int GetHandleCount() const { return kHandleCount; }
    // In cell coordinates.
    virtual RECT GetHandleRect(int handle) const;
    // What the pixel rectangle would be if the drag of that handle ended now, the mouse having moved by `offset`
    // in pixels at 100 %.
    virtual RECT GetSizingRect(int handle, POINT offset) const;
    // The feedback of a drag by `offset`. `rect` is in window coordinates, and the device context inverts what it
    // draws.
    virtual void DrawDragOutline(HDC dc, bool resizing, int handle, POINT offset, const RECT& rect) const;
    // The pointer over the handle, which shows what its drag would do.
    virtual PointerShape HandlePointer(int handle) const;

    // `point` is in cell coordinates.
    virtual bool HitTestBody(POINT point) const;
    // The points of these four are in band coordinates, in pixels at 100 %.
    bool HitTestBandPoint(POINT point) const;
    // The pointer over the control at the point, which shows what a press there would do.
    virtual PointerShape PointerAt(POINT point);
    // Null unless the control has cells of its own.
    virtual CDSCellRoot* GetCellAtPoint(POINT) { return nullptr; }
    virtual void SelectAtPoint(ClickKeys keys, POINT point);
    // A control with cells of its own hands the drop to one of them; see CDSCellRoot::DropItem.
    virtual bool DropItem(CDSObject&, POINT, [[maybe_unused]] bool testOnly) { return false; }
    // Shows a field or a parameter that was dropped on the control, in the way of its kind. The cell offers each kind
    // only what it can show: a memo box either, a field box a field, a static box a parameter.
    virtual void ShowDroppedItem(const CDSObject&) {}

    // Draws the control and, while it is selected, its handles or its lock marker.
    void DrawWithHandles(CDrawDevice& device) const;
    virtual bool IsTextClipped() const { return false; }
    virtual std::wstring GetDisplayText() const { return {}; }

    // Opens the editor of the control's content, if the host allows quick editing. The control may be gone afterwards.
    void EditContentOnDoubleClick();
    // Records the control for undo before its colour changes, with the parts that follow that colour.
    virtual void RecordBackColor();
    // Stores the colour and lets the control's parts follow it. Records nothing.
    void SetBackColor(COLORREF color);
    // Resolves what the control knows of the other controls of its cell.
    virtual void OnSiblingsLoaded() {}

    std::wstring GetDisplayName() const override;
    std::wstring GetFullName() const override { return Name; }
    void RemoveFromParent() override;
    void MoveToIndex(int index) override;
    void Select(bool extend = false) override;
    BorderRecord* GetBorder() override { return &Border; }
    EngineObject GetEngineObject() const override;
    void ConvertLengths(const UnitChange& change) override;
    void Invalidate() override;
    void Repaint() override { RelayoutControl(); }
    void ReloadReport() override;

protected:
    CDSControl(CDSCellRoot& cell, QVControlType type);

    // The background, the design frame, the content and the border.
    virtual void DrawControl(CDrawDevice& device) const;
    // `content` is GetContentRect. The cell's font and the control's ForeColor are in effect.
    virtual void DrawContent(CDrawDevice&, [[maybe_unused]] const RECT& content) const {}
    // Runs a dialog, during which the control may be destroyed.
    virtual void EditContent() {}
    // The control has been moved or sized.
    virtual void OnPlaced() {}
    virtual void OnBackColorChanged([[maybe_unused]] COLORREF previous) {}

    ObjectPathElement GetPathElement() const override;
    void Exchange(EngineExchange& engine) override;
    void OnSelectStateChanged() override { Invalidate(); }

private:
    friend class LayoutBusyScope;

    bool IsPlacedByCell() const;
    // RelayoutControl for a control whose bounds have changed: where no other control follows it, only where it was
    // drawn and where it now lies need painting, not the whole cell.
    void RelayoutMovedControl();
    void DrawSelectionHandles(CDrawDevice& device) const;

    const QVControlType m_controlType;
    int m_layoutBusyCount = 0;
    mutable RECT m_drawnExtent{}; // The paint extent when the control was last drawn, in its cell.
};

// The base of the controls that write: text boxes, barcodes, charts and free grids.
class CDSFontControl : public CDSControl
{
public:
    ComPtr<IFont> Font; // Null while the font is the cell's.

    bool HasFont() const override { return true; }
    IFont* GetFont() const override;
    IFont* GetOwnFont() const override { return Font.Get(); }
    void SetFont(IFont* font) override { ChangeJournal::Store(Font, ComPtr<IFont>(font)); }

protected:
    using CDSControl::CDSControl;

    // Includes Font.
    void Exchange(EngineExchange& engine) override;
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

// The padlock of a locked object, with its corner at a point in band coordinates.
void DrawLockMarker(CDrawDevice& device, int x, int y);
}
