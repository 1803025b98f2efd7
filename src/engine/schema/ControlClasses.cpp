// The controls, except for the chart and the free grid, which have files of their own.
#include <algorithm>

#include "engine/Refusal.h"
#include "engine/schema/Classes.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVEngine
{
using namespace Rows;
using namespace ZERudov;

// clang-format off
namespace
{
constexpr double kControlWidth = 2.4;
constexpr double kControlHeight = 0.5;

const ObjectClass& PaddedControlClass()
{
    static const ObjectClass table(L"PaddedControl", ControlBaseClass(), {
        Integer(L"PaddingLeft", 2),
        Integer(L"PaddingRight", 1),
        Integer(L"PaddingTop", 1),
        Integer(L"PaddingBottom", 1),
    });
    return table;
}

const ObjectClass& TextFormatClass()
{
    static const ObjectClass table(L"TextFormat", {
        Choice(L"TextAlign", QVTextAlign::MiddleLeft),
        Boolean(L"WordWrap"),
        Boolean(L"EndEllipsis"),
        Choice(L"TextOrientation", QVTextOrientation::Default),
        Number(L"TextAngle"),
        Number(L"CharSpacing"),
        Number(L"LnSpacing"),
        Integer(L"FirstCharIndent"),
        Number(L"ParagraphSpacing"),
        Number(L"FontWidthRatio", 1),
        Boolean(L"HtmlTags"),
    });
    return table;
}

const ObjectClass& TextBoxClass()
{
    static const ObjectClass table(L"TextBox", PaddedControlClass(), {
        Boolean(L"CanGrow"),
        Boolean(L"CanShrink"),
        Boolean(L"ShrinkFontToFit"),
        Boolean(L"ShowEllipsisTip"), // carried for hosts, not shown by the designer
        Boolean(L"ShowMoneyLabel"),
        Boolean(L"ShowMoneyLine"),
        Text(L"GetDisplayTextScript"),
        Font(),
        Object(L"TextFormat", TextFormatClass),
    });
    return table;
}

const ObjectClass& StaticBoxClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::StaticBox).Name, TextBoxClass(), {
        ControlTypeRow(QVControlType::StaticBox),
        Text(L"Text"),
        Text(L"Parameter"),
    });
    return table;
}

const ObjectClass& SystemVarBoxClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::SystemVarBox).Name, TextBoxClass(), {
        ControlTypeRow(QVControlType::SystemVarBox),
        Text(L"Format"),
        Choice(L"SystemVar", QVSystemVar::PageNumber),
        Integer(L"GroupIndex", 1),
    });
    return table;
}

const ObjectClass& FieldBoxClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::FieldBox).Name, TextBoxClass(), {
        ControlTypeRow(QVControlType::FieldBox),
        Text(L"DataField"),
    });
    return table;
}

const ObjectClass& SummaryBoxClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::SummaryBox).Name, TextBoxClass(), {
        ControlTypeRow(QVControlType::SummaryBox),
        Text(L"Format"),
        Choice(L"SummaryFun", QVSummaryFun::Sum),
        Integer(L"RankNo", 1),
        Text(L"SummaryScope"), // carried for hosts, not shown by the designer
        Text(L"DataField"),
        Text(L"DisplayField"),
    });
    return table;
}

const ObjectClass& MemoBoxClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::MemoBox).Name, TextBoxClass(), {
        ControlTypeRow(QVControlType::MemoBox),
        Text(L"Text"),
        Text(L"FlowTo"),
    });
    return table;
}

const ObjectClass& LineClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::Line).Name, ControlBaseClass(), {
        ControlTypeRow(QVControlType::Line),
        Number(L"X1"),
        Number(L"Y1"),
        Number(L"X2", kControlWidth),
        Number(L"Y2", kControlHeight),
        Object(L"LinePen", PenClass),
    });
    return table;
}

const ObjectClass& ShapeBoxClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::ShapeBox).Name, ControlBaseClass(), {
        ControlTypeRow(QVControlType::ShapeBox),
        Choice(L"ShapeType", QVShapeType::RoundRect),
        Color(L"FillColor"),
        Choice(L"FillStyle", QVBackStyle::Transparent),
        Integer(L"LineDirection", 2), // of a shape that is a line: the top edge
        Integer(L"CornerDx", 4),
        Integer(L"CornerDy", 4),
        Object(L"LinePen", PenClass),
    });
    return table;
}

const ObjectClass& PictureBoxClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::PictureBox).Name, ControlBaseClass(), {
        ControlTypeRow(QVControlType::PictureBox),
        Choice(L"Alignment", QVPictureAlignment::Center),
        Choice(L"SizeMode", QVSizeMode::Zoom),
        Choice(L"TransparentMode", QVTransparentMode::None),
        Choice(L"RotateMode", QVRotateMode::None),
        Integer(L"ImageIndex"),
        Text(L"ImageFile"),
        Text(L"DataField"),
        Image(L"Picture"),
    });
    return table;
}

