// Puts the controls and cells of a report onto a sheet.
#pragma once

#include "engine/contract/EngineReport.h"
#include "engine/viewers/Sheet.h"

namespace QVEngine
{
// The place of a band, cell or control, and the font that it inherits.
struct Place
{
    RECT Bounds;
    RECT Clip;
    ZERudov::FontDescription Font;

    // A place inside this one for an object that may have a font of its own.
    Place Inner(const RECT& bounds, const EngineObject& object) const;
};

// Adds a length to a position. A template may hold any numbers, so both stay within what GDI can draw.
int Advance(int position, int length);

class SheetBuilder
{
public:
    explicit SheetBuilder(const EngineReport& report);

    // A length of the object in pixels, never negative.
    int Length(const EngineObject& object, const wchar_t* name) const;
    // The place of the report itself.
    Place Whole(const RECT& bounds) const { return {bounds, bounds, m_reportFont}; }

    void AddBox(SheetBox box) { m_sheet.Boxes.push_back(std::move(box)); }
    // The back colour and the controls of a band or cell.
    void AddContainer(const EngineObject& container, const Place& place);
    void AddControls(const EngineObject& container, const Place& place);
    // The same with the lines of the cell's grid, which neighbouring cells share.
    void AddCell(const EngineObject& cell, const EngineObject& grid, const Place& place);

    Sheet Finish(SIZE size);

private:
    int Coordinate(const EngineObject& object, const wchar_t* name) const;
    void AddControl(const EngineObject& control, const RECT& bounds, const Place& container);
    void AddLine(const EngineObject& line, const Place& container);
    void AddFreeGrid(const EngineObject& grid, const Place& place);
    std::vector<int> Edges(const EngineObject& grid, bool ofRows, int first) const;

    double m_pixelsPerUnit;
    ZERudov::FontDescription m_reportFont;
    Sheet m_sheet;
};
}
