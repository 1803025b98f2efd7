// The engine's texts: why it refuses a value, a template or a picture, and what its viewers say.
#pragma once

#include "resources/StringTable.h"

// Defines the ids and texts of the engine's errors, in number blocks with gaps between them.
// Inserts differ in type as well as order: IDS_ENGINE_OUT_OF_RANGE takes a name and then two
// integers, IDS_ENGINE_BAD_JSON a line and then a column. IDS_ENGINE_ERROR_AT only joins two texts
// with a colon, so a place can be put before another message. Changing an insert means changing
// the code that fills it.
QV_STRING(IDS_ENGINE_UNKNOWN_MEMBER, 43000, "%s 没有名为 %s 的属性。")
QV_STRING(IDS_ENGINE_WRONG_TYPE, 43001, "%s 的值类型不正确。")
QV_STRING(IDS_ENGINE_OUT_OF_RANGE, 43002, "%s 的值必须在 %d 到 %d 之间。")
QV_STRING(IDS_ENGINE_NOT_FINITE, 43003, "%s 的值不是有限的数。")
QV_STRING(IDS_ENGINE_READ_ONLY, 43004, "%s 不能赋值。")
QV_STRING(IDS_ENGINE_BAD_INDEX, 43005, "%s 中没有序号为 %d 的项。")
QV_STRING(IDS_ENGINE_BAD_CONTROL_TYPE, 43006, "ControlType 必须是 %d 到 %d 之间的整数。")
QV_STRING(IDS_ENGINE_TOO_DEEP, 43007, "子报表、自由表格或多层表头的嵌套超过了 %d 层。")
QV_STRING(IDS_ENGINE_TOO_MANY_CELLS, 43008, "自由表格的单元格不能超过 %d 个。")
QV_STRING(IDS_ENGINE_REPEATED_PART, 43009, "同一行、列或单元格定义了两次。")
QV_STRING(IDS_ENGINE_NOT_A_PICTURE, 43010, "数据不是可以识别的图像。")

QV_STRING(IDS_ENGINE_BAD_JSON, 43020, "第 %d 行第 %d 列：不是有效的 JSON 文本。")
QV_STRING(IDS_ENGINE_NUMBER_TOO_LARGE, 43021, "JSON 文本中有过大的数。")
QV_STRING(IDS_ENGINE_NOT_AN_OBJECT, 43022, "%s 必须是 JSON 对象。")
QV_STRING(IDS_ENGINE_NEWER_FORMAT, 43023, "模板的 FormatVersion 为 %d，本程序只能读取到版本 %d。")
QV_STRING(IDS_ENGINE_ERROR_AT, 43024, "%s：%s")
QV_STRING(IDS_ENGINE_CANNOT_READ, 43025, "不能读取文件：%s")
QV_STRING(IDS_ENGINE_CANNOT_WRITE, 43026, "不能写入文件：%s")
QV_STRING(IDS_ENGINE_BAD_BLOCK, 43027, "报表对象的数据不完整或已损坏。")

QV_STRING(IDS_ENGINE_NO_COLUMNS, 43040, "报表没有定义明细网格的列。")
