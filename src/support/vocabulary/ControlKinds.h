// One row for each type of control, with what every layer may know of it. The engine's classes, the design's
// factory, the explorer's pictures, the insert buttons and the insert menu key on these rows, and the build refuses a
// table or list that misses one.
#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "resources/icons/Icons.h"
#include "resources/strings/Menus.h"
#include "resources/strings/Toolbars.h"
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
    // Its insert button on the toolbar: the tip, which is also the button's command, and the picture.
    unsigned TipId;
    int ToolbarPicture;
    // The text of its item in the insert menu.
    unsigned MenuTextId;
};

// In the order in which lists show them. The numbers, which templates store, run from 1 with none left out.
// clang-format off
inline constexpr ControlKind kControlKinds[] = {
    {QVControlType::StaticBox,    L"StaticBox",    IDS_ENUM_CONTROL_TYPE_STATIC_BOX,     IDB_NODE_STATIC_BOX,
        IDS_TIP_STATIC_BOX, IDB_STATIC_BOX, IDS_MENU_STATIC_BOX},
    {QVControlType::MemoBox,      L"MemoBox",      IDS_ENUM_CONTROL_TYPE_MEMO_BOX,       IDB_NODE_MEMO_BOX,
        IDS_TIP_MEMO_BOX, IDB_MEMO_BOX, IDS_MENU_MEMO_BOX},
    {QVControlType::ShapeBox,     L"ShapeBox",     IDS_ENUM_CONTROL_TYPE_SHAPE_BOX,      IDB_NODE_SHAPE_BOX,
        IDS_TIP_SHAPE_BOX, IDB_SHAPE_BOX, IDS_MENU_SHAPE_BOX},
    {QVControlType::Line,         L"Line",         IDS_ENUM_CONTROL_TYPE_LINE,           IDB_NODE_LINE,
        IDS_TIP_LINE, IDB_LINE, IDS_MENU_LINE},
    {QVControlType::Barcode,      L"Barcode",      IDS_ENUM_CONTROL_TYPE_BARCODE,        IDB_NODE_BARCODE,
        IDS_TIP_BARCODE, IDB_BARCODE, IDS_MENU_BARCODE},
    {QVControlType::Chart,        L"Chart",        IDS_ENUM_CONTROL_TYPE_CHART,          IDB_NODE_CHART,
        IDS_TIP_CHART, IDB_CHART, IDS_MENU_CHART},
    {QVControlType::PictureBox,   L"PictureBox",   IDS_ENUM_CONTROL_TYPE_PICTURE_BOX,    IDB_NODE_PICTURE_BOX,
        IDS_TIP_PICTURE_BOX, IDB_PICTURE_BOX, IDS_MENU_PICTURE_BOX},
    {QVControlType::RichTextBox,  L"RichTextBox",  IDS_ENUM_CONTROL_TYPE_RICH_TEXT_BOX,  IDB_NODE_RICH_TEXT_BOX,
        IDS_TIP_RICH_TEXT_BOX, IDB_RICH_TEXT_BOX, IDS_MENU_RICH_TEXT_BOX},
    {QVControlType::SystemVarBox, L"SystemVarBox", IDS_ENUM_CONTROL_TYPE_SYSTEM_VAR_BOX, IDB_NODE_SYSTEM_VAR_BOX,
        IDS_TIP_SYSTEM_VAR_BOX, IDB_SYSTEM_VAR_BOX, IDS_MENU_SYSTEM_VAR_BOX},
    {QVControlType::FieldBox,     L"FieldBox",     IDS_ENUM_CONTROL_TYPE_FIELD_BOX,      IDB_NODE_FIELD_BOX,
        IDS_TIP_FIELD_BOX, IDB_FIELD_BOX, IDS_MENU_FIELD_BOX},
    {QVControlType::SummaryBox,   L"SummaryBox",   IDS_ENUM_CONTROL_TYPE_SUMMARY_BOX,    IDB_NODE_SUMMARY_BOX,
        IDS_TIP_SUMMARY_BOX, IDB_SUMMARY_BOX, IDS_MENU_SUMMARY_BOX},
    {QVControlType::SubReport,    L"SubReport",    IDS_ENUM_CONTROL_TYPE_SUB_REPORT,     IDB_NODE_SUB_REPORT,
        IDS_TIP_SUB_REPORT, IDB_SUB_REPORT, IDS_MENU_SUB_REPORT},
    {QVControlType::FreeGrid,     L"FreeGrid",     IDS_ENUM_CONTROL_TYPE_FREE_GRID,      IDB_NODE_FREE_GRID,
        IDS_TIP_FREE_GRID, IDB_FREE_GRID, IDS_MENU_FREE_GRID},
};
// clang-format on

inline constexpr QVControlType kFirstControlType = QVControlType{1};
inline constexpr QVControlType kLastControlType = QVControlType{std::size(kControlKinds)};

// The row of a type. Every number that names no type is refused where it is read, so none comes here.
constexpr const ControlKind& ControlKindOf(QVControlType type)
{
    const auto found = std::ranges::find(kControlKinds, type, &ControlKind::Type);
    if (found == std::end(kControlKinds))
        throw std::out_of_range("no row for this type of control");
    return *found;
}

// Whether a list of types, such as the insert buttons or the insert menu, names each type once and no other.
consteval bool NamesEachControlTypeOnce(std::ranges::forward_range auto&& types)
{
    return std::ranges::distance(types) == std::ssize(kControlKinds) &&
           std::ranges::all_of(kControlKinds,
                               [&](const ControlKind& kind) { return std::ranges::count(types, kind.Type) == 1; });
}

// Whether a table keyed by type, such as the engine's classes or the design's factory, has one row for each type
// and no other.
template <typename Row>
consteval bool HasOneRowForEachControlType(const auto& table, QVControlType Row::* type)
{
    return NamesEachControlTypeOnce(table | std::views::transform(type));
}

static_assert(std::ranges::all_of(kControlKinds,
                                  [](const ControlKind& kind) {
                                      return kind.Type >= kFirstControlType && kind.Type <= kLastControlType &&
                                             std::ranges::count(kControlKinds, kind.Type, &ControlKind::Type) == 1;
                                  }),
              "the numbers of the control types run from 1, each with one row and none left out");
}
