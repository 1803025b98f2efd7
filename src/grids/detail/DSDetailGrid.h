// The table of a report: its recordset, columns, titles and groups. On the layout it is a caption with the column
// ruler, followed by its bands.
#pragma once

#include "grids/detail/GridNodes.h"
#include "model/bands/DetailGridBase.h"
#include "model/core/ChangeJournal.h"
#include "model/core/ObjectLinks.h"
#include "model/core/OwnedList.h"
#include "model/report/UniqueNames.h"
#include "support/draw/PenRecord.h"

namespace QVDesign
{
class CDSColumn;
class CDSColumnContent;
class CDSColumnTitle;
class CDSColumnTitleCell;
class CDSCrossTab;
class CDSDetailChildSectionBase;
class CDSGroup;
class CDSRecordset;

// Every column has one cell in each of the two column bands. The title tree decides the order of the columns.
class CDSDetailGrid final : public CDSDetailGridBase
{
public:
    static constexpr int kMaxPageColumns = 50;

    explicit CDSDetailGrid(CDSReport& report);
    ~CDSDetailGrid() override;

    COLORREF BackColor;
    ComPtr<IFont> Font; // Null while the font is the report's.
    BorderRecord Border{.Styles = kBorderAll, .DefaultStyles = kBorderAll};
    bool ShowColLine = true;
    bool ShowRowLine = true;
    PenRecord ColLine;
    PenRecord RowLine;
    QVPrintType BorderPrintType = QVPrintType::Form;
    QVPrintType GridLinePrintType = QVPrintType::Form;
    int FixCols = 0;
    bool CenterView = false;
    bool IsCrossTab = false; // The cross-tab settings are listed, loaded and saved only while this is set.

    int PageColumnCount = 1;
    QVPageColumnDirection PageColumnDirection = QVPageColumnDirection::DownAcross;
    GeometryPair PageColumnSpacing;
    bool PageColumnGroupNA = false; // Group bands span all page columns.

    QVPrintAdaptMethod PrintAdaptMethod = QVPrintAdaptMethod::ShrinkToFit;
    bool PrintAdaptRepeat = true;
    bool PrintAdaptFitText = false;
    int PrintAdaptRFCStep = 1;
    bool PrintAdaptTryToOnePage = true;
    QVNewPage NewPage = QVNewPage::None;
    bool AppendBlankRow = false;
    bool AppendBlankRowAtLast = false;
    bool AppendBlankCol = false;
    double AppendBlankColWidth = 0; // 0 is as wide as the last column.
    bool GrowToBottom = false;

    OwnedList<CDSColumn> Columns;
    OwnedList<CDSGroup> Groups; // The outermost first.
    CDSColumnRootNodeWrap ColumnsNode{*this};
    CDSGroupRootNodeWrap GroupsNode{*this};

    CDSColumnContent& ColumnContent() const { return *m_columnContent; }
    CDSColumnTitle& ColumnTitle() const { return *m_columnTitle; }
    CDSRecordset& Recordset() const override { return *m_recordset; }
    CDSCrossTab& CrossTab() const { return *m_crossTab; }
    // From the top down: the title, the group headers, the content, and the group footers with the innermost first.
    std::vector<CDSDetailChildSectionBase*> Bands() const;

    NameSet ColumnNames() const override;
    int GetPageColumnCount() const override { return PageColumnCount; }
    int GetColumnCount() const override { return Columns.Count(); }
    CDSColumnBase& GetColumn(int index) const override;
    CDSColumnBase* FindColumn(std::wstring_view name) const override;
    // The first column whose content cell holds nothing but a box of that field; null when there is none.
    CDSColumn* FindColumnByDataField(std::wstring_view fieldName) const;

    // None of these records undo; DetailGridCommands.h has the forms that do. A caller that passes false goes on
    // with SyncColumnsWithTitleTree when it has made all its changes.
    CDSColumn& AddDetailColumn(bool notify);
    void RemoveColumn(CDSColumn& column, bool relayout);
    CDSColumnTitleCell& AddGroupTitleCell();
    // Removes a group cell, whose children take its place.
    void RemoveTitleCell(CDSColumnTitleCell& cell, bool relayout);
    // Orders the columns and their cells as the title tree says, and lays the grid out.
    void SyncColumnsWithTitleTree();
    // Tells the observers that the list of columns and the cells of both column bands have changed.
    void NotifyColumnsChanged();
    CDSGroup& AddGroup();
    void SetGroupIndex(const CDSGroup& group, int index);
    void RemoveGroup(const CDSGroup& group);

