// One row for each type of control, with what every layer may know of it. The engine's classes, the design's
// factory and the explorer's pictures key on these rows, and the build refuses a table that misses one.
#pragma once

#include <algorithm>

#include "resources/icons/Icons.h"
#include "resources/strings/Vocabulary.h"
#include "support/vocabulary/Enums.h"

namespace ZERudov
{
struct ControlKind
{
    QVControlType Type;
    // The name of the type's value and of its class in the engine, which hosts see; new boxes are named after it.
    const wchar_t* Name;
    // The name that the inspector shows for the value.
    unsigned NameId;
    // The picture of its node in the explorer.
    int ExplorerPicture;
};

// In the order in which lists show them. The numbers, which templates store, run from 1 with none left out.
// clang-format off
inline constexpr ControlKind kControlKinds[] = {
    {QVControlType::StaticBox,    L"StaticBox",    IDS_ENUM_CONTROL_TYPE_STATIC_BOX,     IDB_NODE_STATIC_BOX},
    {QVControlType::MemoBox,      L"MemoBox",      IDS_ENUM_CONTROL_TYPE_MEMO_BOX,       IDB_NODE_MEMO_BOX},
    {QVControlType::ShapeBox,     L"ShapeBox",     IDS_ENUM_CONTROL_TYPE_SHAPE_BOX,      IDB_NODE_SHAPE_BOX},
    {QVControlType::Line,         L"Line",         IDS_ENUM_CONTROL_TYPE_LINE,           IDB_NODE_LINE},
    {QVControlType::Barcode,      L"Barcode",      IDS_ENUM_CONTROL_TYPE_BARCODE,        IDB_NODE_BARCODE},
    {QVControlType::Chart,        L"Chart",        IDS_ENUM_CONTROL_TYPE_CHART,          IDB_NODE_CHART},
    {QVControlType::PictureBox,   L"PictureBox",   IDS_ENUM_CONTROL_TYPE_PICTURE_BOX,    IDB_NODE_PICTURE_BOX},
    {QVControlType::RichTextBox,  L"RichTextBox",  IDS_ENUM_CONTROL_TYPE_RICH_TEXT_BOX,  IDB_NODE_RICH_TEXT_BOX},
    {QVControlType::SystemVarBox, L"SystemVarBox", IDS_ENUM_CONTROL_TYPE_SYSTEM_VAR_BOX, IDB_NODE_SYSTEM_VAR_BOX},
    {QVControlType::FieldBox,     L"FieldBox",     IDS_ENUM_CONTROL_TYPE_FIELD_BOX,      IDB_NODE_FIELD_BOX},
    {QVControlType::SummaryBox,   L"SummaryBox",   IDS_ENUM_CONTROL_TYPE_SUMMARY_BOX,    IDB_NODE_SUMMARY_BOX},
    {QVControlType::SubReport,    L"SubReport",    IDS_ENUM_CONTROL_TYPE_SUB_REPORT,     IDB_NODE_SUB_REPORT},
    {QVControlType::FreeGrid,     L"FreeGrid",     IDS_ENUM_CONTROL_TYPE_FREE_GRID,      IDB_NODE_FREE_GRID},
};
// clang-format on

inline constexpr QVControlType kFirstControlType = QVControlType{1};
inline constexpr QVControlType kLastControlType = QVControlType{std::size(kControlKinds)};

// Whether a table keyed by type, such as the engine's classes or the design's factory, has one row for each type
// and no other.
template <typename Row>
consteval bool HasOneRowForEachControlType(const auto& table, QVControlType Row::* type)
{
    return std::size(table) == std::size(kControlKinds) &&
           std::ranges::all_of(
               kControlKinds, [&](const ControlKind& kind) { return std::ranges::count(table, kind.Type, type) == 1; });
}

static_assert(std::ranges::all_of(kControlKinds,
                                  [](const ControlKind& kind) {
                                      return kind.Type >= kFirstControlType && kind.Type <= kLastControlType &&
                                             std::ranges::count(kControlKinds, kind.Type, &ControlKind::Type) == 1;
                                  }),
              "the numbers of the control types run from 1, each with one row and none left out");
}
