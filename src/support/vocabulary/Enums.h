// The enumerations and bit sets of report objects. The numbers are the ones that the engine stores in templates.
#pragma once

namespace ZERudov
{
enum class QVAlignColumnSide : int
{
    Left = 1,
    Right = 2,
    Both = 3,
};

// The bits of `Anchor`: the edges of its container that a control follows.
inline constexpr int kAnchorLeft = 1;
inline constexpr int kAnchorTop = 2;
inline constexpr int kAnchorRight = 4;
inline constexpr int kAnchorBottom = 8;

// Whether a background or a shape is filled (`BackStyle`, `FillStyle`).
enum class QVBackStyle : int
{
    Normal = 1,
    Transparent = 2,
};

enum class QVCaptionPosition : int
{
    None = 1,
    Above = 2,
    Below = 3,
};

enum class QVBarcodeDirection : int
{
    LeftToRight = 1,
    RightToLeft = 2,
    TopToBottom = 3,
    BottomToTop = 4,
};

enum class QVBarcodeType : int
{
    Code25_Interleaved = 1,
    Code25_Industrial = 2,
    Code25_Matrix = 3,
    Code39 = 4,
    Code39Extended = 5,
    Code128A = 6,
    Code128B = 7,
    Code128C = 8,
    Code93 = 9,
    Code93Extended = 10,
    CodeMSI = 11,
    CodePostNet = 12,
    CodeCodabar = 13,
    CodeEAN8 = 14,
    CodeEAN13 = 15,
    CodeUPC_A = 16,
    CodeUPC_E0 = 17,
    CodeUPC_E1 = 18,
    CodeUPC_Supp2 = 19,
    CodeUPC_Supp5 = 20,
    CodeEAN128A = 21,
    CodeEAN128B = 22,
    CodeEAN128C = 23,
    Code128Auto = 24,
    PDF417 = 50,
    QRCode = 51,
    DataMatrix = 52,
};

// The bits of a border's `Styles` and `InnerStyles`: the sides that are drawn.
inline constexpr int kBorderLeft = 1;
inline constexpr int kBorderTop = 2;
inline constexpr int kBorderRight = 4;
inline constexpr int kBorderBottom = 8;
inline constexpr int kBorderAll = kBorderLeft | kBorderTop | kBorderRight | kBorderBottom;

enum class QVCenterStyle : int
{
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Both = 3,
};

enum class QVChartType : int
{
    BarChart = 1,
    PieChart = 2,
    LineChart = 3,
    StepBarChart = 4,
    XYScatterChart = 5,
    XYLineChart = 6,
    CurveLineChart = 7,
    XYCurveLineChart = 8,
    Bubble = 9,
    StackedBar100Chart = 10,
    ColumnChart = 11,
    StackedColumnChart = 12,
    StackedColumn100Chart = 13,
};

// The variables of chart text templates.
enum class QVChartVar : int
{
    XVal = 1,
    YVal = 2,
    ZVal = 3,
    YVal100ByGroup = 4,
    YVal100BySeries = 5,
    YValTotalByGroup = 6,
    YValTotalBySeries = 7,
    SeriesLabel = 8,
    GroupLabel = 9,
};

enum class QVControlType : int
{
    StaticBox = 1,
    ShapeBox = 2,
    SystemVarBox = 3,
    FieldBox = 4,
    SummaryBox = 5,
    RichTextBox = 6,
    PictureBox = 7,
    MemoBox = 8,
    SubReport = 9,
    Line = 10,
    Chart = 11,
    Barcode = 12,
    FreeGrid = 13,
};

// The type of a report parameter; the numbers agree with QVFieldType.
enum class QVDataType : int
{
    String = 1,
    Integer = 2,
    Float = 3,
    Boolean = 5,
    DateTime = 6,
};

enum class QVCursor : int
{
    Default = 0,
    Arrow = 1,
    Magnify = 2,
    Finger = 3,
    Affirm = 4,
    Negative = 5,
};

enum class QVDocType : int
{
    Object = 1,
    Json = 2,
};

enum class QVDockStyle : int
{
    None = 0,
    Left = 1,
    Top = 2,
    Right = 3,
    Bottom = 4,
    Fill = 5,
};

// Data Matrix encodation schemes.
enum class QVDtmxEncoding : int
{
    Auto = 2,
    Ascii = 3,
    C40 = 4,
    Text = 5,
    X12 = 6,
    Edifact = 7,
    Base256 = 8,
};

// Data Matrix symbol sizes, rows by columns.
enum class QVDtmxMatrixSize : int
{
    Auto = 2,
    Size10x10 = 4,
    Size12x12 = 5,
    Size14x14 = 6,
    Size16x16 = 7,
    Size18x18 = 8,
    Size20x20 = 9,
    Size22x22 = 10,
    Size24x24 = 11,
    Size26x26 = 12,
    Size32x32 = 13,
    Size36x36 = 14,
    Size40x40 = 15,
    Size44x44 = 16,
    Size48x48 = 17,
    Size52x52 = 18,
    Size64x64 = 19,
    Size72x72 = 20,
    Size80x80 = 21,
    Size88x88 = 22,
    Size96x96 = 23,
    Size104x104 = 24,
    Size120x120 = 25,
    Size132x132 = 26,
    Size144x144 = 27,
    Size8x18 = 28,
    Size8x32 = 29,
    Size12x26 = 30,
    Size12x36 = 31,
    Size16x36 = 32,
    Size16x48 = 33,
};

// The type of a recordset field.
enum class QVFieldType : int
{
    String = 1,
    Integer = 2,
    Float = 3,
    Currency = 4,
    Boolean = 5,
    DateTime = 6,
    Binary = 7,
};

enum class QVGroupKeepTogether : int
{
    None = 1,
    FirstDetail = 2,
    All = 3,
};

enum class QVNewPageColumn : int
{
    None = 1,
    Before = 2,
    After = 3,
    BeforeAfter = 4,
};

enum class QVNewPage : int
{
    None = 1,
    Before = 2,
    After = 3,
    BeforeAfter = 4,
};

enum class QVPageColumnDirection : int
{
    DownAcross = 1,
    AcrossDown = 2,
    DownAcrossEqual = 3,
};

enum class QVPenStyle : int
{
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
};

// The period by which a cross-tab groups dates.
enum class QVPeriodType : int
{
    None = 0,
    Day = 1,
    Week = 2,
    ThirdMonth = 3,
    HalfMonth = 4,
    Month = 5,
    Quarter = 6,
    HalfYear = 7,
    Year = 8,
    Calendar = 9,
};

enum class QVPictureAlignment : int
{
    TopLeft = 1,
    TopRight = 2,
    Center = 3,
    BottomLeft = 4,
    BottomRight = 5,
};

enum class QVRotateMode : int
{
    None = 0,
    Left = 1,
    Right = 2,
    Flip = 3,
    Mirror = 4,
};

enum class QVSizeMode : int
{
    Clip = 1,
    Stretch = 2,
    Zoom = 3,
    EnsureFullView = 4,
    Tile = 5,
};

enum class QVTransparentMode : int
{
    None = 0,
    Overlying = 1,
    Background = 2,
};

enum class QVMarkerStyle : int
{
    None = -1,
    Square = 0,
    SquareCheck = 1,
    SquareCross = 2,
    Circle = 3,
    CirclePoint = 4,
    CircleCross = 5,
    Diamond = 6,
    Triangle = 7,
    Cross = 8,
    Cross4 = 9,
    Star4 = 10,
    Star5 = 11,
    Star6 = 12,
    Star10 = 13,
};

enum class QVPrintAdaptMethod : int
{
    Discard = 1,
    Wrap = 2,
    ResizeToFit = 3,
    ShrinkToFit = 4,
    ToNewPage = 5,
    ToNewPageEx = 6,
    ToNewPageRFC = 7,
    ToNewPageRFCEx = 8,
    WrapExcludeGroup = 9,
};

enum class QVPrintType : int
{
    Form = 1,
    Content = 2,
};

enum class QVRepeatStyle : int
{
    None = 1,
    OnPage = 2,
    OnPageColumn = 4,
    OnGroupHeader = 8,
    OnGroupHeaderPage = 10,
};

// The report and page headers and footers.
enum class QVSectionType : int
{
    PageHeader = 1,
    ReportHeader = 2,
    ReportFooter = 3,
    PageFooter = 4,
};

enum class QVShapeType : int
{
    Circle = 1,
    Ellipse = 2,
    Rectangle = 3,
    RoundRect = 4,
    RoundSquare = 5,
    Square = 6,
    Line = 7,
};

// The bits of `SharePrintSetupOptions`.
inline constexpr int kSharePaperMargin = 1;
inline constexpr int kSharePaperKind = 2;
inline constexpr int kSharePaperOrientation = 4;
inline constexpr int kSharePaperSource = 8;
inline constexpr int kShareSelectedPrinter = 16;

enum class QVShiftMode : int
{
    Never = 0,
    Always = 1,
    WhenOverLapped = 2,
};

enum class QVStorageFormat : int
{
    Text = 1,
    Binary = 2,
    BinBase64 = 3,
};

// Where the bars and the caption of a barcode stand.
enum class QVStringAlignment : int
{
    Near = 1,
    Center = 2,
    Far = 3,
};

enum class QVSummaryFun : int
{
    Sum = 1,
    Avg = 2,
    Count = 3,
    Min = 4,
    Max = 5,
    Var = 6,
    VarP = 7,
    StdDev = 8,
    StdDevP = 9,
    AveDev = 10,
    DevSq = 11,
    CountBlank = 12,
    CountA = 13,
    Distinct = 14,
    AvgA = 15,
    MinN = 16,
    MaxN = 17,
    StrMin = 18,
    StrMax = 19,
    VarA = 20,
    VarPA = 21,
    StdDevA = 22,
    StdDevPA = 23,
    AveDevA = 24,
    DevSqA = 25,
    SumAbs = 26,
    SumAcc = 27,
    GroupSumAcc = 28,
};

enum class QVSystemVar : int
{
    CurrentDateTime = 1,
    PageCount = 2,
    PageNumber = 3,
    RecordNo = 4,
    RowNo = 8,
    RecordCount = 19,
    GroupNo = 20,
    GroupCount = 21,
    GroupRowNo = 22,
    GroupRowCount = 23,
    GroupPageNo = 24,
    GroupPageCount = 25,
};

// One horizontal and one vertical kTextAlign bit.
enum class QVTextAlign : int
{
    TopLeft = 17,
    TopCenter = 18,
    TopRight = 20,
    MiddleLeft = 33,
    MiddleCenter = 34,
    MiddleRight = 36,
    BottomLeft = 65,
    BottomCenter = 66,
    BottomRight = 68,
    TopJustify = 144,
    MiddleJustify = 160,
    BottomJustify = 192,
};

inline constexpr int kTextAlignLeft = 0x01;
inline constexpr int kTextAlignCenter = 0x02;
inline constexpr int kTextAlignRight = 0x04;
inline constexpr int kTextAlignTop = 0x10;
inline constexpr int kTextAlignMiddle = 0x20;
inline constexpr int kTextAlignBottom = 0x40;
inline constexpr int kTextAlignJustify = 0x80;

constexpr bool HasTextAlignBit(QVTextAlign align, int bit)
{
    return (static_cast<int>(align) & bit) != 0;
}

enum class QVTextEncode : int
{
    Ansi = 1,
    Utf8 = 2,
    Unicode = 3,
};

// The writing direction, then the order of the lines (Up, Down, Left, Right); a final 1 turns the characters.
enum class QVTextOrientation : int
{
    Default = 0,
    U2DL2R0 = 5,
    U2DR2L0 = 9,
    D2UL2R1 = 22,
    U2DR2L1 = 25,
    L2RD2U0 = 38,
    L2RD2U1 = 54,
    Invert = 58,
};

// The unit in which a report keeps its lengths.
enum class QVUnit : int
{
    Centimeter = 1,
    Inch = 2,
};

enum class QVVAlign : int
{
    Top = 1,
    Bottom = 2,
    Middle = 3,
};
}