    // These run dialogs and record their changes. False when the user has cancelled or there are no fields.
    bool AutoGenerateColumns();
    void ShowColumnCollectionDlg();
    void ShowGroupCollectionDlg();
    void ShowTitleLayoutDlg();

    // Null where the grid shows no such lines.
    const PenRecord* ColumnLinePen() const { return ShowColLine && ColLine.Width > 0 ? &ColLine : nullptr; }
    const PenRecord* RowLinePen() const { return ShowRowLine && RowLine.Width > 0 ? &RowLine : nullptr; }

    // All in pixels at 100 %.
    int GetColumnLineWidth() const override { return ShowColLine ? BorderLineWidth(ColLine) : 0; }
    int GetRowLineWidth() const { return ShowRowLine ? BorderLineWidth(RowLine) : 0; }
    int GetPageColumnWidth() const;
    // The first `count` columns together.
    int GetColumnsWidth(int count) const;
    int GetScrolledWidth() const { return GetColumnsWidth(m_currentColumn); }
    // Where the first column starts in the bands; negative once it is scrolled out.
    int GetGridLeft() const { return GetBorderInsets(Border).left - GetScrolledWidth(); }
    int GetTotalWidth() const override;

    // The first column that is shown: the bands scroll by whole columns.
    int CurrentColumn() const { return m_currentColumn; }
    // The index is held within the columns.
    void SetCurrentColumn(int index);
    void ScrollToColumn(const CDSColumn& column);

    // Places the cells of every band, and repaints.
    void RecalcGridLayout();
    // The same, and the whole layout where the design width follows the grid's.
    void RefreshLayout();
    void InvalidateGridBands() const;
    // Whether the ruler over the columns is shown: the options ask for it, and the grid is expanded or on the page.
    bool IsColumnRulerShown() const;

    bool HasBandWindow() const override { return false; }

    ObjectType GetType() const override;
    CDSObject* FindChild(const ObjectPathElement& step) override;
    CDSObject* CreateChild(const ObjectPathElement& step) override;
    CDSObject* GetChild(const ObjectPathElement& step) override;
    void ForEachChild(const ObjectVisitor& visit) override;
    void ForEachObject(const ObjectVisitor& visit) override;
    void AddChildrenToExplorer(ObjectList& children) override;
    void AddChildrenToInspectorList(ObjectList& list) override;
    void RemoveFromParent() override;
    void Select(bool extend = false) override;
    bool HasFont() const override { return true; }
    IFont* GetFont() const override;
    IFont* GetOwnFont() const override { return Font.Get(); }
    void SetFont(IFont* font) override { ChangeJournal::Store(Font, ComPtr<IFont>(font)); }
    BorderRecord* GetBorder() override { return &Border; }
    void OnBorderChanged() override { RefreshLayout(); }
    PenRecord* GetPen() override { return &ColLine; }
    PenRecord* GetSecondPen() override { return &RowLine; }
    EngineObject GetEngineObject() const override;
    // Only a new grid is loaded with children.
    void LoadFromEngine(const EngineObject& engine, bool withChildren) override;
    void SaveToEngine(const EngineObject& engine, bool withChildren) override;
    void ConvertLengths(const UnitChange& change) override;
    void Invalidate() override { InvalidateGridBands(); }
    void RecalcLayout() override { RefreshLayout(); }
    void Repaint() override { RefreshLayout(); }
    void Relayout(const CPropertyBase* property) override;

private:
    ObjectPathElement GetPathElement() const override { return {ObjectPathKind::DetailGrid}; }
    void Exchange(EngineExchange& engine) override;
    void LoadChildren(const EngineObject& engine);
    void SaveChildren(const EngineObject& engine);
    void NameColumns();
    void RebuildColumnOrder();

    std::unique_ptr<CDSColumnContent> m_columnContent;
    std::unique_ptr<CDSColumnTitle> m_columnTitle;
    std::unique_ptr<CDSRecordset> m_recordset;
    std::unique_ptr<CDSCrossTab> m_crossTab;
    int m_currentColumn = 0;
};

// The report's detail grid; null when it has none.
CDSDetailGrid* DetailGridOf(const CDSReport& report);
}
