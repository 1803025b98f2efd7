// The COM interfaces of the report engine: all that crosses the boundary of qvegn6.dll. The designer uses them through
// the wrappers beside this file. A failing method leaves its reason in the thread's error information.
#pragma once

#include "platform/Win32.h"

namespace ZERudov
{
enum class QVControlType : int;
enum class QVPictureAlignment : int;
enum class QVRotateMode : int;
enum class QVSizeMode : int;
enum class QVTransparentMode : int;
}

namespace QVEngine
{
inline constexpr CLSID CLSID_QVReport = {0x7c1e5a40, 0x93d2, 0x4b6f, {0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x01}};
inline constexpr CLSID CLSID_QVDisplayViewer = {
    0x7c1e5a40, 0x93d2, 0x4b6f, {0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x02}};
inline constexpr CLSID CLSID_QVPrintViewer = {
    0x7c1e5a40, 0x93d2, 0x4b6f, {0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x03}};

// The kinds of engine object that can be serialised on their own. Controls go by their QVControlType instead.
enum class ObjectKind : int
{
    Report,
    ImageList,
    Parameter,
    PageHeader,
    PageFooter,
    ReportHeader,
    ReportFooter,
    Recordset,
    Field,
    DetailGrid,
    CrossTab,
    Column,
    ColumnContent,
    ColumnTitle,
    ColumnContentCell,
    ColumnTitleCell,
    Group,
    GroupHeader,
    GroupFooter,
    ChartAxis,
    ChartSeries,
    FreeGridColumn,
    FreeGridRow,
    FreeGridCell,
};

enum class PictureType : int
{
    Emf = -1,
    None = 0,
    Bmp = 1,
    Gif = 2,
    Jpeg = 3,
    Png = 4,
    Icon = 5,
    Tiff = 6,
    Wmf = 10,
};

// How a picture is placed in its rectangle. One pixel of the picture is one logical unit.
struct PictureLayout
{
    ZERudov::QVPictureAlignment Alignment;
    ZERudov::QVSizeMode SizeMode;
    COLORREF BackColor;
    bool Filled; // the rectangle is filled with BackColor first
    ZERudov::QVTransparentMode TransparentMode;
    ZERudov::QVRotateMode RotateMode;
};

enum class ViewerBorder : int
{
    None = 0,
    Flat = 1,
    Raised = 2,
    Sunken = 3,
};

// Any object of a report. Its members are the rows of its class in engine/schema; another name is an error.
struct IQVObject : IUnknown
{
    // Fonts (IFont), pictures, objects and collections travel as interfaces, and as VT_EMPTY when there is none.
    virtual HRESULT STDMETHODCALLTYPE GetValue(LPCWSTR name, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE PutValue(LPCWSTR name, const VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(LPCWSTR name, int first, int second, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE PutElement(LPCWSTR name, int first, int second, const VARIANT* value) = 0;
    // How many elements are held up to the last one that is not empty: of a list, or of a table's row `first`, or,
    // with `first` -1, the table's rows.
    virtual HRESULT STDMETHODCALLTYPE GetElementCount(LPCWSTR name, int first, int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE InsertChild(LPCWSTR name, IQVObject** child) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPart(LPCWSTR name, int row, int column, BOOL create, IQVObject** part) = 0;
    virtual HRESULT STDMETHODCALLTYPE Serialize() = 0;
    virtual HRESULT STDMETHODCALLTYPE Deserialize() = 0;
};

// An ordered list of objects or of pictures, counted from 1.
struct IQVCollection : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE GetCount(int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetItem(int index, VARIANT* item) = 0;
    // The argument is the control type in a list of controls, the picture in a list of pictures, and otherwise empty.
    virtual HRESULT STDMETHODCALLTYPE Add(const VARIANT* argument, VARIANT* item) = 0;
    virtual HRESULT STDMETHODCALLTYPE Remove(int index) = 0;
    virtual HRESULT STDMETHODCALLTYPE Clear() = 0;
};

struct IQVPicture : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE LoadFromBytes(const BYTE* bytes, ULONG length) = 0;
    // The caller frees the block with CoTaskMemFree.
    virtual HRESULT STDMETHODCALLTYPE GetBytes(BYTE** bytes, ULONG* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetType(PictureType* type) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSize(SIZE* size) = 0;
    virtual HRESULT STDMETHODCALLTYPE Render(HDC dc, const RECT* bounds, const PictureLayout* layout) = 0;
};

// What a report can do besides being an IQVObject. EngineReport describes the methods.
struct IQVReport : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE Clear() = 0;
    virtual HRESULT STDMETHODCALLTYPE Finish() = 0;
    virtual HRESULT STDMETHODCALLTYPE CopyFrom(IQVReport* source) = 0;
    virtual HRESULT STDMETHODCALLTYPE TakeFrom(IQVReport* source) = 0;

    // These two answer S_FALSE when the file could not be read or written.
    virtual HRESULT STDMETHODCALLTYPE LoadFromFile(LPCWSTR path) = 0;
    virtual HRESULT STDMETHODCALLTYPE SaveToFile(LPCWSTR path) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFileName(BSTR* path) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLastErrorText(BSTR* reason) = 0;

    virtual HRESULT STDMETHODCALLTYPE CreateSerializer(IQVReport** serializer) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateScratch(ObjectKind kind, IQVObject** object) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateScratchControl(ZERudov::QVControlType type, IQVObject** control) = 0;
    virtual HRESULT STDMETHODCALLTYPE BeginSerialize() = 0;
    // The caller frees the block with CoTaskMemFree.
    virtual HRESULT STDMETHODCALLTYPE EndSerialize(BYTE** block, ULONG* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE BeginLoad(const BYTE* block, ULONG length) = 0;
    virtual HRESULT STDMETHODCALLTYPE IsAtEnd(BOOL* atEnd) = 0;
    virtual HRESULT STDMETHODCALLTYPE EndLoad() = 0;

    virtual HRESULT STDMETHODCALLTYPE CreatePicture(IQVPicture** picture) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSystemPicture(int index, IQVPicture** picture) = 0;

    virtual HRESULT STDMETHODCALLTYPE GetSettings(IQVObject** settings) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLanguageModule(HINSTANCE* module) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDataPrepared(BOOL* prepared) = 0;
    virtual HRESULT STDMETHODCALLTYPE PrepareData() = 0;
    // Neither of these counts a reference.
    virtual HRESULT STDMETHODCALLTYPE SetDesigner(IUnknown* designer) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDesigner(IUnknown** designer) = 0;
};

// Both viewer controls. A viewer shows its report as it was at the last Refresh.
struct IQVViewer : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE SetReport(IQVReport* report) = 0;
    virtual HRESULT STDMETHODCALLTYPE Refresh() = 0;
    // Shows nothing until the next Refresh.
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
    virtual HRESULT STDMETHODCALLTYPE UpdateLanguage() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetBorder(ViewerBorder border) = 0;
};

// The options that only the display viewer has.
struct IQVDisplayViewer : IUnknown
{
    // Rules empty rows below the column titles.
    virtual HRESULT STDMETHODCALLTYPE SetShowBlankRows(BOOL show) = 0;
    // Centres a grid that is narrower than the viewer; the detail grid's CenterView.
    virtual HRESULT STDMETHODCALLTYPE SetCenterView(BOOL center) = 0;
};
}

__CRT_UUID_DECL(QVEngine::IQVObject, 0x7c1e5a40, 0x93d2, 0x4b6f, 0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x11)
__CRT_UUID_DECL(QVEngine::IQVCollection, 0x7c1e5a40, 0x93d2, 0x4b6f, 0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x12)
__CRT_UUID_DECL(QVEngine::IQVPicture, 0x7c1e5a40, 0x93d2, 0x4b6f, 0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x13)
__CRT_UUID_DECL(QVEngine::IQVReport, 0x7c1e5a40, 0x93d2, 0x4b6f, 0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x14)
__CRT_UUID_DECL(QVEngine::IQVViewer, 0x7c1e5a40, 0x93d2, 0x4b6f, 0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x15)
__CRT_UUID_DECL(QVEngine::IQVDisplayViewer, 0x7c1e5a40, 0x93d2, 0x4b6f, 0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x16)
