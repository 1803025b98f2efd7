// The vocabulary of the place, look and content of controls.
#include "resources/strings/Vocabulary.h"
#include "support/vocabulary/EnumTables.h"

namespace ZERudov
{
void FillAlignColumnSideTable(EnumTextTable& table)
{
    using enum QVAlignColumnSide;
    static constexpr EnumTextEntry kEntries[] = {
        {Left, L"Left", IDS_ENUM_ALIGN_COLUMN_SIDE_LEFT},
        {Right, L"Right", IDS_ENUM_ALIGN_COLUMN_SIDE_RIGHT},
        {Both, L"Both", IDS_ENUM_ALIGN_COLUMN_SIDE_BOTH},
    };
    AppendEnumEntries(table, kEntries);
}

void FillAnchorTable(EnumTextTable& table)
{
    static constexpr EnumTextEntry kEntries[] = {
        {kAnchorLeft, L"Left", IDS_ENUM_ANCHOR_LEFT},
        {kAnchorTop, L"Top", IDS_ENUM_ANCHOR_TOP},
        {kAnchorRight, L"Right", IDS_ENUM_ANCHOR_RIGHT},
        {kAnchorBottom, L"Bottom", IDS_ENUM_ANCHOR_BOTTOM},
    };
    AppendEnumEntries(table, kEntries);
}

void FillCenterTable(EnumTextTable& table)
{
    using enum QVCenterStyle;
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_CENTER_NONE},
        {Horizontal, L"Horizontal", IDS_ENUM_CENTER_HORIZONTAL},
        {Vertical, L"Vertical", IDS_ENUM_CENTER_VERTICAL},
        {Both, L"Both", IDS_ENUM_CENTER_BOTH},
    };
    AppendEnumEntries(table, kEntries);
}

void FillDockTable(EnumTextTable& table)
{
    using enum QVDockStyle;
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_DOCK_NONE},       {Left, L"Left", IDS_ENUM_DOCK_LEFT},
        {Top, L"Top", IDS_ENUM_DOCK_TOP},          {Right, L"Right", IDS_ENUM_DOCK_RIGHT},
        {Bottom, L"Bottom", IDS_ENUM_DOCK_BOTTOM}, {Fill, L"Fill", IDS_ENUM_DOCK_FILL},
    };
    AppendEnumEntries(table, kEntries);
}

void FillShiftModeTable(EnumTextTable& table)
{
    using enum QVShiftMode;
    static constexpr EnumTextEntry kEntries[] = {
        {Never, L"Never", IDS_ENUM_SHIFT_MODE_NEVER},
        {Always, L"Always", IDS_ENUM_SHIFT_MODE_ALWAYS},
        {WhenOverLapped, L"WhenOverLapped", IDS_ENUM_SHIFT_MODE_WHEN_OVER_LAPPED},
    };
    AppendEnumEntries(table, kEntries);
}

void FillBackStyleTable(EnumTextTable& table)
{
    using enum QVBackStyle;
    static constexpr EnumTextEntry kEntries[] = {
        {Normal, L"Normal", IDS_ENUM_BACK_STYLE_NORMAL},
        {Transparent, L"Transparent", IDS_ENUM_BACK_STYLE_TRANSPARENT},
    };
    AppendEnumEntries(table, kEntries);
}

void FillBorderStylesTable(EnumTextTable& table)
{
    static constexpr EnumTextEntry kEntries[] = {
        {kBorderLeft, L"DrawLeft", IDS_ENUM_BORDER_STYLES_DRAW_LEFT},
        {kBorderTop, L"DrawTop", IDS_ENUM_BORDER_STYLES_DRAW_TOP},
        {kBorderRight, L"DrawRight", IDS_ENUM_BORDER_STYLES_DRAW_RIGHT},
        {kBorderBottom, L"DrawBottom", IDS_ENUM_BORDER_STYLES_DRAW_BOTTOM},
    };
    AppendEnumEntries(table, kEntries);
}

