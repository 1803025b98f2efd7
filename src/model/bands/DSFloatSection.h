// The band of the floating controls. It takes no room of its own, but lies over the whole page.
#pragma once

#include "model/bands/DSSectionBase.h"

namespace QVDesign
{
class CDSFloatSection final : public CDSSectionBase
{
public:
    explicit CDSFloatSection(CDSReport& report);

    ObjectType GetType() const override;
    std::wstring GetDisplayName() const override { return GetTypeName(); }
    void UpdateCellRect(bool followSize) override;

private:
    // The engine object is the report, whose own controls are the floating ones.
    void Exchange(EngineExchange& engine) override;
};
}