const ObjectClass& RichTextBoxClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::RichTextBox).Name, PaddedControlClass(), {
        ControlTypeRow(QVControlType::RichTextBox),
        Boolean(L"CanGrow"),
        Boolean(L"CanShrink"),
        Text(L"DataField"),
        Text(L"RTF"),
    });
    return table;
}

const ObjectClass& SubReportClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::SubReport).Name, ControlBaseClass(), {
        ControlTypeRow(QVControlType::SubReport),
        Boolean(L"CanGrow", true),
        Boolean(L"CanShrink"),
        Boolean(L"SpanToNewPage"),
        Text(L"ReportFile"),
        Boolean(L"ParentPageSettings", true),
        Boolean(L"ResetPageNumber", true),
        Boolean(L"ToNewExcelSheet"),
        Boolean(L"HideOnRecordsetEmpty"),
        Text(L"RelationFields"),
        Optional(L"Report", ReportClass),
    });
    return table;
}

const ObjectClass& BarcodeClass()
{
    static const ObjectClass table(ControlKindOf(QVControlType::Barcode).Name, ControlBaseClass(), {
        ControlTypeRow(QVControlType::Barcode),
        Choice(L"BarcodeType", QVBarcodeType::Code39),
        Text(L"Text"),
        Choice(L"Direction", QVBarcodeDirection::LeftToRight),
        Choice(L"Alignment", QVStringAlignment::Center),
        Choice(L"CaptionPosition", QVCaptionPosition::Below),
        Choice(L"CaptionAlignment", QVStringAlignment::Center),
        Number(L"BarWidth"),
        Number(L"BarRatio", 2),
        Boolean(L"CheckSum"),
        Integer(L"PDF417Rows"),
        Integer(L"PDF417Columns"),
        Integer(L"PDF417ErrorLevel"),
        Boolean(L"PDF417Simple"),
        Integer(L"QRCodeVersion"),
        Integer(L"QRCodeErrorLevel", 1),
        Integer(L"QRCodeMask"),
        Choice(L"DtmxEncoding", QVDtmxEncoding::Auto),
        Choice(L"DtmxMatrixSize", QVDtmxMatrixSize::Auto),
        Integer(L"DtmxModuleSize"), // carried for hosts, not shown by the designer
        Font(),
    });
    return table;
}
}

const ObjectClass& ControlBaseClass()
{
    static const ObjectClass table(L"Control", {
        ControlTypeRow({}),
        Text(L"Name"),
        Text(L"Tag"),
        Number(L"Left"),
        Number(L"Top"),
        Number(L"Width", kControlWidth),
        Number(L"Height", kControlHeight),
        Integer(L"PaddingLeft"),
        Integer(L"PaddingRight"),
        Integer(L"PaddingTop"),
        Integer(L"PaddingBottom"),
        Boolean(L"Locked"),
        Choice(L"BackStyle", QVBackStyle::Transparent),
        Color(L"BackColor", kWhite),
        Color(L"ForeColor"),
        Integer(L"Anchor", kAnchorLeft | kAnchorTop),
        Choice(L"AlignColumnSide", QVAlignColumnSide::Both),
        Choice(L"Center", QVCenterStyle::None),
        Choice(L"Dock", QVDockStyle::None),
        Choice(L"ShiftMode", QVShiftMode::Always),
        Choice(L"Cursor", QVCursor::Default),
        Choice(L"PrintType", QVPrintType::Content),
        Boolean(L"Visible", true),
        Boolean(L"CustomDraw"),
        Text(L"CustomDrawScript"),
        Text(L"AlignColumn"),
        Text(L"AlignColumnEx"),
        Object(L"Border", BorderClass),
    });
    return table;
}
// clang-format on

Member ControlTypeRow(QVControlType type)
{
    const int number = static_cast<int>(type);
    return Integer(L"ControlType", number).Range(number, number).Always();
}

const ObjectClass& ControlClass(QVControlType type)
{
    struct TypeClass
    {
        QVControlType Type;
        ClassGetter Class;
    };
    static constexpr TypeClass kClasses[] = {
        {QVControlType::StaticBox, StaticBoxClass},
        {QVControlType::ShapeBox, ShapeBoxClass},
        {QVControlType::SystemVarBox, SystemVarBoxClass},
        {QVControlType::FieldBox, FieldBoxClass},
        {QVControlType::SummaryBox, SummaryBoxClass},
        {QVControlType::RichTextBox, RichTextBoxClass},
        {QVControlType::PictureBox, PictureBoxClass},
        {QVControlType::MemoBox, MemoBoxClass},
        {QVControlType::SubReport, SubReportClass},
        {QVControlType::Line, LineClass},
        {QVControlType::Chart, ChartClass},
        {QVControlType::Barcode, BarcodeClass},
        {QVControlType::FreeGrid, FreeGridClass},
    };
    static_assert(HasOneRowForEachControlType<TypeClass>(kClasses, &TypeClass::Type),
                  "every type of control has one class of the engine");
    const auto found = std::ranges::find(kClasses, type, &TypeClass::Type);
    if (found == std::end(kClasses))
        Refuse(IDS_ENGINE_BAD_CONTROL_TYPE, static_cast<int>(kFirstControlType), static_cast<int>(kLastControlType));
    return found->Class();
}
}
