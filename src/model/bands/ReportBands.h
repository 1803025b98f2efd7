// The headers and footers of the report and of its pages.
#pragma once

#include "model/bands/DSSectionBase.h"

namespace QVDesign
{
// Declares a small class tree in which the shared base gives each band one cell, a middle class
// adds the settings common to report headers and footers, and four final classes supply type,
// selection, deletion and path. Page bands are addressed by kind alone, report bands by kind and
// index.
class CDSSection : public CDSSectionBase
{
public:
    std::wstring GetDisplayName() const override;
    // The call goes straight to the cell, and the band does not list the cell itself, which to the
    // user is the band.
    void AddChildrenToExplorer(ObjectList& children) override { Cell().AddChildrenToExplorer(children); }
    void AddChildrenToInspectorList(ObjectList& list) override { Cell().AddChildrenToInspectorList(list); }

protected:
    // `controlKind` is handed to the cell, where it sets the path step of the controls and also
    // decides whether a sub-report is accepted: the page header and page footer kinds refuse it.
    CDSSection(CDSReport& report, int imageIndex, ObjectPathKind controlKind);

    void Exchange(EngineExchange& engine) override;
};

class CDSPageHeader final : public CDSSection
{
public:
    explicit CDSPageHeader(CDSReport& report);

    ObjectType GetType() const override;
    bool ResizesFromTop() const override;
    void Select(bool extend = false) override;
    void RemoveFromParent() override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::PageHeader}; }
};

class CDSPageFooter final : public CDSSection
{
public:
    explicit CDSPageFooter(CDSReport& report);

    ObjectType GetType() const override;
    void Select(bool extend = false) override;
    void RemoveFromParent() override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::PageFooter}; }
};

// The constructor is inherited and stays protected, so only a derived band can be created.
class CDSReportSection : public CDSSection
{
public:
    QVNewPage NewPage = QVNewPage::None;
    bool RepeatOnPage = false;
    bool CenterWithDetailGrid = true;

protected:
    using CDSSection::CDSSection;

    // An override has to call this one, or the height, the cell and the fields above are neither
    // loaded nor saved.
    void Exchange(EngineExchange& engine) override;
};

class CDSReportHeader final : public CDSReportSection
{
public:
    explicit CDSReportHeader(CDSReport& report);

    ObjectType GetType() const override;
    void Select(bool extend = false) override;
    void MoveToIndex(int index) override;
    void RemoveFromParent() override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override;
};

class CDSReportFooter final : public CDSReportSection
{
public:
    explicit CDSReportFooter(CDSReport& report);

    // Both flags belong to footers alone and pass through the Exchange below; a field added here
    // needs its line there too.
    bool PrintAtBottom = false;
    bool AppendBlankRowExclude = false;

    ObjectType GetType() const override;
    bool ResizesFromTop() const override;
    void Select(bool extend = false) override;
    void MoveToIndex(int index) override;
    void RemoveFromParent() override;
    EngineObject GetEngineObject() const override;

private:
    ObjectPathElement GetPathElement() const override;
    void Exchange(EngineExchange& engine) override;
};
}
