// Scopes that pop what they pushed on a drawing device.
#pragma once

#include "support/draw/DrawDevice.h"

namespace ZERudov
{
// Calls `Pop` at the end of the scope, unless nothing was pushed.
template <void (CDrawDevice::*Pop)()>
class DeviceScope
{
public:
    DeviceScope(const DeviceScope&) = delete;
    DeviceScope& operator=(const DeviceScope&) = delete;

protected:
    explicit DeviceScope(CDrawDevice& device, bool pushed = true) : m_device(pushed ? &device : nullptr) {}

    ~DeviceScope()
    {
        if (m_device)
            (m_device->*Pop)();
    }

private:
    CDrawDevice* m_device;
};

struct PenScope : DeviceScope<&CDrawDevice::PopPen>
{
    PenScope(CDrawDevice& device, const PenRecord& pen) : DeviceScope(device) { device.PushPen(pen); }
};

struct BrushScope : DeviceScope<&CDrawDevice::PopBrush>
{
    BrushScope(CDrawDevice& device, COLORREF color) : DeviceScope(device) { device.PushSolidBrush(color); }
};

struct TextColorScope : DeviceScope<&CDrawDevice::PopTextColor>
{
    TextColorScope(CDrawDevice& device, COLORREF color) : DeviceScope(device) { device.PushTextColor(color); }
};

// A null font leaves the current one in effect.
struct FontScope : DeviceScope<&CDrawDevice::LeaveFont>
{
    FontScope(CDrawDevice& device, IFont* font) : DeviceScope(device, font != nullptr)
    {
        if (font)
            device.EnterFont(font);
    }
};

struct ReducedFontScope : DeviceScope<&CDrawDevice::PopReducedFont>
{
    explicit ReducedFontScope(CDrawDevice& device) : DeviceScope(device) { device.PushReducedFont(); }
};

struct ResizedFontScope : DeviceScope<&CDrawDevice::PopResizedFont>
{
    ResizedFontScope(CDrawDevice& device, double points) : DeviceScope(device) { device.PushResizedFont(points); }
};

struct ClipScope : DeviceScope<&CDrawDevice::PopClipRect>
{
    ClipScope(CDrawDevice& device, const RECT& rect) : DeviceScope(device) { device.PushClipRect(rect); }
};

// Inside an outer fine mode it does nothing.
struct FineModeScope : DeviceScope<&CDrawDevice::EndFineMode>
{
    explicit FineModeScope(CDrawDevice& device, bool wanted = true)
        : DeviceScope(device, wanted && device.BeginFineMode())
    {
    }
};
}
