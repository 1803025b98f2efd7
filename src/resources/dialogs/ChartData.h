// The ids of the chart data dialog.
#pragma once

#define IDD_CHART_DATA 388
#define IDC_CHART_DATA_TEXT 214
