// A column of the detail grid: a name and a width. Its two cells belong to the column bands.
#pragma once

#include "model/bands/DetailGridBase.h"
#include "model/report/RulerTickScale.h"

namespace QVDesign
{
class CDSColumnContentCell;
class CDSColumnTitleCell;
class CDSDetailGrid;

class CDSColumn final : public CDSColumnBase
{
public:
    static constexpr int kDefaultWidth = 64;

    explicit CDSColumn(CDSDetailGrid& grid);

    GeometryPair Width;
    bool FixedWidth = false; // The width is not scaled in print.
    bool Visible = true;     // The same as the title cell's; see SetVisible.
    RulerTickScale RulerScale;
    // Each cell enters itself here. They are null only while the column is being added, loaded or removed.
    CDSColumnContentCell* ContentCell = nullptr;
    CDSColumnTitleCell* TitleCell = nullptr;

    CDSDetailGrid& Grid() const;
    int GetLeftOffset() const override;
    int GetPixelWidth() const override { return Width.Pixels; }

    // These two record nothing.
    void SetWidth(const GeometryPair& width);
    void SetVisible(bool visible);
    void UpdateRulerScale();

    ObjectType GetType() const override;
    bool IsNameUnique(std::wstring_view name) const override;
    void Rename(const std::wstring& name) override;
    bool RecordOwnDeletion() override;
    void RemoveFromParent() override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;
    void ConvertLengths(const UnitChange& change) override;
    void Relayout(const CPropertyBase* property) override;

private:
    ObjectPathElement GetPathElement() const override;
    // Without the cells, even with children.
    void Exchange(EngineExchange& engine) override;
    void AfterLoad() override;
    void OnSelectStateChanged() override;
};
}