void FillPenStyleTable(EnumTextTable& table)
{
    using enum QVPenStyle;
    static constexpr EnumTextEntry kEntries[] = {
        {Solid, L"Solid", IDS_ENUM_PEN_STYLE_SOLID},
        {Dash, L"Dash", IDS_ENUM_PEN_STYLE_DASH},
        {Dot, L"Dot", IDS_ENUM_PEN_STYLE_DOT},
        {DashDot, L"DashDot", IDS_ENUM_PEN_STYLE_DASH_DOT},
        {DashDotDot, L"DashDotDot", IDS_ENUM_PEN_STYLE_DASH_DOT_DOT},
    };
    AppendEnumEntries(table, kEntries);
}

void FillCursorTable(EnumTextTable& table)
{
    using enum QVCursor;
    static constexpr EnumTextEntry kEntries[] = {
        {Default, L"Default", IDS_ENUM_CURSOR_DEFAULT}, {Arrow, L"Arrow", IDS_ENUM_CURSOR_ARROW},
        {Magnify, L"Magnify", IDS_ENUM_CURSOR_MAGNIFY}, {Finger, L"Finger", IDS_ENUM_CURSOR_FINGER},
        {Affirm, L"Affirm", IDS_ENUM_CURSOR_AFFIRM},    {Negative, L"Negative", IDS_ENUM_CURSOR_NEGATIVE},
    };
    AppendEnumEntries(table, kEntries);
}

void FillTextAlignTable(EnumTextTable& table)
{
    using enum QVTextAlign;
    static constexpr EnumTextEntry kEntries[] = {
        {TopLeft, L"TopLeft", IDS_ENUM_TEXT_ALIGN_TOP_LEFT},
        {BottomLeft, L"BottomLeft", IDS_ENUM_TEXT_ALIGN_BOTTOM_LEFT},
        {MiddleLeft, L"MiddleLeft", IDS_ENUM_TEXT_ALIGN_MIDDLE_LEFT},
        {TopCenter, L"TopCenter", IDS_ENUM_TEXT_ALIGN_TOP_CENTER},
        {BottomCenter, L"BottomCenter", IDS_ENUM_TEXT_ALIGN_BOTTOM_CENTER},
        {MiddleCenter, L"MiddleCenter", IDS_ENUM_TEXT_ALIGN_MIDDLE_CENTER},
        {TopRight, L"TopRight", IDS_ENUM_TEXT_ALIGN_TOP_RIGHT},
        {BottomRight, L"BottomRight", IDS_ENUM_TEXT_ALIGN_BOTTOM_RIGHT},
        {MiddleRight, L"MiddleRight", IDS_ENUM_TEXT_ALIGN_MIDDLE_RIGHT},
        {TopJustify, L"TopJustiy", IDS_ENUM_TEXT_ALIGN_TOP_JUSTIFY},
        {BottomJustify, L"BottomJustiy", IDS_ENUM_TEXT_ALIGN_BOTTOM_JUSTIFY},
        {MiddleJustify, L"MiddleJustiy", IDS_ENUM_TEXT_ALIGN_MIDDLE_JUSTIFY},
    };
    AppendEnumEntries(table, kEntries);
}

void FillTextOrientationTable(EnumTextTable& table)
{
    using enum QVTextOrientation;
    static constexpr EnumTextEntry kEntries[] = {
        {Default, L"Default", IDS_ENUM_TEXT_ORIENTATION_DEFAULT},
        {U2DL2R0, L"U2DL2R0", IDS_ENUM_TEXT_ORIENTATION_U2DL2R0},
        {D2UL2R1, L"D2UL2R1", IDS_ENUM_TEXT_ORIENTATION_D2UL2R1},
        {U2DR2L0, L"U2DR2L0", IDS_ENUM_TEXT_ORIENTATION_U2DR2L0},
        {U2DR2L1, L"U2DR2L1", IDS_ENUM_TEXT_ORIENTATION_U2DR2L1},
        {L2RD2U0, L"L2RD2U0", IDS_ENUM_TEXT_ORIENTATION_L2RD2U0},
        {L2RD2U1, L"L2RD2U1", IDS_ENUM_TEXT_ORIENTATION_L2RD2U1},
        {Invert, L"Invert", IDS_ENUM_TEXT_ORIENTATION_INVERT},
    };
    AppendEnumEntries(table, kEntries);
}

