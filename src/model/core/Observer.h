// How the panes hear of changes to the design.
#pragma once

#include "Namespaces.h"

namespace QVDesign
{
using DesignerEventMask = unsigned;

inline constexpr DesignerEventMask kEventSelectionChanged = 0x1;
inline constexpr DesignerEventMask kEventValuesChanged = 0x2;
inline constexpr DesignerEventMask kEventObjectsModified = 0x4;   // The subject, if any, is the object.
inline constexpr DesignerEventMask kEventObjectListChanged = 0x8; // The subject is the owner of the list.
inline constexpr DesignerEventMask kEventObjectRenamed = 0x10;    // The subject is the object.
inline constexpr DesignerEventMask kEventGeometryChanged = 0x20;
inline constexpr DesignerEventMask kEventReportReloaded = 0x40;
inline constexpr DesignerEventMask kAllEvents = ~0u;

// An observer asks the design's state (CDesignState) for the event's subject and for the selection.
class CObserverBase
{
public:
    virtual void OnSelectionChanged() {}
    virtual void OnValuesChanged() {}
    virtual void OnObjectsModified() {}
    virtual void OnGeometryChanged() {}
    virtual void OnReportReloaded() {}
    virtual void OnObjectListChanged() {}
    virtual void OnObjectRenamed() {}

protected:
    ~CObserverBase() = default;
};
}
