// A small template that has an object of every class, and a link of every kind.
#pragma once

#include <string_view>

namespace QVTest
{
// Holds a report template as JSON text, with control types 1 to 13 each present at least once.
// Links go by name, so renaming an object means changing its users too: Memo flows to Rest,
// SortSummaryBox names the box Sum in the group's footer, and the title cell Goods spans
// ItemColumn and AmountColumn. Some numbers depend on each other: Line has Left 0.2 and Width 3,
// so X2 is 3.2. The raw string needs its json delimiter, because the value "(GridRight)" contains
// a parenthesis followed by a quote, which would end a plain one.
inline constexpr std::string_view kEveryObject = R"json({
  "Parameters": [ { "Name": "City", "Value": "上海" }, { "Name": "Since", "DataType": 6 }, { "Name": "Until", "DataType": 6 } ],
  "PageHeader": { "Height": 1, "Controls": [
    { "ControlType": 3, "Name": "PageNo", "Left": 1, "Top": 0.2, "Width": 2, "Height": 0.5 },
    { "ControlType": 1, "Name": "Edge", "Left": 4, "Top": 0.2, "Width": 2, "Height": 0.5, "Text": "右", "AlignColumn": "(GridRight)" } ] },
  "ReportHeaders": [ { "Name": "Head", "Height": 6, "Controls": [
    { "ControlType": 1, "Name": "Static", "Left": 0.2, "Top": 0.2, "Width": 2.4, "Height": 0.6, "Text": "标题", "Parameter": "City" },
    { "ControlType": 8, "Name": "Memo", "Left": 3, "Top": 0.2, "Width": 2.4, "Height": 0.6, "Text": "文字", "FlowTo": "Rest" },
    { "ControlType": 8, "Name": "Rest", "Left": 6, "Top": 0.2, "Width": 2.4, "Height": 0.6 },
    { "ControlType": 4, "Name": "FieldBox", "Left": 9, "Top": 0.2, "Width": 2.4, "Height": 0.6, "DataField": "Amount" },
    { "ControlType": 2, "Name": "Shape", "Left": 12, "Top": 0.2, "Width": 1, "Height": 0.6 },
    { "ControlType": 10, "Name": "Line", "Left": 0.2, "Top": 1, "Width": 3, "Height": 0, "X1": 0.2, "Y1": 1, "X2": 3.2, "Y2": 1 },
    { "ControlType": 6, "Name": "Rich", "Left": 0.2, "Top": 1.2, "Width": 2.4, "Height": 1 },
    { "ControlType": 7, "Name": "Picture", "Left": 3, "Top": 1.2, "Width": 2.4, "Height": 1 },
    { "ControlType": 12, "Name": "Barcode", "Left": 6, "Top": 1.2, "Width": 4, "Height": 1, "Text": "A12" },
    { "ControlType": 9, "Name": "Sub", "Left": 11, "Top": 1.2, "Width": 2.4, "Height": 1, "RelationFields": "Item;Amount",
      "Report": { "ReportHeaders": [ { "Name": "Inner", "Height": 1 } ] } },
    { "ControlType": 11, "Name": "Chart", "Left": 0.2, "Top": 2.4, "Width": 7, "Height": 3.4, "GroupField": "Month",
      "Recordset": { "Fields": [ { "Name": "Month" }, { "Name": "Sales", "Type": 3 } ] },
      "Series": [ { "YValueField": "Sales" }, { "ChartType": 3 } ] },
    { "ControlType": 13, "Name": "Form", "Left": 8, "Top": 2.6, "Width": 6, "Height": 1.74, "ColumnCount": 2, "RowCount": 3,
      "Cells": [ { "Row": 1, "Column": 1, "ColSpan": 2, "Controls": [ { "ControlType": 8, "Dock": 5, "Text": "合并" } ] },
                 { "Row": 2, "Column": 2, "FreeCell": true, "Controls": [
                   { "ControlType": 1, "Name": "InCell", "Width": 1, "Height": 0.4, "Text": "内" } ] } ] } ] } ],
  "DetailGrid": {
    "Recordset": { "SortFields": "Item desc;Amount", "Fields": [
      { "Name": "Item" }, { "Name": "Amount", "Type": 3 }, { "Name": "Day", "Type": 6 } ] },
    "Columns": [
      { "Name": "ItemColumn", "TitleCell": { "Controls": [ { "ControlType": 8, "Dock": 5, "Text": "品名" } ] },
        "ContentCell": { "Controls": [ { "ControlType": 4, "Dock": 5, "DataField": "Item" } ] } },
      { "Name": "AmountColumn", "TitleCell": { "Controls": [ { "ControlType": 8, "Dock": 5, "Text": "金额" } ] },
        "ContentCell": { "Controls": [ { "ControlType": 4, "Dock": 5, "DataField": "Amount" } ] } },
      { "Name": "DayColumn" } ],
    "ColumnTitle": { "Height": 1.2, "TitleCells": [ { "Name": "Goods", "Controls": [ { "ControlType": 8, "Dock": 5, "Text": "商品" } ],
      "TitleCells": [ { "Column": "ItemColumn" }, { "Column": "AmountColumn" } ] } ] },
    "ColumnContent": { "Height": 0.6 },
    "Groups": [ { "Name": "ByItem", "ByFields": "Item", "SortSummaryBox": "Sum", "Header": { "Height": 0.6 },
      "Footer": { "Height": 0.6, "Controls": [
        { "ControlType": 5, "Name": "Sum", "Width": 3, "Height": 0.6, "DataField": "Amount", "AlignColumn": "AmountColumn" } ] } } ] },
  "ReportFooters": [ { "Name": "Foot", "Height": 1 } ],
  "PageFooter": { "Height": 0.8 },
  "Controls": [ { "ControlType": 1, "Name": "Floating", "Left": 15, "Top": 1, "Width": 2, "Height": 0.6, "Text": "浮动" } ]
})json";
}
