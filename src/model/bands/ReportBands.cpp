// How each of the four bands names, selects, addresses and saves itself.
#include "model/bands/ReportBands.h"

#include "model/bands/DSSectionCell.h"
#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/core/ExplorerImages.h"
#include "model/core/SelectionList.h"
#include "model/report/DSReport.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
// Builds the headers and footers of the report and its pages, each with a single cell that holds
// its controls. Selecting a band goes to the selection list, while moving and deleting go to the
// report, which keeps the lists of report headers and footers. Saving and loading run down the
// class chain: each Exchange calls the one of its base class first and then adds its own values.
CDSSection::CDSSection(CDSReport& report, int imageIndex, ObjectPathKind controlKind)
    : CDSSectionBase(report, imageIndex, false)
{
    constexpr int kInitialHeight = 50;
    // Font, path and exchange calls use Cell() without asking whether there is one, so the cell is
    // added at once and has to stay.
    Cells.Add(std::make_unique<CDSSectionCell>(*this, CellKind::Section, controlKind));
    // The height is set directly and not through SetHeight, which would journal the change and
    // start a layout while the band is still being built.
    Height.SetPixelsY(kInitialHeight, Scale());
}

std::wstring CDSSection::GetDisplayName() const
{
    // A band named A whose type is shown as B appears as "A:B", and without a name as "B".
    return Name.empty() ? GetTypeDisplayName() : Name + L':' + GetTypeDisplayName();
}

void CDSSection::Exchange(EngineExchange& engine)
{
    CDSSectionBase::Exchange(engine);
    // The cell has no engine object of its own, so its font, colour and controls travel with the
    // band.
    engine.Transfer(Cell());
}

void CDSReportSection::Exchange(EngineExchange& engine)
{
    CDSSection::Exchange(engine);
    // The name is passed here and not in CDSSection, whose Exchange the page bands use as it
    // stands.
    engine.Value(L"Name", Name);
    engine.Value(L"NewPage", NewPage);
    engine.Value(L"RepeatOnPage", RepeatOnPage);
    engine.Value(L"CenterWithDetailGrid", CenterWithDetailGrid);
}

CDSPageHeader::CDSPageHeader(CDSReport& report)
    : CDSSection(report, ExplorerImage::PageHeader, ObjectPathKind::PageHeaderControl)
{
}

ObjectType CDSPageHeader::GetType() const
{
    return {ClassId::PageHeader, L"PageHeader", IDS_TYPE_PAGE_HEADER};
}

bool CDSPageHeader::ResizesFromTop() const
{
    return Designer().IsPageDesign();
}

void CDSPageHeader::Select(bool)
{
    // Add gets false whatever the caller passes, so a wish to extend the selection has no effect.
    // The other bands do the same.
    Selection().Add(*this, false, qvdssPageHeader);
}

void CDSPageHeader::RemoveFromParent()
{
    // The report does the deleting, so nothing here may use the band after the call.
    Report().DeletePageHeader();
}

EngineObject CDSPageHeader::GetEngineObject() const
{
    return Scratch(ObjectKind::PageHeader);
}

CDSPageFooter::CDSPageFooter(CDSReport& report)
    : CDSSection(report, ExplorerImage::PageFooter, ObjectPathKind::PageFooterControl)
{
}

ObjectType CDSPageFooter::GetType() const
{
    return {ClassId::PageFooter, L"PageFooter", IDS_TYPE_PAGE_FOOTER};
}

void CDSPageFooter::Select(bool)
{
    Selection().Add(*this, false, qvdssPageFooter);
}

void CDSPageFooter::RemoveFromParent()
{
    Report().DeletePageFooter();
}

EngineObject CDSPageFooter::GetEngineObject() const
{
    return Scratch(ObjectKind::PageFooter);
}

CDSReportHeader::CDSReportHeader(CDSReport& report)
    : CDSReportSection(report, ExplorerImage::ReportHeader, ObjectPathKind::ReportHeaderControl)
{
}

ObjectType CDSReportHeader::GetType() const
{
    return {ClassId::ReportHeader, L"ReportHeader", IDS_TYPE_REPORT_HEADER};
}

void CDSReportHeader::Select(bool)
{
    Selection().Add(*this, false, qvdssReportHeader);
}

void CDSReportHeader::MoveToIndex(int index)
{
    Report().MoveReportHeader(*this, index);
}

void CDSReportHeader::RemoveFromParent()
{
    Report().DeleteReportHeader(*this);
}

EngineObject CDSReportHeader::GetEngineObject() const
{
    return Scratch(ObjectKind::ReportHeader);
}

ObjectPathElement CDSReportHeader::GetPathElement() const
{
    // The index is looked up at each call, because moving or deleting a header shifts the others:
    // the second header has index 1, and 0 once the first is gone. A path kept across such a
    // change may lead to another header.
    return {ObjectPathKind::ReportHeader, Report().ReportHeaders.IndexOf(*this)};
}

CDSReportFooter::CDSReportFooter(CDSReport& report)
    : CDSReportSection(report, ExplorerImage::ReportFooter, ObjectPathKind::ReportFooterControl)
{
}

ObjectType CDSReportFooter::GetType() const
{
    return {ClassId::ReportFooter, L"ReportFooter", IDS_TYPE_REPORT_FOOTER};
}

bool CDSReportFooter::ResizesFromTop() const
{
    return Designer().IsPageDesign();
}

void CDSReportFooter::Select(bool)
{
    Selection().Add(*this, false, qvdssReportFooter);
}

void CDSReportFooter::MoveToIndex(int index)
{
    Report().MoveReportFooter(*this, index);
}

void CDSReportFooter::RemoveFromParent()
{
    Report().DeleteReportFooter(*this);
}

EngineObject CDSReportFooter::GetEngineObject() const
{
    return Scratch(ObjectKind::ReportFooter);
}

ObjectPathElement CDSReportFooter::GetPathElement() const
{
    // Footers are counted in a list of their own, so a header and a footer can share an index and
    // differ only in the kind of step.
    return {ObjectPathKind::ReportFooter, Report().ReportFooters.IndexOf(*this)};
}

void CDSReportFooter::Exchange(EngineExchange& engine)
{
    // The base call also transfers the height, the cell and the settings shared with the report
    // headers.
    CDSReportSection::Exchange(engine);
    engine.Value(L"PrintAtBottom", PrintAtBottom);
    engine.Value(L"AppendBlankRowExclude", AppendBlankRowExclude);
}
}
