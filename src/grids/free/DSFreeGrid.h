// A table of rows and columns inside a band, for forms: each cell holds a text or free controls, and cells can merge.
#pragma once

#include <map>
#include <optional>

#include "grids/free/DSFreeGridCell.h"
#include "grids/free/DSFreeGridTrack.h"
#include "model/controls/DSControl.h"
#include "model/core/OwnedList.h"

namespace QVDesign
{
enum class FreeGridHitPart
{
    MoveHandle,
    ColumnLine,
    RowLine,
    ColumnStrip,
    RowStrip,
    Control,
    Cell,
    Nothing,
};

struct FreeGridHit
{
    FreeGridHitPart Part = FreeGridHitPart::Nothing;
    // The grid, the column or row before a line or under a strip, the control, or the cell.
    CDSObject* Object = nullptr;
};

// Rows and columns count from 1. Those beyond the counts keep their settings, and come back when the counts grow.
// A cell is made when it is first needed; until then it holds the defaults.
class CDSFreeGrid final : public CDSFontControl
{
public:
    static constexpr int kDefaultCount = 5;
    static constexpr int kMaxColumns = 1000;
    static constexpr int kMaxRows = 32768;
    static constexpr int kMaxCells = 1'000'000;

    explicit CDSFreeGrid(CDSCellRoot& cell);
    ~CDSFreeGrid() override;

    int ColumnCount = kDefaultCount;
    int RowCount = kDefaultCount;
    bool ShowColLine = true;
    bool ShowRowLine = true;
    PenRecord ColLine;
    PenRecord RowLine;
    bool GrowToBottom = false;
    int TitleRows = 1;
    bool TitleRepeat = false;

    int Count(Axis direction) const { return direction == Axis::X ? ColumnCount : RowCount; }
    // Whether the grid may have so many columns or rows.
    bool AllowsCount(Axis direction, int count) const;
    // The pixels of the lines between the columns or the rows; 0 while they are not shown.
    int LineWidth(Axis direction) const;

    // The indexes of these four lie within the counts.
    CDSFreeGridTrack& Track(Axis direction, int index) const { return Tracks(direction)[index - 1]; }
    CDSFreeGridColumn& Column(int index) const { return static_cast<CDSFreeGridColumn&>(Track(Axis::X, index)); }
    CDSFreeGridRow& Row(int index) const { return static_cast<CDSFreeGridRow&>(Track(Axis::Y, index)); }
    CDSFreeGridCell& GetOrCreateCellAt(int row, int column);
    // Null outside the counts, and for a cell that has not been made.
    CDSFreeGridCell* FindCell(int row, int column) const;
    // A change of the structure begins when its undo record is made, and ends in OnStructureChanged, which lays the
    // grid out. Covered cells are not saved, so a change that would hide a cell that holds content under a span asks
    // there first, whatever made it; a no takes back the whole step that is open, gives the selection back, and
    // throws CChangeDeclined. Cells that were hidden before the change are lost either way, and ask nothing.
    void BeginChange();
    // The question; true when the user goes on.
    bool ConfirmLosingCovered() const;

    // These three lay the grid out and tell the observers. Their callers push a CFreeGridMemento first.
    // The count is one that AllowsCount accepts.
    void SetCount(Axis direction, int count);
    // Takes the cells along, and selects the track in its new place.
    void MoveTrack(Axis direction, int from, int to);
    void DeleteTrack(Axis direction, int index);
    // Inserts a column or row at that index as an undo step, and selects it. False when the grid is full.
    bool InsertTrack(Axis direction, int index);
    // Inserts so many new columns or rows from that index on, within what AllowsCount accepts. The caller has pushed a
    // CFreeGridMemento, fills them, and then calls OnStructureChanged.
    void InsertBlankTracks(Axis direction, int index, int count);

    // Sizes the control by its tracks, and places the tracks and the cells.
    void RecalcGridLayout();
    // The same after a change to which parts there are, of which it tells the observers. May throw CChangeDeclined,
    // after which this grid may have been replaced.
    void OnStructureChanged();

