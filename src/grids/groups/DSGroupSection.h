// The header and the footer of a group. Each has one cell, which spans the columns.
#pragma once

#include "grids/detail/DSDetailChildSection.h"
#include "model/controls/ColumnLinks.h"

namespace QVDesign
{
class CDSGroup;

class CDSGroupSection : public CDSDetailChildSectionBase
{
public:
    QVNewPage NewPage = QVNewPage::None;
    QVNewPageColumn NewPageColumn = QVNewPageColumn::None;
    bool PrintGridBorder = true;
    bool HNewPageFixed = false;
    bool RepeatOnPage = false;

    CDSGroup& Group() const;

    int GetPageColumnWidth() const override;
    int GetGridContentWidth() const override;
    void UpdateCellRect(bool followSize) override;
    std::wstring GetDisplayName() const override { return GetTypeDisplayName(); }
    std::wstring GetNameOrTypeName() const override { return GetTypeName(); }
    void AddChildrenToExplorer(ObjectList& children) override { Cell().AddChildrenToExplorer(children); }
    void AddChildrenToInspectorList(ObjectList& list) override { Cell().AddChildrenToInspectorList(list); }

protected:
    CDSGroupSection(CDSGroup& group, int imageIndex);

    void Exchange(EngineExchange& engine) override;

private:
    bool SpansPageColumns() const;
    void DrawBandOverlay(CDrawDevice& device) const override;
};

class CDSGroupHeader final : public CDSGroupSection, public CObjectAttachee
{
public:
    explicit CDSGroupHeader(CDSGroup& group);

    QVGroupKeepTogether GroupKeepTogether = QVGroupKeepTogether::None;
    // The header stands in some columns beside its records, in place of a row of its own. The rest are for that case.
    bool OccupyColumn = false;
    ObjectListLink OccupiedColumns{*this};
    bool SameAsColumn = true; // It shows those columns' content cells, in place of its own controls.
    QVVAlign VAlign = QVVAlign::Top;
    bool IncludeFooter = false;

    // The header of a page group occupies no columns, whatever OccupyColumn says.
    bool OccupiesColumns() const;

    ObjectType GetType() const override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::GroupHeader}; }
    void Exchange(EngineExchange& engine) override;
};

class CDSGroupFooter final : public CDSGroupSection
{
public:
    explicit CDSGroupFooter(CDSGroup& group);

    bool PrintAtBottom = false;
    bool AppendBlankRowExclude = false;

    ObjectType GetType() const override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::GroupFooter}; }
    void Exchange(EngineExchange& engine) override;
};
}
