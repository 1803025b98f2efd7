// A level of grouping: it frames each run of records that share some fields' values with a header and a footer.
#pragma once

#include "grids/groups/DSGroupSection.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSSummaryBox;

class CDSGroup final : public CDSObject, public CObjectAttachee
{
public:
    explicit CDSGroup(CDSDetailGrid& grid);
    ~CDSGroup() override;

    bool SortAsc = false;
    bool PageGroup = false; // Each printed page is one group.
    int LimitsPerPage = 0;
    std::wstring GroupBeginScript;
    std::wstring GroupEndScript;
    FieldListLink ByFields{*this, true};
    ObjectLink<CDSSummaryBox> SortSummaryBox{*this};

    CDSDetailGrid& Grid() const;
    CDSGroupHeader& Header() const { return *m_header; }
    CDSGroupFooter& Footer() const { return *m_footer; }

    // Those of the header, then those of the footer.
    std::vector<CDSSummaryBox*> SummaryBoxes() const;
    // Throws unless the name is empty or that of one of these boxes. Records nothing.
    void SetSortSummaryBox(const std::wstring& name);

    ObjectType GetType() const override;
    void Rename(const std::wstring& name) override;
    CDSObject* FindChild(const ObjectPathElement& step) override;
    void ForEachChild(const ObjectVisitor& visit) override;
    void ForEachObject(const ObjectVisitor& visit) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
    void RemoveFromParent() override;
    void MoveToIndex(int index) override;
    void Select(bool extend = false) override;
    EngineObject GetEngineObject() const override;
    void Invalidate() override { m_header->Invalidate(); }

private:
    ObjectPathElement GetPathElement() const override;
    void Exchange(EngineExchange& engine) override;
    void AfterLoad() override { OnNameAssigned(); }
    // The bands carry the group's name.
    void OnNameAssigned() override;

    std::unique_ptr<CDSGroupHeader> m_header;
    std::unique_ptr<CDSGroupFooter> m_footer;
};
}
