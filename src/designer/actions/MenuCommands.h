// The ids of the context menu's items, and the commands that only the menu has.
#pragma once

#include "designer/actions/Action.h"

namespace QVDesign
{
// An id below this one is an action's code; from here on it is this plus the type of the control to insert.
inline constexpr UINT kMenuInsertControlBase = 10000;
inline constexpr UINT kMenuInsertControlEnd = 20000;

enum MenuCommandId : UINT
{
    kMenuShowFloatSection = 20001,
    kMenuShowDetailGridToolbar = 20002,
    kMenuExpandReportTree = 20005,
    kMenuAsDetailGridWidth = 20006,
    kMenuRecordsetFields = 20010,
    kMenuFillCell = 20015,
    kMenuInsertAlignedSummaryBox = 20016,
    kMenuInsertAlignedMemoBox = 20017,
    kMenuAddChartSeries = 20020,
    kMenuChartDataSource = 20021,
    kMenuGenerateChartFields = 20022,
    kMenuSelectFreeGrid = 20030,
    kMenuSelectFreeGridColumns = 20031,
    kMenuSelectFreeGridRows = 20032,
};

// Unlike an action, it is not the host's to run or to cancel.
struct MenuCommand
{
    MenuCommandId Id;
    ActionRule IsEnabled;
    ActionHandler Run;
    ActionRule IsChecked = nullptr;
};

// Null for any other id.
const MenuCommand* FindMenuCommand(UINT id);
}
