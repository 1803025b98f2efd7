// The rows that several kinds of control share with each other, or with the plain cells of grids.
#pragma once

#include "model/controls/DSControl.h"
#include "model/data/NamedLinks.h"
#include "model/properties/SharedProperties.h"

namespace QVDesign
{
// For the table of a CDSFontControl. The default is the font of its cell.
PropertyRow<CDSObject, CFontProperty, LogFont> AddControlFontProperty(const ObjectTable& table);

// A field of the detail grid's recordset, which has to exist.
template <typename Control>
auto AddDataFieldProperty(const PropertyTable<Control>& table)
{
    return table
        .ListString(
            L"DataField", [](Control& control) { return control.DataField.Text(); }, IDS_DATA_FIELD,
            IDS_DATA_FIELD_HELP)
        .In(qvpcData)
        .List([](Control& control) { return FillFieldNameList(control.Report()); })
        .Sorted()
        .Store([](Control& control, const std::wstring& name) { control.DataField.Set(name); });
}

// Each of these works on a control, or on the text box of a plain cell. `state` is the visibility test of its rows.
void AddPrintTypeProperty(const ObjectTable& table, const PropertyVisibilityFn& state = {});
void AddCursorProperty(const ObjectTable& table, const PropertyVisibilityFn& state = {});
void AddForeColorProperty(const ObjectTable& table, const PropertyVisibilityFn& state);
// Answers the group, which does not get the test.
CNormalGroupProperty& AddPaddingProperties(const ObjectTable& table, const PropertyVisibilityFn& state);
void AddShrinkFontToFitProperty(const ObjectTable& table, const PropertyVisibilityFn& state);
// TextFormatGroup, MoneyLine and GetDisplayTextScript.
void AddTextDisplayProperties(const ObjectTable& table, const PropertyVisibilityFn& state = {});
}
