// Why a value or an edit was refused, and the questions asked before one is made.
#pragma once

#include "resources/StringTable.h"

// Defines the ids and texts for refused property values, refused edits and questions before
// content is overwritten. Several limits are written into the words, such as 1 to 50 for
// PageColumnCount, 1 to 1000 for chart groups and series and 1 to 100 for the bar width
// percentage, so a check that moves its limit needs a new text too. Where a message has an insert,
// it takes exactly one string, the offending name or value. The questions are worded for a yes or
// no answer, and yes goes on with the change. Ids do not follow the order of the list, so look
// through the numbers before adding one.
QV_STRING(IDS_NAME_EMPTY, 24009, "Name属性值不能为空")
QV_STRING(IDS_NAME_DUPLICATE, 24011, "'%s' Name属性值重名。")
QV_STRING(IDS_NO_SUCH_COLUMN, 24012, "不存在 '%s' 列")
QV_STRING(IDS_NO_SUCH_PARAMETER, 24013, "不存在 '%s' 参数")
QV_STRING(IDS_NO_SUCH_FIELD, 24014, "不存在 '%s' 字段")
QV_STRING(IDS_PAGE_COLUMN_COUNT_RANGE, 24015, "PageColumnCount属性值必须在1到50之间。")
QV_STRING(IDS_GRID_COLS_RANGE, 24016, "GridColsPerUnit属性值必须在1到50之间。")
QV_STRING(IDS_GRID_ROWS_RANGE, 24017, "GridRowsPerUnit属性值必须在1到50之间。")
QV_STRING(IDS_INVALID_NUMBER, 24018, "'%s' 不是一个有效的数字值。")
QV_STRING(IDS_INVALID_SET_ITEM, 24019, "'%s' 不是一个有效的集合项属性值。")
QV_STRING(IDS_INVALID_NUMBER_PAIR, 24020, "'%s' 不是一个有效的数字对属性值。")
QV_STRING(IDS_GROUP_COUNT_RANGE, 24163, "数据组数值必须在 1 到 1000 之间")
QV_STRING(IDS_SERIES_COUNT_RANGE, 24164, "数据序列数值必须在 1 到 1000 之间")
QV_STRING(IDS_BAR_WIDTH_PERCENT_RANGE, 24165, "柱图宽度百分比值必须在 1 到 100 之间")
QV_STRING(IDS_NO_SUCH_MEMO_BOX, 24227, "在相同的容器中不存在 '%s' 综合文字框")
QV_STRING(IDS_NO_SUCH_SUMMARY_BOX, 24380, "在本分组的的头尾中不存在 '%s' 统计框")

QV_STRING(IDS_NO_FIELDS_DEFINED, 26015, "没有定义字段，只先定义字段才能执行本操作。")
QV_STRING(IDS_CANNOT_DELETE_OBJECT, 26053, "当前对象不能直接删除，请在其父级对象上执行删除操作。")
QV_STRING(IDS_ASK_CONVERT_TO_FREE_CELL, 26075, "只有自由格才能插入部件框，是否将当前单元格改变为自由格？")
QV_STRING(IDS_FONT_NOT_FOUND, 29030, "应用不成功，字体 '%s' 在系统中没有找到。")

QV_STRING(IDS_ASK_REPLACE_PAGE_HEADER, 26044, "页眉已经定义，粘贴操作将覆盖当前的页眉，是否继续？")
QV_STRING(IDS_ASK_REPLACE_PAGE_FOOTER, 26045, "页脚已经定义，粘贴操作将覆盖当前的页脚，是否继续？")
QV_STRING(IDS_ASK_REPLACE_DETAIL_GRID, 26046, "明细网格已经定义，粘贴操作将覆盖当前的明细网格，是否继续？")
QV_STRING(IDS_ASK_REPLACE_FIELDS, 26047, "存在定义的字段，粘贴操作将覆盖当前的所有字段，是否继续？")
QV_STRING(IDS_ASK_REPLACE_REPORT, 26048, "报表存在定义的数据，粘贴操作将覆盖当前的所有数据，是否继续？")
QV_STRING(IDS_PARAMETER_VALUE_NOT_OF_TYPE, 26087, "输入的值不是参数的数据类型所能接受的值。")
QV_STRING(IDS_ASK_MERGE_OVER_CONTENT, 26088, "合并后被覆盖的单元格中的文字、部件框和设置将在保存时丢失，是否继续？")
QV_STRING(IDS_CONTROLS_NOT_PASTED, 26086, "因为当前位置不能容纳某些类型的部件框，一个或多个部件框没有被粘贴。")

QV_STRING(IDS_CHART_MIX_PERCENT, 26082, "饼图及百分比图不能与其它类型图表在同一图表框显示")
QV_STRING(IDS_CHART_MIX_XY, 26083, "散列(XY)类型图表不能与其它类型图表在同一图表框显示")
QV_STRING(IDS_CHART_MIX_HORIZONTAL, 26084, "横向图不能与其它非横向图在同一图表框显示")

QV_STRING(IDS_PAPER_TOO_SMALL, 26017, "自定义纸张尺寸太小，数据不能提交。")
QV_STRING(IDS_MARGINS_TOO_LARGE, 26018, "纸张边距值太大，数据不能提交。")
QV_STRING(IDS_MARGIN_NEGATIVE, 26049, "页边距不能小于0。")
QV_STRING(IDS_PRINT_OFFSET_TOO_LARGE, 26052, "打印偏移值太大.")
