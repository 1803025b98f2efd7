// The float section and its cell.
#include "model/bands/DSFloatSection.h"

#include "model/bands/DSSectionCell.h"
#include "model/core/EngineExchange.h"
#include "model/core/ExplorerImages.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
namespace
{
class CDSFloatCell final : public CDSSectionCell
{
public:
    explicit CDSFloatCell(CDSObject& band) : CDSSectionCell(band, CellKind::Float, ObjectPathKind::FloatControl)
    {
        BackColor = kWhite;
    }

    // The float controls are listed under the report's own node for them, not under this cell.
    CDSObject& GetControlListOwner() override { return Report().FloatControlsNode; }

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::FloatCell}; }

    void Exchange(EngineExchange& engine) override
    {
        // The cell passes nothing of its own to the engine; its controls go only when the exchange
        // includes children.
        if (engine.WithChildren())
            ExchangeControls(engine);
    }
};
}

CDSFloatSection::CDSFloatSection(CDSReport& report) : CDSSectionBase(report, ExplorerImage::FloatControls, false)
{
    // The section hands its cell over to Cells on construction, because UpdateCellRect and
    // Exchange use Cell() without checking for one.
    Cells.Add(std::make_unique<CDSFloatCell>(*this));
}

ObjectType CDSFloatSection::GetType() const
{
    return {ClassId::FloatSection, L"FloatSection", IDS_TYPE_FLOAT_SECTION};
}

void CDSFloatSection::UpdateCellRect(bool followSize)
{
    // The cell starts at the origin and covers the page's width in pixels by the divided page
    // length.
    Cell().SetCellRect({0, 0, Report().Page.PageWidth().Pixels, Report().DividedPageLength()}, followSize);
}

void CDSFloatSection::Exchange(EngineExchange& engine)
{
    engine.Transfer(Cell());
}
}
