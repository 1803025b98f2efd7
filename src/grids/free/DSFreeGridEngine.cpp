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

void CDSFreeGrid::LoadTracks(Axis direction, const EngineObject& engine)
{
    for (int index = 1; index <= Count(direction); ++index)
    {
        CDSFreeGridTrack& track = Track(direction, index);
        if (const EngineObject part = direction == Axis::X ? engine.FindColumn(index) : engine.FindRow(index))
            track.AttachEngineObject(part, true);
        else if (!track.IsDefault())
            track.AttachEngineObject(track.GetEngineObject(), true);
    }
}

void CDSFreeGrid::LoadCells(const EngineObject& engine)
{
    m_cells.clear();
    for (int row = 1; row <= RowCount; ++row)
    {
        for (int column = 1; column <= ColumnCount; ++column)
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

void CDSFreeGrid::SaveTracks(Axis direction, const EngineObject& engine) const
{
    for (int index = 1; index <= Count(direction); ++index)
    {
        // A track that draws as the default one may still hold a size a little off the default size.
        if (CDSFreeGridTrack& track = Track(direction, index); WholeStateScope::IsActive() || !track.IsDefault())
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
    for (const auto& [key, cell] : m_cells)
    {
        if (IsInside(key) && !cell->CoveringCell && (WholeStateScope::IsActive() || !cell->IsDefault()))
            cell->SaveToEngine(engine.InsertCell(key.Row, key.Column), true);
    }
}
}
