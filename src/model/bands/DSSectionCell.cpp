// What the cell of a band inherits, holds and saves.
#include "model/bands/DSSectionCell.h"

#include "model/core/EngineExchange.h"
#include "model/report/DSReport.h"

namespace QVDesign
{
CDSSectionCell::CDSSectionCell(CDSObject& band, CellKind kind, ObjectPathKind controlKind)
    : CDSCellRoot(band, kind, 0), m_controlKind(controlKind)
{
    BackColor = Report().BackColor;
}

IFont* CDSSectionCell::GetInheritedFont() const
{
    return Report().GetFont();
}

// A sub-report may run over several pages, so it cannot stand in what is repeated on each.
bool CDSSectionCell::CanHoldControlType(QVControlType type) const
{
    const bool onEveryPage = m_controlKind == ObjectPathKind::PageHeaderControl ||
                             m_controlKind == ObjectPathKind::PageFooterControl ||
                             m_controlKind == ObjectPathKind::FloatControl;
    return !onEveryPage || type != QVControlType::SubReport;
}

void CDSSectionCell::Exchange(EngineExchange& engine)
{
    engine.Font(L"Font", Font, GetInheritedFont());
    engine.Value(L"BackColor", BackColor);
    if (engine.WithChildren())
        ExchangeControls(engine);
}
}
