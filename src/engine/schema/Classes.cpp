// The class behind each kind of scratch object.
#include "engine/schema/Classes.h"

#include "platform/com/HResult.h"

namespace QVEngine
{
const ObjectClass& ClassOfKind(ObjectKind kind)
{
    static constexpr std::pair<ObjectKind, ClassGetter> kClasses[] = {
        {ObjectKind::Report, ReportClass},
        {ObjectKind::ImageList, ReportClass},
        {ObjectKind::Parameter, ParameterClass},
        {ObjectKind::PageHeader, PageHeaderClass},
        {ObjectKind::PageFooter, PageFooterClass},
        {ObjectKind::ReportHeader, ReportHeaderClass},
        {ObjectKind::ReportFooter, ReportFooterClass},
        {ObjectKind::Recordset, RecordsetClass},
        {ObjectKind::Field, FieldClass},
        {ObjectKind::DetailGrid, DetailGridClass},
        {ObjectKind::CrossTab, CrossTabClass},
        {ObjectKind::Column, ColumnClass},
        {ObjectKind::ColumnContent, ColumnContentClass},
        {ObjectKind::ColumnTitle, ColumnTitleClass},
        {ObjectKind::ColumnContentCell, ContentCellClass},
        {ObjectKind::ColumnTitleCell, TitleEntryClass},
        {ObjectKind::Group, GroupClass},
        {ObjectKind::GroupHeader, GroupHeaderClass},
        {ObjectKind::GroupFooter, GroupFooterClass},
        {ObjectKind::ChartAxis, ChartAxisClass},
        {ObjectKind::ChartSeries, ChartSeriesClass},
        {ObjectKind::FreeGridColumn, FreeGridColumnClass},
        {ObjectKind::FreeGridRow, FreeGridRowClass},
        {ObjectKind::FreeGridCell, FreeGridCellClass},
    };
    for (const auto& [candidate, objectClass] : kClasses)
    {
        if (candidate == kind)
            return objectClass();
    }
    throw HResultError(E_INVALIDARG);
}
}
