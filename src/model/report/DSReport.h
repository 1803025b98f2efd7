// The root of the design tree: the report's own settings, its bands and parameters, and the questions that need the
// whole tree.
#pragma once

#include <memory>

#include "engine/contract/EnginePicture.h"
#include "model/core/DSObject.h"
#include "model/core/OwnedList.h"
#include "model/core/TreeRoot.h"
#include "model/report/DSImageList.h"
#include "model/report/PageSettings.h"
#include "model/report/RootNodes.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
class CDSDetailGridBase;
class CDSFloatSection;
class CDSPageFooter;
class CDSPageHeader;
class CDSParameter;
class CDSRecordset;
class CDSReportFooter;
class CDSReportHeader;

// The values of a report that have a default other than zero or empty.
namespace ReportDefaults
{
inline constexpr int GridDotsPerUnit = 5;
inline constexpr int PageDivideCount = 1;
inline constexpr int ShowMoneyDigit = 12;
inline constexpr COLORREF BackColor = 0xFFFFFF;
inline constexpr COLORREF ShowMoneyLineColor = 0x808000;
inline constexpr COLORREF ShowMoneySepLineColor = 0x800080;
}

class CDSReport final : public CDSObject, public TreeRoot
{
public:
    static constexpr int kMaxGridDotsPerUnit = 50;

    explicit CDSReport(DesignSite& owner);
    ~CDSReport() override;

    QVUnit Unit = QVUnit::Centimeter;
    bool AlignToGrid = true;
    bool ShowGrid = true;
    int GridColsPerUnit = ReportDefaults::GridDotsPerUnit;
    int GridRowsPerUnit = ReportDefaults::GridDotsPerUnit;

    std::wstring Title;
    std::wstring Author;
    std::wstring Description;
    int CodePage = 0;
    QVStorageFormat StorageFormat = QVStorageFormat::Text;
    QVTextEncode TextEncode = QVTextEncode::Utf8;
    QVDocType DocType = QVDocType::Json;

    COLORREF BackColor = ReportDefaults::BackColor;
    EnginePicture BackImage;
    std::wstring BackImageFile;
    bool BackImagePreview = false;
    bool BackImagePrint = false;
    EnginePicture Watermark;
    QVPictureAlignment WatermarkAlignment = QVPictureAlignment::Center;
    QVSizeMode WatermarkSizeMode = QVSizeMode::Clip;

    PageSettings Page;
    int PageDivideCount = ReportDefaults::PageDivideCount;
    double PageDivideSpacing = 0;
    bool PageDivideLine = false;
    bool PrintAsDesignPaper = true;
    bool MonoPrint = false;
    bool MirrorMargins = false;
    int SharePrintSetupOptions = 0;
    bool ContinuePrint = false;

    int ShowMoneyDigit = ReportDefaults::ShowMoneyDigit;
    double ShowMoneyWidth = 0;
    COLORREF ShowMoneyLineColor = ReportDefaults::ShowMoneyLineColor;
    COLORREF ShowMoneySepLineColor = ReportDefaults::ShowMoneySepLineColor;

    std::wstring InitializeScript;
    std::wstring ProcessBeginScript;
    std::wstring ProcessEndScript;
    std::wstring PageStartScript;
    std::wstring PageEndScript;
    std::wstring BeforeSortScript;
    std::wstring ExportBeginScript;
    std::wstring ExportEndScript;
    std::wstring PrintBeginScript;
    std::wstring PrintEndScript;
    std::wstring PrintPageScript;
    std::wstring ShowPreviewWndScript;

    std::wstring ConnectionString;
    std::wstring QuerySQL;
    bool SkipQuery = false;
    std::wstring XmlTableName;

    CDSImageList ImageList{*this};
    OwnedList<CDSParameter> Parameters;
    OwnedList<CDSReportHeader> ReportHeaders;
    OwnedList<CDSReportFooter> ReportFooters;
    CDSParameterRootNodeWrap ParametersNode{*this};
    CDSFloatControlsRootNodeWrap FloatControlsNode{*this};

    DesignSite& Owner() const { return m_owner; }
    // These four are null when the report has none.
    CDSPageHeader* PageHeader() const { return m_pageHeader.get(); }
    CDSPageFooter* PageFooter() const { return m_pageFooter.get(); }
    CDSDetailGridBase* DetailGrid() const { return m_detailGrid.get(); }
    CDSRecordset* DetailRecordset() const;
    CDSFloatSection& FloatSection() const { return *m_floatSection; }
    bool IsEmpty() const;
    bool AreLayoutCommandsEnabled() const;

    // None of these records undo. The Create forms replace what is there; the Add forms give a unique name.
    CDSDetailGridBase& CreateDetailGrid();
    CDSPageHeader& CreatePageHeader();
    CDSPageFooter& CreatePageFooter();
    CDSReportHeader& AddReportHeader();
    CDSReportFooter& AddReportFooter();
    CDSParameter& AddParameter();
    // Puts an empty grid in the place of the current one and leaves the band windows to the caller. Inside an undo
    // step the old grid stays until the step ends, without the links that led to it, so that a step that fails can
    // put it back whole.
    CDSDetailGridBase& ReplaceDetailGrid();
    void MoveReportHeader(const CDSReportHeader& header, int index);
    void MoveReportFooter(const CDSReportFooter& footer, int index);
    void MoveParameter(const CDSParameter& parameter, int index);
    // For the children's RemoveFromParent.
    void DeleteDetailGrid();
    void DeletePageHeader();
    void DeletePageFooter();
    void DeleteReportHeader(const CDSReportHeader& header);
    void DeleteReportFooter(const CDSReportFooter& footer);
    void DeleteParameter(const CDSParameter& parameter);

