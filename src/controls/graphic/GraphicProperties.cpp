// The property tables of shapes, lines, pictures and sub-reports.
#include "controls/PropertyTables.h"
#include "controls/graphic/DSLine.h"
#include "controls/graphic/DSPictureBox.h"
#include "controls/graphic/DSShapeBox.h"
#include "controls/graphic/DSSubReport.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/ControlProperties.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/report/DSReport.h"
#include "resources/strings/Common.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Builds the inspector's tables for four controls, with one Build function for each class. Most
// rows are bound straight to a member; where a change takes more than an assignment, the row has a
// Store function, as the end points, the image file and the relation fields do. Shape boxes and
// lines share their pen rows through AddLineGroup. The defaults written here repeat the members'
// initial values in the class headers, so the two must be changed together.
std::optional<std::wstring> ChooseReportFile(CDSSubReport& subReport, const std::wstring&)
{
    return subReport.Designer().Dialogs().ChooseReportFile();
}

// Elsewhere there is no current record to relate to.
bool IsOutsideRecords(CDSSubReport& subReport)
{
    const CellKind kind = subReport.Cell().Kind;
    // True takes the row away, so RelationFields is offered in column content and group cells and
    // nowhere else.
    return kind != CellKind::ColumnContent && kind != CellKind::Group;
}

// clang-format off
void AddLineGroup(const ObjectTable& table)
{
    // The parameter is the general table type, so the tables of both shape boxes and lines fit.
    BuildPenPropertyGroup(table.Group(L"Line", IDS_LINE, IDS_LINE_HELP).In(qvpcAppearance).Members());
}

// The row is returned unfinished so that the caller can name its two halves. Both ends of the line
// use this one definition and differ in the captured end.
auto AddEndPoint(const PropertyTable<CDSLine>& table, const wchar_t* name, int end, UINT nameId, UINT helpId)
{
    // The end is captured by value because the row calls the lambda long after this function has
    // returned. It reads Units, the report's measure, and not pixels.
    const auto point = [end](CDSLine& line) {
        return CFloatPair{line.GetCoordinate(end, Axis::X).Units, line.GetCoordinate(end, Axis::Y).Units};
    };
    // An end point is not a member that could be assigned. SetEndPointUnits works out the
    // rectangle and the direction flags from it, leaves the other end in place and lays the
    // control out again.
    return table.FloatPair(name, point, nameId, helpId).In(qvpcLayout)
        .Store([end](CDSLine& line, const CFloatPair& units) { line.SetEndPointUnits(end, units.First, units.Second); });
}
}

void BuildShapeBoxPropertyTable()
{
    using Box = CDSShapeBox;
    const PropertyTable<Box> table(ClassId::ShapeBox);
    table.Enum(L"ShapeType", &Box::ShapeType, FillShapeTypeTable, IDS_SHAPE_TYPE, IDS_SHAPE_TYPE_HELP)
        .In(qvpcAppearance).Default(QVShapeType::RoundRect);
    AddLineGroup(table);
    table.Color(L"FillColor", &Box::FillColor, IDS_FILL_COLOR, IDS_FILL_COLOR_HELP).In(qvpcAppearance).Default(kBlack);
    table.Enum(L"FillStyle", &Box::FillStyle, FillBackStyleTable, IDS_FILL_STYLE, IDS_FILL_STYLE_HELP)
        .In(qvpcAppearance).Default(QVBackStyle::Transparent);
    table.Integer(L"CornerDx", &Box::CornerDx, IDS_CORNER_DX, IDS_CORNER_DX_HELP)
        .In(qvpcAppearance).Range(0, Box::kLargestCorner).Default(Box::kDefaultCorner);
    table.Integer(L"CornerDy", &Box::CornerDy, IDS_CORNER_DY, IDS_CORNER_DY_HELP)
        .In(qvpcAppearance).Range(0, Box::kLargestCorner).Default(Box::kDefaultCorner);
}

void BuildLinePropertyTable()
{
    const PropertyTable<CDSLine> table(ClassId::Line);
    AddLineGroup(table);
    // The halves bear the names X1 and Y1, the same ones under which the line exchanges these
    // coordinates with the engine.
    AddEndPoint(table, L"X1Y1", CDSLine::kStart, IDS_X1Y1, IDS_X1Y1_HELP).Halves(L"X1", IDS_X1, L"Y1", IDS_Y1);
    AddEndPoint(table, L"X2Y2", CDSLine::kEnd, IDS_X2Y2, IDS_X2Y2_HELP).Halves(L"X2", IDS_X2, L"Y2", IDS_Y2);
}

