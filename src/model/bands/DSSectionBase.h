// A band with a window of its own, in which its cells paint and take the mouse.
#pragma once

#include "model/bands/DSBandObject.h"
#include "model/cells/DSCellRoot.h"

namespace QVDesign
{
class CDSSectionBase : public CDSBandObject
{
public:
    ~CDSSectionBase() override;

    bool CanGrow = false;
    bool CanShrink = false;
    bool KeepTogether = true;
    bool Visible = true;
    std::wstring BookmarkText;
    std::wstring FormatScript;
    GeometryPair Height;
    OwnedList<CDSCellRoot> Cells;

    // The cell of a band that has only one.
    CDSCellRoot& Cell() const { return Cells[0]; }
    // `point` is in the band's pixels at 100 %. Null when no cell is there.
    CDSCellRoot* CellAt(POINT point) const;

    // Drops an explorer item at a point of the band in pixels at 100 %, or only tests whether it would be taken.
    bool DropItem(CDSObject& item, POINT point, bool testOnly);

    void SetHeight(const GeometryPair& height);
    void SetHeightPixels(int pixels);
    void SetHeightUnits(double units);
    // Refuses a negative height, and one whose whole units are more than two divided pages.
    void ValidateHeight(double units) const;

    // Whether dragging the height moves the band's top edge.
    virtual bool ResizesFromTop() const { return false; }
    virtual bool IsContentVisible() const;
    // Gives the cells their rectangles; with `followSize` anchored controls follow a change of size.
    virtual void UpdateCellRect(bool followSize);
    void UpdateCellRectIfLaidOut(bool followSize = false);
    // The width of the band's window, in pixels at 100 %.
    virtual int GetWindowWidth() const;
    // Paints the cells and the overlay in pixels at 100 %.
    void DrawBand(CDrawDevice& device) const;

    bool HasBandWindow() const override { return true; }

    CDSObject* FindChild(const ObjectPathElement& step) override;
    CDSObject* CreateChild(const ObjectPathElement& step) override;
    void ForEachChild(const ObjectVisitor& visit) override;
    void ForEachObject(const ObjectVisitor& visit) override;
    bool HasFont() const override { return true; }
    IFont* GetFont() const override;
    IFont* GetOwnFont() const override;
    void SetFont(IFont* font) override;
    void ConvertLengths(const UnitChange& change) override { change.Convert(Height.Units); }
    void Invalidate() override;
    void Repaint() override { Invalidate(); }
    void Relayout(const CPropertyBase*) override { OnHeightChanged(); }

protected:
    CDSSectionBase(CDSObject& parent, int imageIndex, bool nested);

    void Exchange(EngineExchange& engine) override;
    // The height that the band takes when the user asks for this one.
    virtual int FitHeight(int pixels) const { return pixels; }
    virtual void OnHeightChanged();
    virtual void DrawBandOverlay(CDrawDevice&) const {}
};
}