    // Every change to the list of bands stands between these two; see ChangeBandList.
    void ClearBandWindows();
    void RebuildBandWindows();

    // Null when a step leads nowhere.
    CDSObject* ResolveObjectPath(const ObjectPath& path);
    // Makes a new object in the place of the path's last step.
    CDSObject* CreateObjectAtPath(const ObjectPath& path);

    // Names are compared ignoring case. Parameters and columns have name spaces of their own.
    CDSParameter* FindParameterByName(std::wstring_view name) const;
    bool IsObjectNameUnique(std::wstring_view name) override;
    bool IsParameterNameUnique(std::wstring_view name) const;
    bool IsColumnNameUnique(std::wstring_view name) const;
    std::wstring MakeUniqueControlName(QVControlType type);
    std::wstring MakeUniqueSectionName(QVSectionType type);
    std::wstring MakeUniqueGroupName();
    std::wstring MakeUniqueParameterName() const;
    std::wstring MakeUniqueColumnName() const;

    const UnitScale& PixelsPerUnit() const override { return m_scale; }
    int RulerSubdivisions() const { return Unit == QVUnit::Inch ? 10 : 5; }
    // Converts every length in the tree, so that all physical sizes stay.
    void SetUnit(QVUnit unit);
    // The width of the bands in pixels; negative until the report has been laid out.
    int DesignWidth() const { return m_designWidth; }
    bool IsWidenedByDetailGrid() const { return m_widenedByDetailGrid; }
    void UpdateDesignWidth();
    // The length in pixels of one of the parts into which a page is divided.
    int DividedPageLength() const { return Page.PageLength().Pixels / PageDivideCount; }

    int GridDotsPerUnit(Axis axis) const { return axis == Axis::X ? GridColsPerUnit : GridRowsPerUnit; }
    bool IsDesignGridVisible() const;
    // One step of the design grid in pixels; 1 while AlignToGrid is off.
    double GetGridSpacing(Axis axis) const;
    int NearestGridLine(int position, Axis axis) const;
    // The nearest grid line, unless AlignToGrid is off or Shift is down.
    int SnapToGrid(int position, Axis axis) const;
    RECT SnapMovedRect(const RECT& rect) const;
    // Snaps the edges that have moved, and only while one object is selected.
    RECT SnapResizedRect(const RECT& rect, const RECT& previous) const;

    // BackImage, or else the picture at BackImageFile; null without either.
    const EnginePicture& BackgroundPicture() const { return BackImage ? BackImage : m_filePicture; }
    void RefreshBackgroundPicture();

    // The report's own, else its detail grid's, else that of a report around it.
    std::wstring GetInheritedConnectionString() const;
    void GenerateParametersFromQuery();
    void EditQuerySettings();
    void EditParametersCollection();

    ObjectType GetType() const override;
    CDSObject* FindChild(const ObjectPathElement& step) override;
    CDSObject* CreateChild(const ObjectPathElement& step) override;
    CDSObject* GetChild(const ObjectPathElement& step) override;
    void ForEachChild(const ObjectVisitor& visit) override;
    void ForEachObject(const ObjectVisitor& visit) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
    CDSObject* GetDeleteTarget() override { return nullptr; }
    void Select(bool extend = false) override;
    bool HasFont() const override { return true; }
    IFont* GetFont() const override { return m_font.Get(); }
    void SetFont(IFont* font) override;
    EngineObject GetEngineObject() const override;
    void LoadFromEngine(const EngineObject& engine, bool withChildren) override;
    void SaveToEngine(const EngineObject& engine, bool withChildren) override;
    void ConvertLengths(const UnitChange& change) override;
    // Repaints every band.
    void Invalidate() override;
    // Places the bands again.
    void RecalcLayout() override;
    void Relayout(const CPropertyBase* property) override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::Report}; }
    void Exchange(EngineExchange& engine) override;
    void LoadChildren(const EngineReport& engine);
    void SaveChildren(const EngineReport& engine);
    void NameUnnamedControls();
    void UpdateUnitScale();
    // The bands and the detail grid, from the top of the page down.
    ObjectList BandsInOrder() const;

    DesignSite& m_owner;
    ComPtr<IFont> m_font;
    UnitScale m_scale;
    int m_designWidth = -1;
    bool m_widenedByDetailGrid = false;
    EnginePicture m_filePicture;
    std::unique_ptr<CDSDetailGridBase> m_detailGrid;
    std::unique_ptr<CDSPageHeader> m_pageHeader;
    std::unique_ptr<CDSPageFooter> m_pageFooter;
    std::unique_ptr<CDSFloatSection> m_floatSection;
};

// Runs a change to the list of bands, or to the groups of the detail grid, while the bands have no windows. When the
// bands cannot be shown again, `takeBack` undoes the change, so that a failed addition leaves no band behind.
inline void ChangeBandList(CDSReport& report, const std::function<void()>& change,
                           const std::function<void()>& takeBack = nullptr)
{
    report.ClearBandWindows();
    change();
    const ScopeFail undo([&] {
        if (takeBack)
        {
            takeBack();
            report.RebuildBandWindows();
        }
    });
    report.RebuildBandWindows();
}
}
