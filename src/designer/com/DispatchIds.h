// The dispatch ids that the control needs for itself. They are those of the type library.
#pragma once

#include "platform/Win32.h"

namespace QVDesign
{
// The persisted properties of IQVDesigner.
namespace PropertyId
{
inline constexpr DISPID ShowExplorer = 30;
inline constexpr DISPID ShowInspector = 31;
inline constexpr DISPID OnlyLayout = 32;
inline constexpr DISPID AsNativeUI = 33;
inline constexpr DISPID Options = 35;
inline constexpr DISPID Published = 36;
inline constexpr DISPID WindowLayout = 37;
inline constexpr DISPID ShowToolbar = 38;
inline constexpr DISPID EnableQuickEdit = 40;
inline constexpr DISPID ViewMode = 44;
inline constexpr DISPID ViewStyle = 45;
inline constexpr DISPID ZoomPercent = 48;
}

// The events of _IQVDesignerEvents.
namespace EventId
{
inline constexpr DISPID LayoutPanelContextMenu = 1;
inline constexpr DISPID InspectorContextMenu = 2;
inline constexpr DISPID ExplorerContextMenu = 3;
inline constexpr DISPID InspectorChange = 4;
inline constexpr DISPID DataChange = 5;
inline constexpr DISPID OpenReport = 6;
inline constexpr DISPID SaveReport = 7;
inline constexpr DISPID BeforeDoAction = 8;
inline constexpr DISPID RequestData = 9;
}
}