void FillShapeTypeTable(EnumTextTable& table)
{
    using enum QVShapeType;
    static constexpr EnumTextEntry kEntries[] = {
        {Circle, L"Circle", IDS_ENUM_SHAPE_TYPE_CIRCLE},
        {Ellipse, L"Ellipse", IDS_ENUM_SHAPE_TYPE_ELLIPSE},
        {Rectangle, L"Rectangle", IDS_ENUM_SHAPE_TYPE_RECTANGLE},
        {RoundRect, L"RoundRect", IDS_ENUM_SHAPE_TYPE_ROUND_RECT},
        {RoundSquare, L"RoundSquare", IDS_ENUM_SHAPE_TYPE_ROUND_SQUARE},
        {Square, L"Square", IDS_ENUM_SHAPE_TYPE_SQUARE},
        {Line, L"Line", IDS_ENUM_SHAPE_TYPE_LINE},
    };
    AppendEnumEntries(table, kEntries);
}

void FillPictureAlignmentTable(EnumTextTable& table)
{
    using enum QVPictureAlignment;
    static constexpr EnumTextEntry kEntries[] = {
        {TopLeft, L"TopLeft", IDS_ENUM_PICTURE_ALIGNMENT_TOP_LEFT},
        {TopRight, L"TopRight", IDS_ENUM_PICTURE_ALIGNMENT_TOP_RIGHT},
        {Center, L"Center", IDS_ENUM_PICTURE_ALIGNMENT_CENTER},
        {BottomLeft, L"BottomLeft", IDS_ENUM_PICTURE_ALIGNMENT_BOTTOM_LEFT},
        {BottomRight, L"BottomRight", IDS_ENUM_PICTURE_ALIGNMENT_BOTTOM_RIGHT},
    };
    AppendEnumEntries(table, kEntries);
}

void FillSizeModeTable(EnumTextTable& table)
{
    using enum QVSizeMode;
    static constexpr EnumTextEntry kEntries[] = {
        {Clip, L"Clip", IDS_ENUM_SIZE_MODE_CLIP},
        {Stretch, L"Stretch", IDS_ENUM_SIZE_MODE_STRETCH},
        {Zoom, L"Zoom", IDS_ENUM_SIZE_MODE_ZOOM},
        {EnsureFullView, L"EnsureFullView", IDS_ENUM_SIZE_MODE_ENSURE_FULL_VIEW},
        {Tile, L"Tile", IDS_ENUM_SIZE_MODE_TILE},
    };
    AppendEnumEntries(table, kEntries);
}

void FillRotateModeTable(EnumTextTable& table)
{
    using enum QVRotateMode;
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_ROTATE_MODE_NONE},       {Left, L"Left", IDS_ENUM_ROTATE_MODE_LEFT},
        {Right, L"Right", IDS_ENUM_ROTATE_MODE_RIGHT},    {Flip, L"Flip", IDS_ENUM_ROTATE_MODE_FLIP},
        {Mirror, L"Mirror", IDS_ENUM_ROTATE_MODE_MIRROR},
    };
    AppendEnumEntries(table, kEntries);
}

void FillTransparentModeTable(EnumTextTable& table)
{
    using enum QVTransparentMode;
    static constexpr EnumTextEntry kEntries[] = {
        {None, L"None", IDS_ENUM_TRANSPARENT_MODE_NONE},
        {Overlying, L"Overlying", IDS_ENUM_TRANSPARENT_MODE_OVERLYING},
        {Background, L"Background", IDS_ENUM_TRANSPARENT_MODE_BACKGROUND},
    };
    AppendEnumEntries(table, kEntries);
}

