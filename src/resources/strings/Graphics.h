// The texts that barcodes and charts paint.
#pragma once

#include "resources/StringTable.h"

QV_STRING(IDS_BARCODE_TOO_LONG, 42100, "条宽度太大，条码无法完整显示")
QV_STRING(IDS_CHART_LEGEND_SUM, 42200, "合计")
QV_STRING(IDS_CHART_LEGEND_MORE, 42201, "... ...")