    // The points of these two are in band coordinates, in pixels at 100 %.
    FreeGridHit HitTestFreeGrid(POINT point);
    // On the grid or on its move handle.
    bool ContainsBandPoint(POINT point) const;
    // In band coordinates. A covered cell gives way to the one that covers it.
    CDSFreeGridCell* CellAtPoint(POINT point);
    RECT GetMoveHandleRect() const;
    bool IsEditedInFreeGridState() const;

    RECT GetPaintExtent() const override;
    void OnContainerResized(RECT& freeArea, int dx, int dy) override;
    int GetHandleCount() const override { return 0; }
    PointerShape PointerAt(POINT point) override;
    CDSCellRoot* GetCellAtPoint(POINT point) override;
    void SelectAtPoint(ClickKeys keys, POINT point) override;
    bool DropItem(CDSObject& item, POINT point, bool testOnly) override;
    void RecordBackColor() override;

    ObjectType GetType() const override;
    CDSObject* FindChild(const ObjectPathElement& step) override;
    CDSObject* CreateChild(const ObjectPathElement& step) override { return FindChild(step); }
    CDSObject* GetChild(const ObjectPathElement& step) override;
    void ForEachChild(const ObjectVisitor& visit) override;
    void ForEachObject(const ObjectVisitor& visit) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
    PenRecord* GetPen() override { return &ColLine; }
    PenRecord* GetSecondPen() override { return &RowLine; }
    void LoadFromEngine(const EngineObject& engine, bool withChildren) override;
    void SaveToEngine(const EngineObject& engine, bool withChildren) override;
    void RecalcLayout() override;
    void Relayout(const CPropertyBase*) override { OnStructureChanged(); }

private:
    using TrackList = OwnedList<CDSFreeGridTrack>;

    const TrackList& Tracks(Axis direction) const { return direction == Axis::X ? m_columns : m_rows; }
    TrackList& Tracks(Axis direction) { return direction == Axis::X ? m_columns : m_rows; }
    bool IsInside(FreeGridCellKey key) const { return key.Row <= RowCount && key.Column <= ColumnCount; }
    void CreateMissingTracks();
    CDSFreeGridCell& CreateCell(FreeGridCellKey key);
    // Gives the cells of each track the index that `renumber` answers; those for which it answers 0 are destroyed.
    void RenumberCells(Axis direction, const std::function<int(int)>& renumber);
    void LoadTracks(Axis direction, const EngineObject& engine);
    void LoadCells(const EngineObject& engine);
    void SaveTracks(Axis direction, const EngineObject& engine) const;
    void SaveCells(const EngineObject& engine);

    int ContentLength(Axis direction) const;
    void FitControlToTracks();
    void PlaceTracks(Axis direction, int start);
    // How many columns or rows begin inside the containing cell.
    int CountShown(Axis direction) const;
    // Answers whether it had to cut the cell's spans.
    bool CoverSpannedCells(CDSFreeGridCell& cell);
    void PlaceCell(CDSFreeGridCell& cell) const;

    // The cells that hold content and are covered, as last laid out.
    std::vector<ObjectRef<CDSFreeGridCell>> HiddenContent() const;
    void ConfirmHidingContent();

    // The first track that ends no more than `reach` before the position; null when there is none.
    CDSFreeGridTrack* TrackAt(Axis direction, int position, int reach = 0) const;
    FreeGridHit HitTestGridLine(POINT point);
    void SelectStrip(CDSFreeGridTrack& track, ClickKeys keys);

    void DrawSelectedStrips(HDC dc) const;
    void DrawTrackLocks(CDrawDevice& device) const;

    void DrawControl(CDrawDevice& device) const override;
    void DrawContent(CDrawDevice& device, const RECT& content) const override;
    void OnPlaced() override { RecalcGridLayout(); }
    void OnBackColorChanged(COLORREF previous) override;
    void Exchange(EngineExchange& engine) override;
    void AfterLoad() override { RecalcGridLayout(); }

    TrackList m_columns;
    TrackList m_rows;
    std::map<FreeGridCellKey, std::unique_ptr<CDSFreeGridCell>> m_cells;
    bool m_layingOut = false;

    struct ChangeStart
    {
        std::vector<ObjectRef<CDSFreeGridCell>> Hidden;
        std::vector<ObjectPath> Selected;
    };
    std::optional<ChangeStart> m_changeStart;
};
}
