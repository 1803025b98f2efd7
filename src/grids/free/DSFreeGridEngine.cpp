// A free grid to and from the engine, which holds only the parts that differ from the defaults.
#include "grids/free/DSFreeGrid.h"
#include "model/core/DesignSite.h"
#include "model/core/WholeStateScope.h"

namespace QVDesign
{
void CDSFreeGrid::Exchange(EngineExchange& engine)
{
    CDSFontControl::Exchange(engine);
    engine.Value(L"ColumnCount", ColumnCount);
    engine.Value(L"RowCount", RowCount);
    engine.Value(L"ShowColLine", ShowColLine);
    engine.Value(L"ShowRowLine", ShowRowLine);
    engine.Pen(L"ColLine", ColLine);
    engine.Pen(L"RowLine", RowLine);
    engine.Value(L"GrowToBottom", GrowToBottom);
    engine.Value(L"TitleRows", TitleRows);
    engine.Value(L"TitleRepeat", TitleRepeat);
}

// The columns belong to the grid's own state, with or without children: docking the grid changes the last of them,
// and undo has to bring that back.
void CDSFreeGrid::LoadFromEngine(const EngineObject& engine, bool withChildren)
{
    const COLORREF previous = BackColor;
    CDSFontControl::LoadFromEngine(engine, withChildren);
    ColumnCount = std::clamp(ColumnCount, 1, kMaxColumns);
    RowCount = std::clamp(RowCount, 1, kMaxRows);
    CreateMissingTracks();

    LoadTracks(Axis::X, engine);
    if (withChildren)
    {
        LoadTracks(Axis::Y, engine);
        LoadCells(engine);
    }
    else
    {
        OnBackColorChanged(previous);
    }
}

// Columns and rows beyond the counts keep their settings until the counts grow again, and an undo record keeps them
// too: those that the engine holds beyond the counts are loaded, and each that it lacks takes the defaults.
void CDSFreeGrid::LoadTracks(Axis direction, const EngineObject& engine)
{
    const auto find = [&](int index) {
        return direction == Axis::X ? engine.FindColumn(index) : engine.FindRow(index);
    };
    int extent = Count(direction);
    while (extent < (direction == Axis::X ? kMaxColumns : kMaxRows) && find(extent + 1))
        ++extent;
    while (Tracks(direction).Count() < extent)
    {
        if (direction == Axis::X)
            m_columns.Add(std::make_unique<CDSFreeGridColumn>(*this));
        else
            m_rows.Add(std::make_unique<CDSFreeGridRow>(*this));
    }
    CreateMissingTracks();

    for (int index = 1; index <= Tracks(direction).Count(); ++index)
    {
        CDSFreeGridTrack& track = Track(direction, index);
        if (const EngineObject part = index <= extent ? find(index) : EngineObject())
            track.AttachEngineObject(part, true);
        else if (!track.IsDefault())
            track.AttachEngineObject(track.GetEngineObject(), true);
    }
}

// The cells as far as there are columns and rows, also beyond the counts.
void CDSFreeGrid::LoadCells(const EngineObject& engine)
{
    m_cells.clear();
    for (int row = 1; row <= m_rows.Count(); ++row)
    {
        for (int column = 1; column <= m_columns.Count(); ++column)
        {
            if (const EngineObject part = engine.FindCell(row, column))
                CreateCell({row, column}).AttachEngineObject(part, true);
        }
    }
}

void CDSFreeGrid::SaveToEngine(const EngineObject& engine, bool withChildren)
{
    CDSFontControl::SaveToEngine(engine, withChildren);
    SaveTracks(Axis::X, engine);
    if (withChildren)
    {
        SaveTracks(Axis::Y, engine);
        SaveCells(engine);
    }
}

// A template holds the parts within the counts that differ from the defaults; a whole state holds every part, also
// those beyond the counts and those that are covered.
void CDSFreeGrid::SaveTracks(Axis direction, const EngineObject& engine) const
{
    const bool whole = WholeStateScope::IsActive();
    for (int index = 1; index <= (whole ? Tracks(direction).Count() : Count(direction)); ++index)
    {
        // A track that draws as the default one may still hold a size a little off the default size.
        if (CDSFreeGridTrack& track = Track(direction, index); whole || !track.IsDefault())
            track.SaveToEngine(direction == Axis::X ? engine.InsertColumn(index) : engine.InsertRow(index), true);
    }
}

void CDSFreeGrid::SaveCells(const EngineObject& engine)
{
    // In a coloured grid even a cell that has not been made yet differs from the defaults: it has the grid's colour.
    for (int row = 1; BackColor != Cell().BackColor && row <= RowCount; ++row)
    {
        for (int column = 1; column <= ColumnCount; ++column)
            GetOrCreateCellAt(row, column);
    }
    // A cell that draws as the default one may still hold a border that is switched off, or a font of its own.
    const bool whole = WholeStateScope::IsActive();
    for (const auto& [key, cell] : m_cells)
    {
        if (whole || (IsInside(key) && !cell->CoveringCell && !cell->IsDefault()))
            cell->SaveToEngine(engine.InsertCell(key.Row, key.Column), true);
    }
}
}
