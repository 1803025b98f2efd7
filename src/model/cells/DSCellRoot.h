// Controls never live in a band directly but in a cell: a rectangle that owns, paints and hit-tests them.
#pragma once

#include "model/core/ChangeJournal.h"
#include "model/core/DSObject.h"
#include "model/core/OwnedList.h"

namespace ZERudov
{
class CDrawDevice;
}

namespace QVDesign
{
class CDSControl;
class CDSSectionBase;

enum class CellKind
{
    Section,
    ColumnContent,
    ColumnTitle,
    Group,
    FreeGrid,
    Float,
};

// Band coordinates are pixels at 100 % from the corner of the band's window; cell coordinates count from the cell's.
class CDSCellRoot : public CDSObject
{
public:
    ~CDSCellRoot() override;

    const CellKind Kind;
    COLORREF BackColor = 0xFFFFFF;
    ComPtr<IFont> Font; // Null while the font is inherited.
    // Controls are placed freely. A plain cell instead holds exactly one text box, which fills it.
    bool FreeCell = true;
    OwnedList<CDSControl> Controls; // From the bottom up.

    // The band whose window shows the cell.
    virtual CDSSectionBase& GetOwnerSection() const;
    // The subject of the broadcast when the list of controls changes.
    virtual CDSObject& GetControlListOwner() = 0;
    virtual ObjectPathKind GetControlPathKind() const = 0;
    virtual IFont* GetInheritedFont() const = 0;
    virtual bool CanHoldControlType(QVControlType type) const = 0;
    // Lets the cell grow with its content when the report runs.
    virtual void EnableCanGrow();

    // Appends a control, with an automatic name if asked. Records and broadcasts nothing.
    CDSControl& CreateControl(QVControlType type, bool named);
    // For the control's RemoveFromParent.
    void RemoveControl(CDSControl& control);
    void MoveControl(const CDSControl& control, int index);
    CDSControl* FindControlByName(std::wstring_view name) const;
    // The topmost control of a free cell at a point in cell coordinates; null when there is none.
    CDSControl* HitTestControls(POINT point, const CDSControl* excluded = nullptr) const;
    // The same for a point of the band in pixels at 100 %.
    CDSControl* ControlAt(POINT point, const CDSControl* excluded = nullptr) const;
    // Both snap whatever AlignToGrid says.
    void AlignControlToGrid(CDSControl& control) const;
    void SizeControlToGrid(CDSControl& control) const;
    // Binds or creates a control for a field or parameter at a point in band coordinates, or only tests whether it
    // would.
    bool DropItem(CDSObject& item, POINT point, bool testOnly);

    // In band coordinates.
    const RECT& CellRect() const { return m_rect; }
    // With `followSize`, anchored controls follow a change of size.
    void SetCellRect(const RECT& rect, bool followSize);
    // Docks, anchors and centres the controls in a cell that has grown by so much.
    void RelayoutControls(int dx, int dy);
    void InvalidateCell() const;
    // `rect` is in cell coordinates.
    void InvalidateCellRect(const RECT& rect) const;
    virtual void Draw(CDrawDevice& device) const;

    CDSObject* FindChild(const ObjectPathElement& step) override;
    CDSObject* CreateChild(const ObjectPathElement& step) override;
    CDSObject* GetChild(const ObjectPathElement& step) override;
    void ForEachChild(const ObjectVisitor& visit) override;
    // Visits the controls of a free cell, but not the cell.
    void ForEachObject(const ObjectVisitor& visit) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
    void Select(bool extend = false) override { Parent()->Select(extend); }
    bool HasFont() const override { return true; }
    IFont* GetFont() const override { return Font ? Font.Get() : GetInheritedFont(); }
    IFont* GetOwnFont() const override { return Font.Get(); }
    void SetFont(IFont* font) override { ChangeJournal::Store(Font, ComPtr<IFont>(font)); }
    void Invalidate() override { InvalidateCell(); }
    void Repaint() override { InvalidateCell(); }

protected:
    CDSCellRoot(CDSObject& parent, CellKind kind, int imageIndex);

    // Loads or saves the controls, each with its children.
    void ExchangeControls(const EngineExchange& engine);
    virtual void OnResized(int dx, int dy) { RelayoutControls(dx, dy); }
    // `visible` is the part of the cell that is being painted.
    virtual void DrawBackground(CDrawDevice& device, const RECT& visible) const;
    void DrawGridDots(HDC dc, const RECT& visible) const;
    virtual void DrawSelectionFrame(CDrawDevice&) const {}

private:
    void LoadCellControls(const EngineObject& engine);
    void SaveCellControls(const EngineObject& engine) const;

    RECT m_rect{};
};
}
