// The report, its page settings and its bands.
#include "engine/schema/Classes.h"

namespace QVEngine
{
using namespace Rows;
using namespace ZERudov;

// clang-format off
namespace
{
const ObjectClass& PrinterClass()
{
    static const ObjectClass table(L"Printer", {
        Text(L"PrinterName"),
        Text(L"PaperName"),
        Integer(L"PaperSize", DMPAPER_A4),
        Integer(L"PaperOrientation", DMORIENT_PORTRAIT),
        // The size describes the upright sheet, whatever the orientation.
        Number(L"PaperWidth", 21),
        Number(L"PaperLength", 29.7),
        Number(L"LeftMargin", 2.5),
        Number(L"TopMargin", 2.5),
        Number(L"RightMargin", 2.5),
        Number(L"BottomMargin", 2.5),
        Number(L"PrintOffsetX"),
        Number(L"PrintOffsetY"),
        Boolean(L"PrintOffsetSaveToLocal"),
    });
    return table;
}

const ObjectClass& SectionClass()
{
    static const ObjectClass table(L"Section", BandClass(), {
        Number(L"Height", Pixels(50)),
        Controls(),
    });
    return table;
}

const ObjectClass& ReportSectionClass()
{
    static const ObjectClass table(L"ReportSection", SectionClass(), {
        Text(L"Name"),
        Choice(L"NewPage", QVNewPage::None),
        Boolean(L"RepeatOnPage"),
        Boolean(L"CenterWithDetailGrid", true),
    });
    return table;
}
}

const ObjectClass& ReportClass()
{
    static const ObjectClass table(L"Report", TaggedClass(), {
        Text(L"Title"),
        Text(L"Author"),
        Text(L"Description"),
        Choice(L"Unit", QVUnit::Centimeter),
        Color(L"BackColor", kWhite),
        Boolean(L"AlignToGrid", true),
        Integer(L"GridColsPerUnit", 5),
        Integer(L"GridRowsPerUnit", 5),
        Boolean(L"ShowGrid", true),
        Integer(L"PageDivideCount", 1),
        Number(L"PageDivideSpacing"),
        Boolean(L"PageDivideLine"),
        Boolean(L"PrintAsDesignPaper", true),
        Boolean(L"MonoPrint"),
        Boolean(L"MirrorMargins"),
        Integer(L"SharePrintSetupOptions"),
        Boolean(L"ContinuePrint"),
        Integer(L"CodePage"),
        Choice(L"StorageFormat", QVStorageFormat::Text),
        Choice(L"TextEncode", QVTextEncode::Utf8),
        Choice(L"DocType", QVDocType::Json),
        Text(L"BackImageFile"),
        Boolean(L"BackImagePreview"),
        Boolean(L"BackImagePrint"),
        Choice(L"WatermarkAlignment", QVPictureAlignment::Center),
        Choice(L"WatermarkSizeMode", QVSizeMode::Clip),
        Integer(L"ShowMoneyDigit", 12),
        Number(L"ShowMoneyWidth"),
        Color(L"ShowMoneyLineColor", RGB(0, 128, 128)),
        Color(L"ShowMoneySepLineColor", RGB(128, 0, 128)),
        Text(L"InitializeScript"),
        Text(L"ProcessBeginScript"),
        Text(L"ProcessEndScript"),
        Text(L"PageStartScript"),
        Text(L"PageEndScript"),
        Text(L"BeforeSortScript"),
        Text(L"ExportBeginScript"),
        Text(L"ExportEndScript"),
        Text(L"PrintBeginScript"),
        Text(L"PrintEndScript"),
        Text(L"PrintPageScript"),
        Text(L"ShowPreviewWndScript"),
        Text(L"ConnectionString"),
        Text(L"QuerySQL"),
        Boolean(L"SkipQuery"),
        Text(L"XmlTableName"),
        Object(L"Font", FontClass),
        Object(L"Printer", PrinterClass),
        List(L"Parameters", ParameterClass),
        Optional(L"PageHeader", PageHeaderClass),
        List(L"ReportHeaders", ReportHeaderClass),
        Optional(L"DetailGrid", DetailGridClass),
        List(L"ReportFooters", ReportFooterClass),
        Optional(L"PageFooter", PageFooterClass),
        Controls(),
        Image(L"BackImage"),
        Image(L"Watermark"),
        Images(L"ImageList"),
    }, ObjectClass::kNests);
    return table;
}

const ObjectClass& BandClass()
{
    static const ObjectClass table(L"Band", TaggedClass(), {
        Number(L"Height", Pixels(24)),
        Boolean(L"CanGrow"),
        Boolean(L"CanShrink"),
        Boolean(L"Visible", true),
        Boolean(L"KeepTogether", true),
        Text(L"BookmarkText"),
        Text(L"FormatScript"),
        Color(L"BackColor", kWhite),
        Font(),
    });
    return table;
}

const ObjectClass& PageHeaderClass()
{
    static const ObjectClass table(L"PageHeader", SectionClass(), {});
    return table;
}

const ObjectClass& PageFooterClass()
{
    static const ObjectClass table(L"PageFooter", SectionClass(), {});
    return table;
}

const ObjectClass& ReportHeaderClass()
{
    static const ObjectClass table(L"ReportHeader", ReportSectionClass(), {});
    return table;
}

const ObjectClass& ReportFooterClass()
{
    static const ObjectClass table(L"ReportFooter", ReportSectionClass(), {
        Boolean(L"PrintAtBottom"),
        Boolean(L"AppendBlankRowExclude"),
    });
    return table;
}
// clang-format on
}
