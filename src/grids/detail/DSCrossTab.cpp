// What the cross-tab settings load and save.
#include "grids/detail/DSCrossTab.h"

#include "grids/detail/DSDetailGrid.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
// Gives the cross-tab settings of a detail grid their place in the object tree, the selection and
// the engine exchange. Exchange pairs each setting with its engine name: plain values first, then
// the links to fields, parameters and other objects. The CDSObject base is built first, so the
// CObjectAttachee base gets a finished object to attach to.
CDSCrossTab::CDSCrossTab(CDSDetailGrid& grid)
    : CDSObject(grid, ExplorerImage::CrossTab), CObjectAttachee(static_cast<CDSObject&>(*this))
{
}

ObjectType CDSCrossTab::GetType() const
{
    return {ClassId::CrossTab, L"CrossTab", IDS_TYPE_CROSS_TAB};
}

void CDSCrossTab::Select(bool)
{
    // The argument is ignored: the settings are added with false whatever the caller asked for.
    Selection().Add(*this, false, qvdssCrossTab);
}

EngineObject CDSCrossTab::GetEngineObject() const
{
    return Scratch(ObjectKind::CrossTab);
}

void CDSCrossTab::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Value(L"PercentFormat", PercentFormat);
    engine.Value(L"HTotalAtFirst", HTotalAtFirst);
    engine.Value(L"HResort", HResort);
    engine.Value(L"HSortAsc", HSortAsc);
    engine.Value(L"VResort", VResort);
    engine.Value(L"VSortAsc", VSortAsc);
    engine.Value(L"GroupAutoSum", GroupAutoSum);
    engine.Value(L"ListCols", ListCols);
    engine.Value(L"TotalCols", TotalCols);
    engine.Value(L"SubtotalCols", SubtotalCols);
    engine.Value(L"HCrossPeriodType", HCrossPeriodType);
    // These settings refer to other objects, so they go through ExchangeLink. A setting added to
    // the class needs a line of its own in this list, or it is not exchanged here.
    ExchangeLink(engine, L"HCrossFields", HCrossFields);
    ExchangeLink(engine, L"VCrossFields", VCrossFields);
    ExchangeLink(engine, L"DisabledSumFields", DisabledSumFields);
    ExchangeLink(engine, L"HPercentColumns", HPercentColumns);
    ExchangeLink(engine, L"VPercentColumns", VPercentColumns);
    ExchangeLink(engine, L"TotalHPercentColumns", TotalHPercentColumns);
    ExchangeLink(engine, L"TotalVPercentColumns", TotalVPercentColumns);
    ExchangeLink(engine, L"TotalExcludeColumns", TotalExcludeColumns);
    ExchangeLink(engine, L"BeginDateParameter", BeginDateParameter);
    ExchangeLink(engine, L"EndDateParameter", EndDateParameter);
}
}