void FillSummaryFunTable(EnumTextTable& table)
{
    using enum QVSummaryFun;
    static constexpr EnumTextEntry kEntries[] = {
        {Sum, L"Sum", IDS_ENUM_SUMMARY_FUN_SUM},
        {Avg, L"Avg", IDS_ENUM_SUMMARY_FUN_AVG},
        {Count, L"Count", IDS_ENUM_SUMMARY_FUN_COUNT},
        {Min, L"Min", IDS_ENUM_SUMMARY_FUN_MIN},
        {Max, L"Max", IDS_ENUM_SUMMARY_FUN_MAX},
        {Var, L"Var", IDS_ENUM_SUMMARY_FUN_VAR},
        {VarP, L"VarP", IDS_ENUM_SUMMARY_FUN_VAR_P},
        {StdDev, L"StdDev", IDS_ENUM_SUMMARY_FUN_STD_DEV},
        {StdDevP, L"StdDevP", IDS_ENUM_SUMMARY_FUN_STD_DEV_P},
        {AveDev, L"AveDev", IDS_ENUM_SUMMARY_FUN_AVE_DEV},
        {DevSq, L"DevSq", IDS_ENUM_SUMMARY_FUN_DEV_SQ},
        {CountBlank, L"CountBlank", IDS_ENUM_SUMMARY_FUN_COUNT_BLANK},
        {CountA, L"CountA", IDS_ENUM_SUMMARY_FUN_COUNT_A},
        {Distinct, L"Distinct", IDS_ENUM_SUMMARY_FUN_DISTINCT},
        {AvgA, L"AvgA", IDS_ENUM_SUMMARY_FUN_AVG_A},
        {MinN, L"MinN", IDS_ENUM_SUMMARY_FUN_MIN_N},
        {MaxN, L"MaxN", IDS_ENUM_SUMMARY_FUN_MAX_N},
        {StrMin, L"StrMin", IDS_ENUM_SUMMARY_FUN_STR_MIN},
        {StrMax, L"StrMax", IDS_ENUM_SUMMARY_FUN_STR_MAX},
        {VarA, L"VarA", IDS_ENUM_SUMMARY_FUN_VAR_A},
        {VarPA, L"VarPA", IDS_ENUM_SUMMARY_FUN_VAR_PA},
        {StdDevA, L"StdDevA", IDS_ENUM_SUMMARY_FUN_STD_DEV_A},
        {StdDevPA, L"StdDevPA", IDS_ENUM_SUMMARY_FUN_STD_DEV_PA},
        {AveDevA, L"AveDevA", IDS_ENUM_SUMMARY_FUN_AVE_DEV_A},
        {DevSqA, L"DevSqA", IDS_ENUM_SUMMARY_FUN_DEV_SQ_A},
        {SumAbs, L"SumAbs", IDS_ENUM_SUMMARY_FUN_SUM_ABS},
        {SumAcc, L"SumAcc", IDS_ENUM_SUMMARY_FUN_SUM_ACC},
        {GroupSumAcc, L"GroupSumAcc", IDS_ENUM_SUMMARY_FUN_GROUP_SUM_ACC},
    };
    AppendEnumEntries(table, kEntries);
}

void FillSystemVarTable(EnumTextTable& table)
{
    using enum QVSystemVar;
    static constexpr EnumTextEntry kEntries[] = {
        {CurrentDateTime, L"CurrentDateTime", IDS_ENUM_SYSTEM_VAR_CURRENT_DATE_TIME},
        {PageCount, L"PageCount", IDS_ENUM_SYSTEM_VAR_PAGE_COUNT},
        {PageNumber, L"PageNumber", IDS_ENUM_SYSTEM_VAR_PAGE_NUMBER},
        {RowNo, L"RowNo", IDS_ENUM_SYSTEM_VAR_ROW_NO},
        {RecordNo, L"RecordNo", IDS_ENUM_SYSTEM_VAR_RECORD_NO},
        {RecordCount, L"RecordCount", IDS_ENUM_SYSTEM_VAR_RECORD_COUNT},
        {GroupNo, L"GroupNo", IDS_ENUM_SYSTEM_VAR_GROUP_NO},
        {GroupCount, L"GroupCount", IDS_ENUM_SYSTEM_VAR_GROUP_COUNT},
        {GroupRowNo, L"GroupRowNo", IDS_ENUM_SYSTEM_VAR_GROUP_ROW_NO},
        {GroupRowCount, L"GroupRowCount", IDS_ENUM_SYSTEM_VAR_GROUP_ROW_COUNT},
        {GroupPageNo, L"GroupPageNo", IDS_ENUM_SYSTEM_VAR_GROUP_PAGE_NO},
        {GroupPageCount, L"GroupPageCount", IDS_ENUM_SYSTEM_VAR_GROUP_PAGE_COUNT},
    };
    AppendEnumEntries(table, kEntries);
}
}
