// The clipboard state of each kind of selection.
#pragma once

#include "designer/clipboard/CopyCutPasteStateBase.h"

namespace QVDesign
{
class CDesignerWnd;
class CDSFreeGrid;
}

namespace QVCopyCutPaste
{
// Replaces the whole design.
class CStateCCPReport final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPReport(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::Report) {}

    bool ConfirmPaste() const override;
    void RecordPasteUndo() const override;
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

class CStateCCPReportSectionBase : public CCopyCutPasteStateBase
{
public:
    void BuildPastedObjects(const ScratchList& pasted) const final;

protected:
    using CCopyCutPasteStateBase::CCopyCutPasteStateBase;

    virtual CDSObject& CreateBand() const = 0;
    // Gives the band the next automatic name. A page band has none.
    virtual void RenameBand(CDSObject&) const {}
};

class CStateCCPPageHeader final : public CStateCCPReportSectionBase
{
public:
    explicit CStateCCPPageHeader(CDesignerWnd& designer) : CStateCCPReportSectionBase(designer, ObjectKind::PageHeader)
    {
    }

    bool ConfirmPaste() const override;
    void RecordPasteUndo() const override;

private:
    CDSObject& CreateBand() const override;
};

class CStateCCPPageFooter final : public CStateCCPReportSectionBase
{
public:
    explicit CStateCCPPageFooter(CDesignerWnd& designer) : CStateCCPReportSectionBase(designer, ObjectKind::PageFooter)
    {
    }

    bool ConfirmPaste() const override;
    void RecordPasteUndo() const override;

private:
    CDSObject& CreateBand() const override;
};

class CStateCCPReportHeader final : public CStateCCPReportSectionBase
{
public:
    explicit CStateCCPReportHeader(CDesignerWnd& designer)
        : CStateCCPReportSectionBase(designer, ObjectKind::ReportHeader)
    {
    }

private:
    CDSObject& CreateBand() const override;
    void RenameBand(CDSObject& band) const override;
};

class CStateCCPReportFooter final : public CStateCCPReportSectionBase
{
public:
    explicit CStateCCPReportFooter(CDesignerWnd& designer)
        : CStateCCPReportSectionBase(designer, ObjectKind::ReportFooter)
    {
    }

private:
    CDSObject& CreateBand() const override;
    void RenameBand(CDSObject& band) const override;
};

// The designer block holds the QVControlType of each control.
class CStateCCPControl final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPControl(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer) {}

    std::vector<std::byte> GetDesignerBlock() const override;
    bool CanPasteInto() const override;
    ScratchList ReadPastedObjects(std::span<const std::byte> designerBlock) const override;
    void BuildPastedObjects(const ScratchList& pasted) const override;

private:
    // Null when the selection offers no cell.
    CDSCellRoot* TargetCell() const;
};

// Either column band stands for the whole grid.
class CStateCCPDetailGrid final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPDetailGrid(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::DetailGrid) {}

    ScratchList StoreSelection() const override;
    bool ConfirmPaste() const override;
    void RecordPasteUndo() const override;
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

// Each column travels as three objects: itself, its content cell and its title cell.
class CStateCCPColumn final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPColumn(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer) {}

    ObjectList GetCopiedSelection() const override;
    ScratchList StoreSelection() const override;
    bool CanPasteInto() const override { return Report().DetailGrid() != nullptr; }
    ScratchList ReadPastedObjects(std::span<const std::byte> designerBlock) const override;
    void RecordPasteUndo() const override;
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

class CStateCCPGroup final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPGroup(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::Group) {}

    ObjectList GetCopiedSelection() const override { return {Selection().First()}; }
    ScratchList StoreSelection() const override;
    bool CanPasteInto() const override { return Report().DetailGrid() != nullptr; }
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

// Overwrites the settings without an undo record.
class CStateCCPCrossTab final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPCrossTab(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::CrossTab) {}

    bool CanPasteInto() const override;
    void RecordPasteUndo() const override;
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

