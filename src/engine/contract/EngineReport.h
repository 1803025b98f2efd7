// A report of the engine: its structure, its template file, and the serialiser that undo and the clipboard use.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/contract/EngineObject.h"

namespace QVEngine
{
// How the engine wants a designer to look and to lay out text.
struct InterfaceSettings
{
    COLORREF FaceColor = 0;
    bool GradientBars = false;
    // One character for each column of a money line, the rightmost first.
    std::wstring MoneyUnits;
    bool SmartLineBreak = false;
    bool DistributeLines = false;
    std::wstring LineStartForbiddenChars;
    std::wstring LineEndForbiddenChars;
    // Milliseconds for which the mouse rests before a tooltip shows.
    int HoverTime = 0;
};

class EngineReport : public EngineObject
{
public:
    EngineReport() = default;
    // Null when the object is no engine report.
    explicit EngineReport(IUnknown* object);
    explicit EngineReport(const ComPtr<IQVObject>& object) : EngineReport(object.Get()) {}
    explicit EngineReport(const EngineObject& object) : EngineReport(object.Interface()) {}

    // A new, empty report, created in this process by its class id.
    static EngineReport Create();

    IQVReport* ReportInterface() const { return m_report.Get(); }
    // What a host sees. Null for a null report.
    ComPtr<IDispatch> Dispatch() const { return TryQuery<IDispatch>(m_report.Get()); }

    // Null when absent. The Insert forms answer the existing object, or create it.
    EngineObject DetailGrid() const { return Child(L"DetailGrid"); }
    EngineObject PageHeader() const { return Child(L"PageHeader"); }
    EngineObject PageFooter() const { return Child(L"PageFooter"); }
    EngineObject InsertDetailGrid() const { return InsertChild(L"DetailGrid"); }
    EngineObject InsertPageHeader() const { return InsertChild(L"PageHeader"); }
    EngineObject InsertPageFooter() const { return InsertChild(L"PageFooter"); }

    EngineCollection ReportHeaders() const { return Collection(L"ReportHeaders"); }
    EngineCollection ReportFooters() const { return Collection(L"ReportFooters"); }
    EngineCollection Parameters() const { return Collection(L"Parameters"); }
    EngineObject Printer() const { return Child(L"Printer"); }
    EngineCollection ImageList() const { return Collection(L"ImageList"); }
    bool HasFloatControls() const { return Collection(L"Controls").Count() > 0; }

    // Begins a save: drops the bands, the detail grid, the parameters, the image list and the floating controls.
    void Clear() const;
    // Ends a save: drops a title layout that only repeats the order of the columns, so that equal reports are equal.
    void Finish() const;
    // Becomes a deep copy of the source and keeps its own file name.
    void CopyFrom(const EngineReport& source) const;
    // Takes the whole state of a report that nothing else uses, all or nothing, and leaves that one empty.
    void TakeFrom(const EngineReport& source) const;

    // A failure leaves the report and the file as they were, and its reason in LastError.
    [[nodiscard]] bool LoadFromFile(const std::wstring& path) const;
    [[nodiscard]] bool SaveToFile(const std::wstring& path) const;
    std::wstring LastError() const;
    // The file that was last loaded or saved.
    std::wstring FileName() const;

    // A second, empty report whose objects can be serialised; the operations below are its own. It is emptied again
    // by EndLoad, and by EndSerialize unless a load is open. Objects that somebody still holds keep their state.
    EngineReport CreateSerializer() const;
    // A new object in its default state that belongs to no collection and lives for as long as it is held.
    // One of kind ImageList is a report, of which only Collection(L"ImageList") is meant to be used.
    EngineObject Scratch(ObjectKind kind) const;
    EngineObject Scratch(ZERudov::QVControlType type) const;
    void BeginSerialize() const;
    // The states of the objects serialised since BeginSerialize. The block is valid in any process.
    std::vector<std::byte> EndSerialize() const;
    // The block is copied. One may serialise while a load is open, but loads do not nest.
    void BeginLoad(std::span<const std::byte> block) const;
    // Also true after a failed Deserialize.
    bool IsAtEnd() const;
    void EndLoad() const noexcept;

    // An empty picture, to be loaded from bytes.
    EnginePicture CreatePicture() const;
    // The built-in picture for a negative ImageIndex: -1 a ticked box, -2 an empty one; otherwise null.
    EnginePicture SystemPicture(int index) const;

    InterfaceSettings Settings() const;
    // The module with the designer's texts in the current language; null means the designer's own.
    HINSTANCE LanguageModule() const;
    bool IsDataPrepared() const;
    void PrepareData() const;
    // Held without a reference, because the designer control owns its preview report; null takes it back.
    void SetDesigner(IUnknown* designer) const;

private:
    ComPtr<IQVReport> m_report;
};

// Keeps a block loaded in the serialiser.
class [[nodiscard]] LoadScope
{
public:
    LoadScope(EngineReport serializer, std::span<const std::byte> block) : m_serializer(std::move(serializer))
    {
        m_serializer.BeginLoad(block);
    }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;
    ~LoadScope() { m_serializer.EndLoad(); }

private:
    EngineReport m_serializer;
};
}
