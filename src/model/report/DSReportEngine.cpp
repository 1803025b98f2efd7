// Building the tree from an engine report, and writing it back.
#include "model/report/DSReport.h"

#include "model/bands/DSFloatSection.h"
#include "model/bands/DetailGridBase.h"
#include "model/bands/ReportBands.h"
#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/data/DSParameter.h"

namespace QVDesign
{
namespace
{
// An object is in its place before it loads, so that what it looks up or names sees it.
template <typename T>
void LoadList(CDSReport& report, OwnedList<T>& list, const EngineCollection& items)
{
    // A reload replaces the list, so objects from an earlier load go first.
    list.Clear();
    for (const EngineObject& item : items)
        list.Add(std::make_unique<T>(report)).AttachEngineObject(item, true);
}

// The unnamed second parameter is never read. Its type alone picks the overload, so that
// LoadOptional can be written once for the page bands and the grid.
template <typename T>
std::unique_ptr<T> MakeNew(CDSReport& report, const std::unique_ptr<T>&)
{
    return std::make_unique<T>(report);
}

// The grid is held by its base class and has to come from MakeDetailGrid. This overload is not a
// template, so it is preferred over the one above for the grid's pointer.
std::unique_ptr<CDSDetailGridBase> MakeNew(CDSReport& report, const std::unique_ptr<CDSDetailGridBase>&)
{
    return MakeDetailGrid(report);
}

template <typename T>
void LoadOptional(CDSReport& report, std::unique_ptr<T>& object, const EngineObject& engine)
{
    // An engine report without this part gives null, which also drops an object left from an
    // earlier load. Otherwise the new object is stored before it loads, as in LoadList.
    object = engine ? MakeNew(report, object) : nullptr;
    if (object)
        object->AttachEngineObject(engine, true);
}

void SaveList(const auto& list, const EngineCollection& items)
{
    // Each object writes into an engine item added just for it, so the engine's items follow the
    // order of the list.
    for (CDSObject* object : list)
        object->SaveToEngine(items.Add(), true);
}
}

EngineObject CDSReport::GetEngineObject() const
{
    return Scratch(ObjectKind::Report);
}

void CDSReport::Exchange(EngineExchange& engine)
{
    CDSObject::Exchange(engine);
    engine.Value(L"Unit", Unit);
    // The scale depends on the unit just exchanged. Without this call PixelsPerUnit would go on
    // answering for the previous unit.
    UpdateUnitScale();
    engine.Font(L"Font", m_font, nullptr);
    engine.Value(L"BackColor", BackColor);
    engine.Value(L"AlignToGrid", AlignToGrid);
    engine.Value(L"GridColsPerUnit", GridColsPerUnit);
    engine.Value(L"GridRowsPerUnit", GridRowsPerUnit);
    engine.Value(L"ShowGrid", ShowGrid);
    engine.Value(L"Title", Title);
    engine.Value(L"Author", Author);
    engine.Value(L"Description", Description);
    engine.Value(L"PageDivideCount", PageDivideCount);
    engine.Value(L"PageDivideSpacing", PageDivideSpacing);
    engine.Value(L"PageDivideLine", PageDivideLine);
    engine.Value(L"PrintAsDesignPaper", PrintAsDesignPaper);
    engine.Value(L"MonoPrint", MonoPrint);
    engine.Value(L"MirrorMargins", MirrorMargins);
    engine.Value(L"SharePrintSetupOptions", SharePrintSetupOptions);
    engine.Value(L"ContinuePrint", ContinuePrint);
    engine.Value(L"CodePage", CodePage);
    engine.Value(L"StorageFormat", StorageFormat);
    engine.Value(L"TextEncode", TextEncode);
    engine.Value(L"DocType", DocType);
    engine.Value(L"BackImage", BackImage);
    engine.Value(L"BackImageFile", BackImageFile);
    engine.Value(L"BackImagePreview", BackImagePreview);
    engine.Value(L"BackImagePrint", BackImagePrint);
    engine.Value(L"Watermark", Watermark);
    engine.Value(L"WatermarkAlignment", WatermarkAlignment);
    engine.Value(L"WatermarkSizeMode", WatermarkSizeMode);
    engine.Value(L"ShowMoneyDigit", ShowMoneyDigit);
    engine.Value(L"ShowMoneyWidth", ShowMoneyWidth);
    engine.Value(L"ShowMoneyLineColor", ShowMoneyLineColor);
    engine.Value(L"ShowMoneySepLineColor", ShowMoneySepLineColor);
    engine.Value(L"InitializeScript", InitializeScript);
    engine.Value(L"ProcessBeginScript", ProcessBeginScript);
    engine.Value(L"ProcessEndScript", ProcessEndScript);
    engine.Value(L"PageStartScript", PageStartScript);
    engine.Value(L"PageEndScript", PageEndScript);
    engine.Value(L"BeforeSortScript", BeforeSortScript);
    engine.Value(L"ExportBeginScript", ExportBeginScript);
    engine.Value(L"ExportEndScript", ExportEndScript);
    engine.Value(L"PrintBeginScript", PrintBeginScript);
    engine.Value(L"PrintEndScript", PrintEndScript);
    engine.Value(L"PrintPageScript", PrintPageScript);
    engine.Value(L"ShowPreviewWndScript", ShowPreviewWndScript);
    engine.Value(L"ConnectionString", ConnectionString);
    engine.Value(L"QuerySQL", QuerySQL);
    engine.Value(L"SkipQuery", SkipQuery);
    engine.Value(L"XmlTableName", XmlTableName);
    // The page settings are kept in a child object of the engine report, not among its own values.
    Page.Exchange(engine.Child(L"Printer"));
}

void CDSReport::LoadFromEngine(const EngineObject& engine, bool withChildren)
{
    CDSObject::LoadFromEngine(engine, withChildren);

    // These three are divisors, and a template can hold anything.
    const auto keepPositive = [](int& value, int fallback) { value = value > 0 ? value : fallback; };
    // Zero and negative values fall back to the default: a PageDivideCount of 0 becomes 1 and a
    // GridColsPerUnit of -3 becomes 5, while 8 stays 8. DividedPageLength, for one, divides by the
    // first of them.
    keepPositive(PageDivideCount, ReportDefaults::PageDivideCount);
    keepPositive(GridColsPerUnit, ReportDefaults::GridDotsPerUnit);
    keepPositive(GridRowsPerUnit, ReportDefaults::GridDotsPerUnit);

    if (withChildren)
        LoadChildren(EngineReport(engine));
    // Needs BackImage and BackImageFile as just loaded, and runs whether or not the children were
    // read.
    RefreshBackgroundPicture();
}

// Parameters and the detail grid come first, because the controls of the bands link to them.
void CDSReport::LoadChildren(const EngineReport& engine)
{
    // A new section discards the old floating controls. It exists from here on, so lookups during
    // the load can reach it, but it is filled only after the parameters and the grid that its
    // controls may link to.
    m_floatSection = std::make_unique<CDSFloatSection>(*this);
    // The list has no engine object of its own and reads from the report's.
    ImageList.AttachEngineObject(engine, true);
    LoadList(*this, Parameters, engine.Parameters());
    LoadOptional(*this, m_detailGrid, engine.DetailGrid());
    LoadList(*this, ReportHeaders, engine.ReportHeaders());
    LoadList(*this, ReportFooters, engine.ReportFooters());
    LoadOptional(*this, m_pageHeader, engine.PageHeader());
    LoadOptional(*this, m_pageFooter, engine.PageFooter());
    m_floatSection->AttachEngineObject(engine, true);
    // Comes last, because a new name can be checked against the others only when every control is
    // in the tree.
    NameUnnamedControls();
}

void CDSReport::SaveToEngine(const EngineObject& engine, bool withChildren)
{
    const EngineReport report(engine);
    // The steps that follow add and insert without looking at what is there, so saving twice into
    // the same engine report would otherwise double the lists. The children are cleared even when
    // withChildren is false, and are then not written again.
    report.Clear();
    CDSObject::SaveToEngine(engine, withChildren);
    if (withChildren)
        SaveChildren(report);
}

void CDSReport::SaveChildren(const EngineReport& engine)
{
    ImageList.SaveToEngine(engine, true);
    SaveList(Parameters, engine.Parameters());
    // An engine band is inserted only for a band that exists, because LoadOptional would turn an
    // empty one into a real band at the next load.
    if (m_pageHeader)
        m_pageHeader->SaveToEngine(engine.InsertPageHeader(), true);
    if (m_pageFooter)
        m_pageFooter->SaveToEngine(engine.InsertPageFooter(), true);
    SaveList(ReportHeaders, engine.ReportHeaders());
    SaveList(ReportFooters, engine.ReportFooters());
    if (m_detailGrid)
        m_detailGrid->SaveToEngine(engine.InsertDetailGrid(), true);
    // The floating controls are written to the report object itself, which is also where
    // LoadChildren reads them.
    m_floatSection->SaveToEngine(engine, true);
    // Called once, after all children have been written.
    engine.Finish();
}

void CDSReport::RefreshBackgroundPicture()
{
    // Dropped first, so that the picture of a former file does not linger when the name is now
    // empty or the loading throws.
    m_filePicture = {};
    // BackImage has precedence in BackgroundPicture, so the file is not even loaded while there is
    // one. If BackImage is removed later, this must run again for the file to show.
    if (!BackImage && !BackImageFile.empty())
        m_filePicture = m_owner.LoadPicture(BackImageFile);
    Invalidate();
}
}
