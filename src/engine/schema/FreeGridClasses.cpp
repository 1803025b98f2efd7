// The free grid. It holds only those of its columns, rows and cells that somebody has asked for.
#include "engine/Refusal.h"
#include "engine/objects/Node.h"
#include "engine/schema/Classes.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVEngine
{
using namespace Rows;
using namespace ZERudov;

// clang-format off
namespace
{
constexpr int kMaxColumns = 1000;
constexpr int kMaxRows = 32768;
constexpr int kMaxCells = 1'000'000;

// The counts are taken as a designer will hold them.
void CheckCellCount(int columns, int rows)
{
    if (std::clamp(columns, 1, kMaxColumns) * std::clamp(rows, 1, kMaxRows) > kMaxCells)
        Refuse(IDS_ENGINE_TOO_MANY_CELLS, kMaxCells);
}

void CheckColumnCount(Node& grid, const Scalar& columns)
{
    CheckCellCount(std::get<int>(columns), grid.Get<int>(L"RowCount"));
}

void CheckRowCount(Node& grid, const Scalar& rows)
{
    CheckCellCount(grid.Get<int>(L"ColumnCount"), std::get<int>(rows));
}
}

const ObjectClass& FreeGridClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::FreeGrid).Name, ControlBaseClass(), {
        ControlTypeRow(QVControlType::FreeGrid),
        Integer(L"ColumnCount", 5).OnChange(CheckColumnCount),
        Integer(L"RowCount", 5).OnChange(CheckRowCount),
        Boolean(L"ShowColLine", true),
        Boolean(L"ShowRowLine", true),
        Boolean(L"GrowToBottom"),
        Integer(L"TitleRows", 1),
        Boolean(L"TitleRepeat"),
        Font(),
        Object(L"Border", GridBorderClass),
        Object(L"ColLine", PenClass),
        Object(L"RowLine", PenClass),
        Parts(L"Columns", FreeGridColumnClass, 0, kMaxColumns),
        Parts(L"Rows", FreeGridRowClass, kMaxRows, 0),
        Parts(L"Cells", FreeGridCellClass, kMaxRows, kMaxColumns),
    }, ObjectClass::kNests);
    return table;
}

const ObjectClass& FreeGridColumnClass()
{
    static const ObjectClass table(L"FreeGridColumn", TaggedClass(), {
        Number(L"Width", 3),
        Boolean(L"Visible", true),
        Boolean(L"Locked"),
        Boolean(L"FixedWidth"),
        Choice(L"AlignColumnSide", QVAlignColumnSide::Both),
        Text(L"AlignColumn"),
        Text(L"AlignColumnEx"),
    });
    return table;
}

const ObjectClass& FreeGridRowClass()
{
    static const ObjectClass table(L"FreeGridRow", TaggedClass(), {
        Number(L"Height", 0.58F), // the designer holds this default in single precision
        Boolean(L"Visible", true),
        Boolean(L"Locked"),
        Boolean(L"KeepTogether", true),
    });
    return table;
}

const ObjectClass& FreeGridCellClass()
{
    static const ObjectClass table(L"FreeGridCell", GridCellClass(), {
        Integer(L"ColSpan", 1),
        Integer(L"RowSpan", 1),
        Text(L"DataName"),
    });
    return table;
}
// clang-format on
}
