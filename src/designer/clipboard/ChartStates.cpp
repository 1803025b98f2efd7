// Pasting the axes and the series of a chart.
#include "controls/chart/DSChart.h"
#include "designer/clipboard/CopyCutPasteStates.h"
#include "model/undo/ObjectMementos.h"

namespace QVCopyCutPaste
{
// Pastes into a chart in two ways. A pasted axis overwrites the first selected axis, whose
// properties are recorded for undo, and only the first pasted object counts. Pasted series are
// appended to the chart, one for each object.
bool CStateCCPChartAxis::CanPasteInto() const
{
    return Selection().Kind() == qvdssChartAxis;
}

void CStateCCPChartAxis::RecordPasteUndo() const
{
    PushPropertyMementoFlags(*Selection().First(), kRefreshRepaint, true);
}

void CStateCCPChartAxis::BuildPastedObjects(const ScratchList& pasted) const
{
    CDSObject& axis = *Selection().First();
    Designer().SetDirty(true);
    LoadPasted(axis, pasted.front());
    axis.Invalidate();
    Design().NotifyObservers(kEventValuesChanged, &axis);
}

bool CStateCCPChartSeries::CanPasteInto() const
{
    // Either the chart itself or one of its series will do.
    return Selection().Kind() == qvdssChartSeries || Selection().First()->IsKindOf(ClassId::Chart);
}

void CStateCCPChartSeries::BuildPastedObjects(const ScratchList& pasted) const
{
    CDSChart& chart = *SelectedOrOwner<CDSChart>();
    for (const EngineObject& scratch : pasted)
        BuildAdded(chart.AppendSeries(), scratch);
    chart.NotifySeriesChanged();
    // Selects the last one added: after 3 are pasted behind 2, index 4.
    chart.Series[chart.Series.Count() - 1].Select();
}
}
