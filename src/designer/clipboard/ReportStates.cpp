// Pasting the whole report, and its headers and footers.
#include "designer/clipboard/CopyCutPasteStates.h"
#include "designer/clipboard/PastedNames.h"
#include "model/bands/ReportBands.h"
#include "model/undo/ObjectEdits.h"
#include "model/undo/ObjectMementos.h"
#include "resources/strings/Messages.h"

namespace QVCopyCutPaste
{
bool CStateCCPReport::ConfirmPaste() const
{
    // The question depends on there being something to lose: an empty report is replaced without
    // one.
    return ConfirmOverwrite(!Report().IsEmpty(), IDS_ASK_REPLACE_REPORT);
}

void CStateCCPReport::RecordPasteUndo() const
{
    History().Push<CReportMemento>(Report());
}

void CStateCCPReport::BuildPastedObjects(const ScratchList& pasted) const
{
    // The scratch object becomes the report itself instead of being loaded into the present one,
    // so the undo step holds the whole report.
    Designer().AttachReport(EngineReport(pasted.front()));
}

void CStateCCPReportSectionBase::BuildPastedObjects(const ScratchList& pasted) const
{
    // Made before CreateBand, so that the new band's own name does not count as taken.
    PastedNames names(Report());
    CDSObject& band = CreateBand();
    BuildAdded(band, pasted.front());
    // The check follows BuildAdded, which can bring in the copied name. An empty name counts as
    // not free, so it leads to a new one too.
    if (!names.IsFree(band.Name))
        RenameBand(band);
    FinishPastedBand(band, names);
}

bool CStateCCPPageHeader::ConfirmPaste() const
{
    return ConfirmOverwrite(Report().PageHeader() != nullptr, IDS_ASK_REPLACE_PAGE_HEADER);
}

void CStateCCPPageHeader::RecordPasteUndo() const
{
    // The header to be replaced is deleted in this step, and BuildPastedObjects then only creates
    // and fills the new one. If the report has no page header, nothing happens here.
    if (CDSPageHeader* const header = Report().PageHeader())
        DeleteObject(*header);
}

CDSObject& CStateCCPPageHeader::CreateBand() const
{
    return Report().CreatePageHeader();
}

bool CStateCCPPageFooter::ConfirmPaste() const
{
    return ConfirmOverwrite(Report().PageFooter() != nullptr, IDS_ASK_REPLACE_PAGE_FOOTER);
}

void CStateCCPPageFooter::RecordPasteUndo() const
{
    // As with the page header, the old footer goes here and not in CreateBand.
    if (CDSPageFooter* const footer = Report().PageFooter())
        DeleteObject(*footer);
}

CDSObject& CStateCCPPageFooter::CreateBand() const
{
    return Report().CreatePageFooter();
}

CDSObject& CStateCCPReportHeader::CreateBand() const
{
    // Adds a header beside those already there, so this state needs no deletion, unlike the page
    // header.
    return Report().AddReportHeader();
}

void CStateCCPReportHeader::RenameBand(CDSObject& band) const
{
    // Reached when the copied name is empty or already used in the report. The new name is made
    // for the section type, not taken from the old name.
    band.Rename(Report().MakeUniqueSectionName(QVSectionType::ReportHeader));
}

CDSObject& CStateCCPReportFooter::CreateBand() const
{
    return Report().AddReportFooter();
}

void CStateCCPReportFooter::RenameBand(CDSObject& band) const
{
    band.Rename(Report().MakeUniqueSectionName(QVSectionType::ReportFooter));
}
}
