// The report's children: adding, moving and removing them, and walking the tree.
#include "model/report/DSReport.h"

#include "model/bands/DSFloatSection.h"
#include "model/bands/DetailGridBase.h"
#include "model/bands/ReportBands.h"
#include "model/core/ChangeJournal.h"
#include "model/core/DesignSite.h"
#include "model/core/SelectionList.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "resources/strings/TypeNames.h"

namespace QVDesign
{
CDSReport::CDSReport(DesignSite& owner) : CDSObject(*this, *this, owner), m_owner(owner)
{
    UpdateUnitScale();
    // Made here and not on demand, because FloatSection() and the walks over the tree dereference
    // it without a test. The other bands start as null.
    m_floatSection = std::make_unique<CDSFloatSection>(*this);
}

// The children go first, while everything that they may ask the report for is still there.
CDSReport::~CDSReport()
{
    // Left to the compiler, the three lists would go after m_font and m_scale, since members are
    // destroyed in reverse order of declaration. The detail grid and the parameters outlive the
    // bands, whose controls link to them.
    m_floatSection.reset();
    ReportFooters.Clear();
    ReportHeaders.Clear();
    m_pageFooter.reset();
    m_pageHeader.reset();
    m_detailGrid.reset();
    Parameters.Clear();
}

ObjectType CDSReport::GetType() const
{
    return {ClassId::Report, L"Report", IDS_TYPE_REPORT};
}

CDSRecordset* CDSReport::DetailRecordset() const
{
    return m_detailGrid ? &m_detailGrid->Recordset() : nullptr;
}

bool CDSReport::IsEmpty() const
{
    // The float section always exists, so it counts only through the controls in its cell. The
    // report's own settings and the image list do not count.
    return BandsInOrder().empty() && Parameters.IsEmpty() && m_floatSection->Cell().Controls.IsEmpty();
}

bool CDSReport::AreLayoutCommandsEnabled() const
{
    return !m_owner.Settings().OnlyLayout && (!BandsInOrder().empty() || m_owner.Settings().ViewFloatSection);
}

CDSDetailGridBase& CDSReport::CreateDetailGrid()
{
    // The new grid is built while the old one is still in place; the assignment then destroys the
    // old one. If the windows cannot be shown again, the report is left without a grid.
    ChangeBandList(*this, [&] { m_detailGrid = MakeDetailGrid(*this); }, [&] { m_detailGrid.reset(); });
    return *m_detailGrid;
}

CDSDetailGridBase& CDSReport::ReplaceDetailGrid()
{
    // Built before anything is touched: if this throws, the old grid, its links and the selection
    // are as they were.
    auto grid = MakeDetailGrid(*this);
    if (m_detailGrid)
    {
        // The selection may hold objects inside the old grid, so it moves to the report before
        // they leave the tree.
        Selection().SelectReport();
        // A std::function, captured by reference, lets the lambda call itself for the children at
        // every depth.
        const std::function<void(CDSObject&)> release = [&release](CDSObject& object) {
            if (auto* const attacher = dynamic_cast<CObjectAttacher*>(&object))
                attacher->ReleaseReferrers();
            object.ForEachChild(release);
        };
        release(*m_detailGrid);
    }
    // Goes through the journal and not by plain assignment, so that an undo step can hold on to
    // the old grid.
    ChangeJournal::Store(m_detailGrid, std::move(grid));
    return *m_detailGrid;
}

CDSPageHeader& CDSReport::CreatePageHeader()
{
    ChangeBandList(
        *this, [&] { m_pageHeader = std::make_unique<CDSPageHeader>(*this); }, [&] { m_pageHeader.reset(); });
    return *m_pageHeader;
}

CDSPageFooter& CDSReport::CreatePageFooter()
{
    ChangeBandList(
        *this, [&] { m_pageFooter = std::make_unique<CDSPageFooter>(*this); }, [&] { m_pageFooter.reset(); });
    return *m_pageFooter;
}

CDSReportHeader& CDSReport::AddReportHeader()
{
    const std::wstring name = MakeUniqueSectionName(QVSectionType::ReportHeader);
    auto band = std::make_unique<CDSReportHeader>(*this);
    band->AssignName(name);
    // The lambda moves the band into the list, which leaves the local pointer empty. The new band
    // is therefore found again as the last in the list, both for taking it back and for the
    // result.
    ChangeBandList(
        *this, [&] { ReportHeaders.Add(std::move(band)); },
        [&] { ReportHeaders.Remove(ReportHeaders[ReportHeaders.Count() - 1]); });
    return ReportHeaders[ReportHeaders.Count() - 1];
}

CDSReportFooter& CDSReport::AddReportFooter()
{
    const std::wstring name = MakeUniqueSectionName(QVSectionType::ReportFooter);
    auto band = std::make_unique<CDSReportFooter>(*this);
    band->AssignName(name);
    ChangeBandList(
        *this, [&] { ReportFooters.Add(std::move(band)); },
        [&] { ReportFooters.Remove(ReportFooters[ReportFooters.Count() - 1]); });
    return ReportFooters[ReportFooters.Count() - 1];
}

CDSParameter& CDSReport::AddParameter()
{
    // Parameters have no band windows, so this needs no ChangeBandList, only a notice to the
    // observers of the parameters node.
    auto added = std::make_unique<CDSParameter>(*this);
    added->AssignName(MakeUniqueParameterName());
    CDSParameter& parameter = Parameters.Add(std::move(added));
    // A parameter that the views could not be told of is taken out again.
    const ScopeFail untold([&] { Parameters.Remove(parameter); });
    Design().NotifyObservers(kEventObjectListChanged, &ParametersNode);
    return parameter;
}

void CDSReport::MoveReportHeader(const CDSReportHeader& header, int index)
{
    // Nothing is passed to take the move back: the new order stands even when showing the bands
    // again fails.
    ChangeBandList(*this, [&] { ReportHeaders.Move(header, index); });
}

void CDSReport::MoveReportFooter(const CDSReportFooter& footer, int index)
{
    ChangeBandList(*this, [&] { ReportFooters.Move(footer, index); });
}

void CDSReport::MoveParameter(const CDSParameter& parameter, int index)
{
    Parameters.Move(parameter, index);
    Design().NotifyObservers(kEventObjectListChanged, &ParametersNode);
}

void CDSReport::DeleteDetailGrid()
{
    // A deletion has no way back either, as the grid is already destroyed when the windows are
    // rebuilt.
    ChangeBandList(*this, [&] { m_detailGrid.reset(); });
}

void CDSReport::DeletePageHeader()
{
    ChangeBandList(*this, [&] { m_pageHeader.reset(); });
}

void CDSReport::DeletePageFooter()
{
    ChangeBandList(*this, [&] { m_pageFooter.reset(); });
}

void CDSReport::DeleteReportHeader(const CDSReportHeader& header)
{
    ChangeBandList(*this, [&] { ReportHeaders.Remove(header); });
}

void CDSReport::DeleteReportFooter(const CDSReportFooter& footer)
{
    ChangeBandList(*this, [&] { ReportFooters.Remove(footer); });
}

void CDSReport::DeleteParameter(const CDSParameter& parameter)
{
    // The reference must not be used after this line. Bands are repainted as well, since their
    // controls may have been linked to the parameter.
    Parameters.Remove(parameter);
    Invalidate();
    Design().NotifyObservers(kEventObjectListChanged, &ParametersNode);
}

void CDSReport::ClearBandWindows()
{
    // Comes before the windows go and before any band is destroyed, so that the selection does not
    // keep pointing at an object in a band.
    Selection().SelectReport();
    m_owner.Display().OnBandsChanging();
}

void CDSReport::RebuildBandWindows()
{
    // The order matters: the windows are there first, then they are laid out, and only then do
    // observers hear of it and look at the result.
    m_owner.Display().OnBandsChanged();
    m_owner.UpdateLayout();
    Design().NotifyObservers(kEventReportReloaded);
}

CDSObject* CDSReport::ResolveObjectPath(const ObjectPath& path)
{
    // The first step stands for the report itself and is not examined, so a path of one step gives
    // the report and an empty path gives null. The loop stops at the first step that finds
    // nothing.
    CDSObject* object = path.empty() ? nullptr : this;
    for (size_t step = 1; object && step < path.size(); ++step)
        object = object->FindChild(path[step]);
    return object;
}

CDSObject* CDSReport::CreateObjectAtPath(const ObjectPath& path)
{
    // All steps but the last lead to the parent. For report, parameter 2 the parent is this
    // report, whose CreateChild adds a parameter and moves it to index 2. A path of the report
    // alone leaves an empty parent path and gives null.
    CDSObject* const parent = path.empty() ? nullptr : ResolveObjectPath({path.begin(), path.end() - 1});
    return parent ? parent->CreateChild(path.back()) : nullptr;
}

CDSObject* CDSReport::FindChild(const ObjectPathElement& step)
{
    // The index matters only for the three lists; the other kinds have one object at most, and
    // null is returned for a band the report lacks.
    switch (step.Kind)
    {
    case ObjectPathKind::Parameter: return Parameters.At(step.Index);
    case ObjectPathKind::ImageList: return &ImageList;
    case ObjectPathKind::PageHeader: return PageHeader();
    case ObjectPathKind::PageFooter: return PageFooter();
    case ObjectPathKind::ReportHeader: return ReportHeaders.At(step.Index);
    case ObjectPathKind::ReportFooter: return ReportFooters.At(step.Index);
    case ObjectPathKind::FloatCell: return &m_floatSection->Cell();
    case ObjectPathKind::DetailGrid: return DetailGrid();
    default: return nullptr;
    }
}

CDSObject* CDSReport::CreateChild(const ObjectPathElement& step)
{
    // The Add methods append, so the new child is moved from the end to the index that the path
    // asks for.
    const auto placed = [&](CDSObject& child) {
        child.MoveToIndex(static_cast<int>(step.Index));
        return &child;
    };
    switch (step.Kind)
    {
    case ObjectPathKind::Parameter: return placed(AddParameter());
    case ObjectPathKind::PageHeader: return &CreatePageHeader();
    case ObjectPathKind::PageFooter: return &CreatePageFooter();
    case ObjectPathKind::ReportHeader: return placed(AddReportHeader());
    case ObjectPathKind::ReportFooter: return placed(AddReportFooter());
    case ObjectPathKind::DetailGrid: return &CreateDetailGrid();
    // The image list and the float cell end here: the report already has them, so they are never
    // created by path.
    default: return nullptr;
    }
}

CDSObject* CDSReport::GetChild(const ObjectPathElement& step)
{
    // Answers for the three lists only; kinds with a single object give null.
    switch (step.Kind)
    {
    case ObjectPathKind::Parameter: return Parameters.AtOrLast(step.Index);
    case ObjectPathKind::ReportHeader: return ReportHeaders.AtOrLast(step.Index);
    case ObjectPathKind::ReportFooter: return ReportFooters.AtOrLast(step.Index);
    default: return nullptr;
    }
}

ObjectList CDSReport::BandsInOrder() const
{
    // Missing parts go in as null and are erased together at the end. With just a grid and one
    // report footer, the result is the grid, then the footer.
    ObjectList bands{PageHeader()};
    bands.insert(bands.end(), ReportHeaders.begin(), ReportHeaders.end());
    bands.push_back(DetailGrid());
    bands.insert(bands.end(), ReportFooters.begin(), ReportFooters.end());
    bands.push_back(PageFooter());
    std::erase(bands, nullptr);
    return bands;
}

void CDSReport::ForEachChild(const ObjectVisitor& visit)
{
    // Visits direct children only, including the float section itself, the parameters and the
    // image list. Going deeper is left to the visitor, as in ReplaceDetailGrid.
    for (CDSObject* band : BandsInOrder())
        visit(*band);
    visit(*m_floatSection);
    for (CDSObject* parameter : Parameters)
        visit(*parameter);
    visit(ImageList);
}

void CDSReport::ForEachObject(const ObjectVisitor& visit)
{
    // Unlike BandsInOrder, this does not follow the page from the top: the detail grid comes
    // first. The walk goes through the whole depth, starts with the report, and leaves out the
    // parameters and the image list.
    ObjectList bands{DetailGrid(), PageHeader(), PageFooter()};
    bands.insert(bands.end(), ReportHeaders.begin(), ReportHeaders.end());
    bands.insert(bands.end(), ReportFooters.begin(), ReportFooters.end());
    std::erase(bands, nullptr);

    visit(*this);
    for (CDSObject* band : bands)
        band->ForEachObject(visit);
    m_floatSection->Cell().ForEachObject(visit);
}

void CDSReport::AddChildrenToExplorer(ObjectList& children)
{
    std::ranges::copy(BandsInOrder(), std::back_inserter(children));
    children.push_back(&FloatControlsNode);
    children.push_back(&ParametersNode);
}

void CDSReport::AddChildrenToInspectorList(ObjectList& list)
{
    for (CDSObject* band : BandsInOrder())
        band->AddToInspectorList(list);
    // The inspector list is flat: the two nodes are asked for their children, whereas the explorer
    // gets the nodes themselves.
    FloatControlsNode.AddChildrenToInspectorList(list);
    ParametersNode.AddChildrenToInspectorList(list);
}

void CDSReport::Select(bool)
{
    Selection().SelectReport();
}

void CDSReport::SetFont(IFont* font)
{
    ChangeJournal::Store(m_font, ComPtr<IFont>(font));
    Invalidate();
}

void CDSReport::Invalidate()
{
    m_owner.Display().InvalidateAll();
}

void CDSReport::RecalcLayout()
{
    m_owner.UpdateLayout();
}

void CDSReport::Relayout(const CPropertyBase*)
{
    // Repaints and reports the change without placing the bands again; that is what RecalcLayout
    // does.
    Invalidate();
    Design().NotifyObservers(kEventGeometryChanged);
}

std::wstring CDSReport::GetInheritedConnectionString() const
{
    // An empty string means not set, so the search goes on outwards. A grid whose recordset has no
    // string of its own is passed over in the same way as a missing grid.
    if (!ConnectionString.empty())
        return ConnectionString;
    if (const CDSRecordset* const recordset = DetailRecordset(); recordset && !recordset->ConnectionString.empty())
        return recordset->ConnectionString;
    return m_owner.GetOuterConnectionString();
}
}
