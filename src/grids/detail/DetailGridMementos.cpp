// Bringing back a whole grid, a column's width and a band's colours.
#include "grids/detail/DetailGridMementos.h"

#include "model/core/ChangeJournal.h"
#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"

namespace QVUndoRedo
{
// Puts a recorded state back and keeps the one it displaces, so that one record serves both undo
// and redo. For a whole grid, Undo captures the present state, sets the band windows aside, fills
// a replacement grid and lays it out again. The width and colour records simply exchange values
// through Swap.
void CDetailGridMemento::Undo(UndoContext& context)
{
    CDSObject* const current = ResolvePath(context, m_path);
    if (!current)
        return;
    // Copied first, because Capture then records the present grid in this same object.
    const ObjectStateBlob state = m_state;
    const std::vector<ObjectRelationGroup> relations = m_relations;
    Capture(*current);

    // The windows of the bands that stay are kept, and those of the old grid's bands are set aside with it.
    DesignSite& designer = context.Designer();
    BandDisplay& container = designer.Display();
    const auto shown = std::make_shared<std::unique_ptr<BandsSetAside>>();
    // Registered while `shown` is still empty. The callback shares the pointer, so it finds the
    // windows that are set aside afterwards.
    ChangeJournal::OnPutBack([&designer, &container, shown] {
        container.PutBandsBack(std::move(*shown));
        designer.UpdateLayout();
        designer.Design().NotifyObservers(kEventReportReloaded);
    });
    *shown = container.SetBandsAside();

    CDSReport& report = context.Report();
    CDSDetailGridBase& grid = report.ReplaceDetailGrid();
    {
        // Ends with the block, before the observers are told of the reload.
        const SilenceScope silence(designer.Design());
        RestoreObjectState(grid, state, true);
        RestoreRelations(report, relations);
    }
    container.OnBandsChanged();
    designer.UpdateLayout();
    designer.Design().NotifyObservers(kEventReportReloaded);
    context.Select(grid);
}

GeometryPair CColumnWidthMemento::Swap(CDSColumn& column, const GeometryPair& width)
{
    const GeometryPair previous = column.Width;
    column.SetWidth(width);
    return previous;
}

BandColors CBandColorsMemento::ColorsOf(const CDSColumnSection& band)
{
    BandColors colors{band.BackColor};
    for (const CDSCellRoot* cell : band.Cells)
        colors.Cells.push_back(cell->BackColor);
    return colors;
}

BandColors CBandColorsMemento::Swap(CDSColumnSection& band, const BandColors& colors)
{
    BandColors previous = ColorsOf(band);
    band.BackColor = colors.Band;
    // Stops at the shorter list: with three cells and two recorded colours, the third cell keeps
    // its own.
    for (int index = 0; index < band.Cells.Count() && index < std::ssize(colors.Cells); ++index)
        band.Cells[index].BackColor = colors.Cells[index];
    return previous;
}
}
