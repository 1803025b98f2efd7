// Every class of engine object. The tables are in the files beside this one, a family to a file.
#pragma once

#include "engine/contract/EngineInterfaces.h"
#include "engine/schema/Schema.h"
#include "support/draw/PenRecord.h"

namespace QVEngine
{
// The most groups and series that a chart holds data for.
inline constexpr int kMaxChartCount = 1000;

// These two throw for a number that names no class.
const ObjectClass& ControlClass(QVControlType type);
const ObjectClass& ClassOfKind(ObjectKind kind);

// CommonClasses.cpp
const ObjectClass& TaggedClass();
const ObjectClass& FontClass();
const ObjectClass& PenClass();
const ObjectClass& BorderClass();
const ObjectClass& CellBorderClass();
const ObjectClass& GridBorderClass();
const ObjectClass& GridCellClass();
const ObjectClass& SettingsClass();

// ReportClasses.cpp
const ObjectClass& ReportClass();
const ObjectClass& BandClass();
const ObjectClass& PageHeaderClass();
const ObjectClass& PageFooterClass();
const ObjectClass& ReportHeaderClass();
const ObjectClass& ReportFooterClass();

// DataClasses.cpp
const ObjectClass& ParameterClass();
const ObjectClass& RecordsetClass();
const ObjectClass& FieldClass();

// ControlClasses.cpp
const ObjectClass& ControlBaseClass();
Member ControlTypeRow(QVControlType type);

// ChartClasses.cpp
const ObjectClass& ChartClass();
const ObjectClass& ChartAxisClass();
const ObjectClass& ChartSeriesClass();

// DetailGridClasses.cpp
const ObjectClass& DetailGridClass();
const ObjectClass& CrossTabClass();
const ObjectClass& ColumnClass();
const ObjectClass& ColumnContentClass();
const ObjectClass& ColumnTitleClass();
const ObjectClass& ContentCellClass();
const ObjectClass& TitleEntryClass();
const ObjectClass& GroupClass();
const ObjectClass& GroupHeaderClass();
const ObjectClass& GroupFooterClass();

// FreeGridClasses.cpp
const ObjectClass& FreeGridClass();
const ObjectClass& FreeGridColumnClass();
const ObjectClass& FreeGridRowClass();
const ObjectClass& FreeGridCellClass();
}