void BuildPictureBoxPropertyTable()
{
    using Box = CDSPictureBox;
    const PropertyTable<Box> table(ClassId::PictureBox);
    table.Enum(L"Alignment", &Box::Alignment, FillPictureAlignmentTable, IDS_ALIGNMENT, IDS_ALIGNMENT_HELP)
        .In(qvpcAppearance).Default(QVPictureAlignment::Center);
    table.Enum(L"SizeMode", &Box::SizeMode, FillSizeModeTable, IDS_SIZE_MODE, IDS_SIZE_MODE_HELP)
        .In(qvpcAppearance).Default(QVSizeMode::Zoom);
    table.Enum(L"TransparentMode", &Box::TransparentMode, FillTransparentModeTable,
               IDS_TRANSPARENT_MODE, IDS_TRANSPARENT_MODE_HELP).In(qvpcAppearance).Default(QVTransparentMode::None);
    table.Enum(L"RotateMode", &Box::RotateMode, FillRotateModeTable, IDS_ROTATE_MODE, IDS_ROTATE_MODE_HELP)
        .In(qvpcAppearance).Default(QVRotateMode::None);
    AddDataFieldProperty(table);
    // No range is set because negative numbers are valid: they choose a picture of the engine. A
    // lower limit of 0 would shut those out.
    table.Integer(L"ImageIndex", &Box::ImageIndex, IDS_IMAGE_INDEX, IDS_IMAGE_INDEX_HELP).In(qvpcData).Default(0);
    // The row stores through SetImageFile because the name and the loaded picture must change
    // together. A plain assignment to ImageFile would leave the box showing the previous file's
    // picture.
    AddPictureFileProperty(table, L"ImageFile", &Box::ImageFile, IDS_IMAGE_FILE, IDS_IMAGE_FILE_HELP)
        .In(qvpcData).Store(&Box::SetImageFile);
    // A picture set here stays hidden while ImageIndex is not 0 or while the file gives a picture.
    table.Picture(L"Picture", &Box::Picture, IDS_PICTURE, IDS_PICTURE_HELP).In(qvpcData);
}

void BuildSubReportPropertyTable()
{
    using Box = CDSSubReport;
    const PropertyTable<Box> table(ClassId::SubReport);
    table.Boolean(L"CanGrow", &Box::CanGrow, IDS_CAN_GROW, IDS_CAN_GROW_HELP).In(qvpcAction).Default(true);
    table.Boolean(L"CanShrink", &Box::CanShrink, IDS_CAN_SHRINK, IDS_CAN_SHRINK_HELP).In(qvpcAction).Default(false);
    table.Boolean(L"SpanToNewPage", &Box::SpanToNewPage, IDS_SPAN_TO_NEW_PAGE, IDS_SPAN_TO_NEW_PAGE_HELP)
        .In(qvpcAction).Default(false);
    // The row can be typed into or filled from a file dialog. ChooseReportFile ignores the current
    // text, and its optional result leaves room for no choice.
    table.CommandString(L"ReportFile", &Box::ReportFile, IDS_REPORT_FILE, IDS_REPORT_FILE_HELP)
        .In(qvpcData).Edit(ChooseReportFile);
    table.Boolean(L"ParentPageSettings", &Box::ParentPageSettings,
                  IDS_PARENT_PAGE_SETTINGS, IDS_PARENT_PAGE_SETTINGS_HELP).In(qvpcAction).Default(true);
    table.Boolean(L"ResetPageNumber", &Box::ResetPageNumber, IDS_RESET_PAGE_NUMBER, IDS_RESET_PAGE_NUMBER_HELP)
        .In(qvpcAction).Default(true);
    table.Boolean(L"ToNewExcelSheet", &Box::ToNewExcelSheet, IDS_TO_NEW_EXCEL_SHEET, IDS_TO_NEW_EXCEL_SHEET_HELP)
        .In(qvpcAction).Default(false);
    table.Boolean(L"HideOnRecordsetEmpty", &Box::HideOnRecordsetEmpty,
                  IDS_HIDE_ON_RECORDSET_EMPTY, IDS_HIDE_ON_RECORDSET_EMPTY_HELP).In(qvpcAction).Default(false);
    // The relation is shown and stored as text, through Text and Set of the link. The names on
    // offer come from the detail recordset of the report that holds the box, not from the child
    // report, because they point to the outer record that the sub-report relates to.
    table.Relation(L"RelationFields", [](Box& box) { return box.RelationFields.Text(); },
                   IDS_RELATION_FIELDS, IDS_RELATION_FIELDS_HELP)
        .In(qvpcData).Single().Visible(NotApplicableIf<Box>(IsOutsideRecords))
        .List([](Box& box) { return CollectRecordsetFields(box.Report().DetailRecordset()); })
        .Store([](Box& box, const std::wstring& names) { box.RelationFields.Set(names); });
}
// clang-format on
}