// Only the detail grid's recordset comes back with undo, a chart's does not.
class CStateCCPRecordset final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPRecordset(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::Recordset) {}

    ObjectList GetCopiedSelection() const override { return {Selection().First()}; }
    bool CanPasteInto() const override;
    bool ConfirmPaste() const override;
    void RecordPasteUndo() const override;
    void BuildPastedObjects(const ScratchList& pasted) const override;

private:
    // Null when the selection offers none.
    CDSRecordset* TargetRecordset() const;
};

class CStateCCPField final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPField(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::Field) {}

    bool CanPasteInto() const override;
    ScratchList ReadPastedObjects(std::span<const std::byte>) const override { return ReadUntilEnd(); }
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

class CStateCCPParameter final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPParameter(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::Parameter) {}

    ScratchList ReadPastedObjects(std::span<const std::byte>) const override { return ReadUntilEnd(); }
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

// Overwrites the axis without an undo record.
class CStateCCPChartAxis final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPChartAxis(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::ChartAxis) {}

    ObjectList GetCopiedSelection() const override { return {Selection().First()}; }
    bool CanPasteInto() const override;
    void RecordPasteUndo() const override;
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

class CStateCCPChartSeries final : public CCopyCutPasteStateBase
{
public:
    explicit CStateCCPChartSeries(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer, ObjectKind::ChartSeries) {}

    bool CanPasteInto() const override;
    ScratchList ReadPastedObjects(std::span<const std::byte>) const override { return ReadUntilEnd(); }
    void BuildPastedObjects(const ScratchList& pasted) const override;
};

// The parts of a free grid travel in a scratch grid of just their size.
class CStateCCPFreeGridPart : public CCopyCutPasteStateBase
{
public:
    ScratchList ReadPastedObjects(std::span<const std::byte> designerBlock) const final;

protected:
    explicit CStateCCPFreeGridPart(CDesignerWnd& designer) : CCopyCutPasteStateBase(designer) {}

    // The free grid that is selected, or whose parts are.
    CDSFreeGrid& Grid() const;
    EngineObject MakeScratchGrid(int rows, int columns) const;
};

// Columns and rows are inserted after the selected one, with their cells.
class CStateCCPFreeGridTrack : public CStateCCPFreeGridPart
{
public:
    ScratchList StoreSelection() const final;
    bool CanPasteInto() const final;
    void RecordPasteUndo() const final;
    void BuildPastedObjects(const ScratchList& pasted) const final;

protected:
    CStateCCPFreeGridTrack(CDesignerWnd& designer, Axis direction)
        : CStateCCPFreeGridPart(designer), m_direction(direction)
    {
    }

private:
    // The track after which the pasted ones go.
    int InsertionIndex() const;
    // How many of that many more tracks the grid has room for.
    int CountThatFits(int wanted) const;

    const Axis m_direction;
};

class CStateCCPFreeGridColumn final : public CStateCCPFreeGridTrack
{
public:
    explicit CStateCCPFreeGridColumn(CDesignerWnd& designer) : CStateCCPFreeGridTrack(designer, Axis::X) {}
};

class CStateCCPFreeGridRow final : public CStateCCPFreeGridTrack
{
public:
    explicit CStateCCPFreeGridRow(CDesignerWnd& designer) : CStateCCPFreeGridTrack(designer, Axis::Y) {}
};

// A rectangle of cells overwrites those from the first selected cell on.
class CStateCCPFreeGridCell final : public CStateCCPFreeGridPart
{
public:
    explicit CStateCCPFreeGridCell(CDesignerWnd& designer) : CStateCCPFreeGridPart(designer) {}

    ScratchList StoreSelection() const override;
    bool CanPasteInto() const override;
    void RecordPasteUndo() const override;
    void BuildPastedObjects(const ScratchList& pasted) const override;
};
}
