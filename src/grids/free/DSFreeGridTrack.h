// The columns and rows of a free grid. A track is either: what they share is written once, along an axis.
#pragma once

#include "model/controls/ColumnLinks.h"

namespace QVDesign
{
class CDSFreeGrid;

class CDSFreeGridTrack : public CDSObject
{
public:
    const Axis Direction; // X for a column, Y for a row.
    int Index = 0;        // Counted from 1.
    int Start = 0;        // The left or top edge in band coordinates, as last laid out.
    GeometryPair Size;    // The width or height.
    bool Visible = true;
    bool Locked = false;

    CDSFreeGrid& Grid() const;
    int End() const { return Start + Size.Pixels; }
    // The grid's band rectangle, narrowed to this track.
    RECT GetStripRect() const;

    // These lay the grid out, but neither check nor record.
    void SetSize(const GeometryPair& size);
    void SetSizePixels(int pixels);
    void SetSizeUnits(double units);
    // Refuses a negative size, and one whose whole units are more than two pages.
    void ValidateSize(double units) const;

    // A track that holds only defaults is not saved.
    virtual bool IsDefault() const;

    std::wstring GetName() const override;
    std::wstring GetDisplayName() const override { return GetName(); }
    // A grid keeps its last column and its last row.
    CDSObject* GetDeleteTarget() override;
    bool RecordOwnDeletion() override;
    void RemoveFromParent() override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;
    void ConvertLengths(const UnitChange& change) override { change.Convert(Size.Units); }
    void Invalidate() override { Parent()->Invalidate(); }
    void Relayout(const CPropertyBase*) override { Parent()->RecalcLayout(); }

protected:
    CDSFreeGridTrack(CDSFreeGrid& grid, Axis direction);

    ObjectPathElement GetPathElement() const override;
    void Exchange(EngineExchange& engine) override;
    void OnSelectStateChanged() override { Invalidate(); }

private:
    bool IsColumn() const { return Direction == Axis::X; }
    double DefaultSize() const;
};

class CDSFreeGridColumn final : public CDSFreeGridTrack, public CObjectAttachee
{
public:
    explicit CDSFreeGridColumn(CDSFreeGrid& grid);

    bool FixedWidth = false;
    // The designer only carries these three for the engine.
    QVAlignColumnSide AlignColumnSide = QVAlignColumnSide::Both;
    AlignColumnLink AlignColumn{*this};
    AlignColumnLink AlignColumnEx{*this};

    ObjectType GetType() const override;
    bool IsDefault() const override;

private:
    void Exchange(EngineExchange& engine) override;
};

class CDSFreeGridRow final : public CDSFreeGridTrack
{
public:
    explicit CDSFreeGridRow(CDSFreeGrid& grid) : CDSFreeGridTrack(grid, Axis::Y) {}

    bool KeepTogether = true;

    ObjectType GetType() const override;
    bool IsDefault() const override { return CDSFreeGridTrack::IsDefault() && KeepTogether; }
    // The row's cells, unless it lies so far down in a large grid that the explorer would drown in them.
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;

private:
    void Exchange(EngineExchange& engine) override;
};
}
