// The clipboard's kinds of selection, in the design of kEveryObject.
#include "kit/ClipboardKinds.h"

#include "controls/chart/DSChart.h"
#include "grids/columns/DSColumn.h"
#include "grids/columns/DSColumnTitle.h"
#include "grids/detail/DSCrossTab.h"
#include "grids/detail/DSDetailGrid.h"
#include "grids/free/DSFreeGrid.h"
#include "grids/groups/DSGroup.h"
#include "kit/EveryObject.h"
#include "model/bands/ReportBands.h"
#include "model/controls/DSControl.h"
#include "model/data/DSRecordset.h"

namespace QVTest
{
namespace
{
using Source = const TestDesigner&;

CDSDetailGrid& Grid(Source designer)
{
    return *DetailGridOf(designer.Report());
}

CDSChart& Chart(Source designer)
{
    return designer.Find<CDSChart>(L"Chart");
}

CDSFreeGrid& Form(Source designer)
{
    return designer.Find<CDSFreeGrid>(L"Form");
}

#define PICK(...) [](Source d) { return ObjectList{__VA_ARGS__}; }

using enum Loss;

// clang-format off
const ClipboardKind kKinds[] = {
    {"report", PICK(&d.Report()), Changed, Named({L"Static"}), L"覆盖当前的所有数据"},
    {"page header", PICK(d.Report().PageHeader()), Deleted, Named({L"Static"}), L"覆盖当前的页眉"},
    {"page footer", PICK(d.Report().PageFooter()), Deleted, Named({L"City"}), L"覆盖当前的页脚"},
    {"report header", Named({L"Head"}), Deleted, PICK(&d.Report())},
    {"report footer", Named({L"Foot"}), Deleted, PICK(&d.Report())},
    {"controls", Named({L"Static", L"Memo", L"Rest", L"FieldBox", L"Shape", L"Line", L"Rich", L"Picture", L"Barcode",
                        L"Sub", L"Chart", L"Form"}), Deleted, Named({L"Head"})},
    {"control in a free grid", Named({L"InCell"}), Deleted, PICK(&Form(d).GetOrCreateCellAt(2, 2))},
    {"detail grid", PICK(&Grid(d)), Deleted, PICK(&d.Report()), L"覆盖当前的明细网格"},
    {"title band", PICK(&Grid(d).ColumnTitle()), Changed, PICK(&d.Report()), L"覆盖当前的明细网格"},
    {"column", Named({L"DayColumn"}), Deleted, Named({L"Foot"})},
    {"title cell", PICK(Grid(d).Columns[2].TitleCell), Deleted, Named({L"Foot"})},
    {"group", Named({L"ByItem"}), Deleted, PICK(&d.Report())},
    {"group footer", PICK(&Grid(d).Groups[0].Footer()), Changed, PICK(&d.Report())},
    {"recordset", PICK(&Grid(d).Recordset()), Changed, Named({L"Item"}), L"覆盖当前的所有字段"},
    {"chart recordset", PICK(&Chart(d).Recordset()), Changed, Named({L"Chart"}), L"覆盖当前的所有字段"},
    {"field", Named({L"Day"}), Deleted, PICK(&Grid(d).Recordset())},
    {"parameters", Named({L"Since", L"Until"}), Deleted, Named({L"Foot"})},
    {"cross tab", PICK(&Grid(d).CrossTab()), Changed, PICK(&d.Report())},
    {"axis", PICK(&Chart(d).YAxis), Changed, PICK(&Chart(d).YAxis)},
    {"series", PICK(&Chart(d).Series[1]), Deleted, Named({L"Chart"})},
    {"free-grid column", PICK(&Form(d).Column(2)), Deleted, Named({L"Form"})},
    {"free-grid rows", PICK(&Form(d).Row(2), &Form(d).Row(3)), Deleted, PICK(&Form(d).Row(1))},
    {"free-grid cells", PICK(&Form(d).GetOrCreateCellAt(2, 1), &Form(d).GetOrCreateCellAt(2, 2)), Changed,
                        PICK(&Form(d).GetOrCreateCellAt(2, 1))},
};
// clang-format on
}

PickObjects Named(std::vector<std::wstring> names)
{
    return [names = std::move(names)](Source designer) {
        ObjectList objects;
        for (const std::wstring& name : names)
            objects.push_back(&designer.Find(name));
        return objects;
    };
}

std::span<const ClipboardKind> EveryClipboardKind()
{
    return kKinds;
}

void LoadEveryObject(TestDesigner& designer)
{
    designer.Load(kEveryObject);
    Grid(designer).IsCrossTab = true;
    Form(designer).GetOrCreateCellAt(1, 1).SetSpans(1, 1);
    Form(designer).Column(2).SetSizeUnits(2);
    Form(designer).Row(2).SetSizeUnits(1);
    designer.Report().ForEachObject([](CDSObject& object) {
        if (auto* const control = dynamic_cast<CDSControl*>(&object); control && !control->IsKindOf(ClassId::FreeGrid))
            control->Anchor = kAnchorRight | kAnchorBottom;
    });
    designer.Load(designer.Saved());
}
}
