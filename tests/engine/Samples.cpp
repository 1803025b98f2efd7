// Builds the samples. The pictures come from the system's own encoders.
#include "engine/Samples.h"

#include <wincodec.h>

#include "kit/Image.h"
#include "platform/com/HResult.h"

namespace QVTest
{
namespace
{
using Bytes = std::vector<std::byte>;

// Paints one image of 64 by 32 pixels in four coloured quarters, turns it into file bytes of the
// requested format and builds a report around it. PaintQuarters draws on whatever device context
// it gets: the bitmap that Encode hands to WIC, or the recorder of a metafile. MakeIcon and
// MakeWmf put a header of eleven words in front with Prepend. SampleReport combines the JSON
// template with pictures from SamplePicture. WIC needs COM initialised on the calling thread.
constexpr int kWidth = kSampleSize.cx;
constexpr int kHeight = kSampleSize.cy;

void PaintQuarters(HDC dc)
{
    for (int quarter = 0; const COLORREF color : {kRed, kGreen, kBlue, kWhite})
    {
        const UniqueBrush brush(CreateSolidBrush(color));
        const SelectScope selected(dc, brush.get());
        PatBlt(dc, quarter % 2 * kWidth / 2, quarter / 2 * kHeight / 2, kWidth / 2, kHeight / 2, PATCOPY);
        ++quarter;
    }
}

// Callers pass arrays of WORD rather than a struct, so no padding gets between the fields. Eleven
// words become 22 bytes, low byte first.
template <typename Record>
void Prepend(Bytes& bytes, const Record& record)
{
    const auto raw = std::as_bytes(std::span(&record, 1));
    bytes.insert(bytes.begin(), raw.begin(), raw.end());
}

Bytes Encode(const GUID& container)
{
    const Canvas canvas(kWidth, kHeight);
    PaintQuarters(canvas.Dc());
    // GDI may batch drawing calls; the quarters must have reached the bitmap before WIC reads it.
    GdiFlush();

    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> bitmap;
    ComPtr<IStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IWICPalette> palette;
    ThrowIfFailed(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
    const auto pixels = static_cast<HBITMAP>(GetCurrentObject(canvas.Dc(), OBJ_BITMAP));
    ThrowIfFailed(factory->CreateBitmapFromHBITMAP(pixels, nullptr, WICBitmapIgnoreAlpha, &bitmap));
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    ThrowIfFailed(factory->CreateEncoder(container, nullptr, &encoder));
    ThrowIfFailed(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
    ThrowIfFailed(encoder->CreateNewFrame(&frame, nullptr));
    ThrowIfFailed(frame->Initialize(nullptr));
    ThrowIfFailed(frame->SetSize(kWidth, kHeight));
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The format is passed in and out: the encoder replaces it with the nearest one it supports.
    // The GIF branch converts to that result.
    ThrowIfFailed(frame->SetPixelFormat(&format));
    ComPtr<IWICBitmapSource> source = bitmap;
    if (container == GUID_ContainerFormatGif)
    {
        // WIC colours are ARGB, unlike COLORREF. With exactly the painted colours and no
        // dithering, the quarters stay pure.
        WICColor colors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
        ComPtr<IWICFormatConverter> indexed;
        ThrowIfFailed(factory->CreatePalette(&palette));
        ThrowIfFailed(palette->InitializeCustom(colors, std::size(colors)));
        ThrowIfFailed(factory->CreateFormatConverter(&indexed));
        ThrowIfFailed(indexed->Initialize(bitmap.Get(), format, WICBitmapDitherTypeNone, palette.Get(), 0,
                                          WICBitmapPaletteTypeCustom));
        ThrowIfFailed(frame->SetPalette(palette.Get()));
        source = indexed;
    }
    ThrowIfFailed(frame->WriteSource(source.Get(), nullptr));
    // The frame has to be committed before the encoder, which then finishes the file.
    ThrowIfFailed(frame->Commit());
    ThrowIfFailed(encoder->Commit());

    STATSTG status{};
    ThrowIfFailed(stream->Stat(&status, STATFLAG_NONAME));
    Bytes bytes(status.cbSize.LowPart);
    // Writing moved the position; without going back to the start, Read would not deliver the file
    // from its first byte.
    ThrowIfFailed(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    ThrowIfFailed(stream->Read(bytes.data(), status.cbSize.LowPart, nullptr));
    return bytes;
}

// An icon file with one image, which is a PNG.
Bytes MakeIcon()
{
    // Six bytes of directory plus one entry of 16; the PNG starts right behind.
    constexpr WORD kHeaderSize = 22;
    Bytes bytes = Encode(GUID_ContainerFormatPng);
    // Values of 32 bits are split into two words, low word first. The high word of the size is
    // fixed at 0, so the PNG must stay below 65536 bytes. Width and height share one word as two
    // bytes.
    const WORD header[] = {0, 1, 1, MAKEWORD(kWidth, kHeight), 0, 1, 32, WORD(bytes.size()), 0, kHeaderSize, 0};
    Prepend(bytes, header);
    return bytes;
}

Bytes MakeEmf()
{
    // The frame is measured in hundredths of a millimetre, 2540 to the inch. At 96 pixels per
    // inch, 64 pixels give 1693 and 32 give 847.
    const RECT frame{0, 0, MulDiv(kWidth, 2540, 96), MulDiv(kHeight, 2540, 96)};
    const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    PaintQuarters(recorder);
    const UniqueMetaFile metafile(CloseEnhMetaFile(recorder));
    Bytes bytes(GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    GetEnhMetaFileBits(metafile.get(), bytes.size(), reinterpret_cast<BYTE*>(bytes.data()));
    return bytes;
}

Bytes MakeWmf()
{
    const HDC recorder = CreateMetaFileW(nullptr);
    // Records the logical size that the quarters are drawn in, so that playback can scale them to
    // a target.
    SetWindowExtEx(recorder, kWidth, kHeight, nullptr);
    PaintQuarters(recorder);
    const HMETAFILE metafile = CloseMetaFile(recorder);
    Bytes bytes(GetMetaFileBitsEx(metafile, 0, nullptr));
    GetMetaFileBitsEx(metafile, bytes.size(), bytes.data());
    DeleteMetaFile(metafile);
    // The bounds are in units of 1440 to the inch, or 15 per pixel at 96 pixels per inch: 960 by
    // 480 for the sample.
    const WORD placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, kWidth * 15, kHeight * 15, 1440, 0, 0, 0};
    Prepend(bytes, placeable);
    return bytes;
}

// Tests address controls by position, counted from 1: in the first report header, 3 is the picture
// box, 4 the chart, 5 the grid and 6 the child report. Inserting or reordering controls there
// breaks them and SampleReport.
constexpr std::string_view kSampleTemplate = R"json({
  "FormatVersion": 1, "Title": "订单 \"甲\"\r\n😀", "BackColor": "#FFFFE0", "Font": {"Name": "黑体", "Size": 10.5},
  "Printer": {"PaperOrientation": 2, "LeftMargin": 1.25},
  "Parameters": [{"Name": "From", "DataType": 6, "Value": "2024-02-29T08:30:00"}, {"Name": "N", "Value": 3}],
  "PageHeader": {"Height": 0.8, "Controls": [{"ControlType": 3, "Left": 20, "Width": 4}]},
  "ReportHeaders": [{"Name": "Head", "Height": 5, "Controls": [
    {"ControlType": 1, "Name": "Caption", "Left": 8, "Width": 8, "Height": 1, "Text": "销售订单",
     "Font": {"Name": "宋体", "Size": 18, "Bold": true}, "TextFormat": {"TextAlign": 34}},
    {"ControlType": 10, "Top": 1.2, "Width": 25, "Height": 0, "Y1": 1.2, "X2": 25, "Y2": 1.2, "LinePen": {"Width": 2}},
    {"ControlType": 7, "Name": "Logo", "Height": 1},
    {"ControlType": 11, "Top": 1.5, "Width": 6, "Height": 3, "Title": "销量", "Series": [{"ChartType": 3}],
     "YAxis": {"Max": 0.1}, "GroupLabels": ["", "二"], "Values": [[], [1.5, 0, -2]]},
    {"ControlType": 13, "Left": 7, "Top": 1.5, "Width": 9, "Height": 1.8, "ColumnCount": 3, "RowCount": 3,
     "Rows": [{"Row": 2, "Visible": false}], "Columns": [{"Column": 3, "Locked": true}],
     "Cells": [{"Row": 1, "Column": 2, "ColSpan": 2, "Controls": [{"ControlType": 8, "Dock": 5, "Text": "客户"}]},
               {"Row": 3, "Column": 1, "FreeCell": true}]},
    {"ControlType": 9, "Name": "Inner", "Left": 17, "Top": 1.5, "Width": 7, "Height": 3,
     "Report": {"Title": "子报表", "PageFooter": {}}}]}],
  "DetailGrid": {
    "Recordset": {"QuerySQL": "orders.json", "Fields": [{"Name": "Amount", "Type": 3}]},
    "Columns": [
      {"Name": "A", "Width": 3, "TitleCell": {"Controls": [{"ControlType": 8, "Dock": 5, "Text": "单价"}]}},
      {"Name": "B", "Width": 5, "TitleCell": {"Controls": [{"ControlType": 8, "Dock": 5, "Text": "品名"}]}},
      {"Name": "C", "Width": 4, "TitleCell": {"Controls": [{"ControlType": 8, "Dock": 5, "Text": "金额"}]},
       "ContentCell": {"Controls": [{"ControlType": 4, "Dock": 5, "DataField": "Amount"}]}}],
    "ColumnTitle": {"Height": 1.4, "TitleCells": [{"Column": "B"},
      {"Name": "Money", "Controls": [{"ControlType": 8, "Dock": 5, "Text": "人民币"}],
       "TitleCells": [{"Column": "A"}, {"Column": "C"}]}]},
    "Groups": [{"Name": "Group1", "Footer": {"Controls": [{"ControlType": 5, "Left": 8, "DataField": "Amount"}]}}]},
  "PageFooter": {"Height": 0.8, "Controls": [{"ControlType": 8, "Width": 5, "Text": "制表人："}]},
  "Controls": [{"ControlType": 12, "Left": 24, "Top": 0.8, "Width": 4, "Height": 1.2, "Text": "12345"}]
})json";
}

// Encodes anew on each call. Types without a case, None included, yield the PNG.
std::vector<std::byte> SampleBytes(PictureType type)
{
    switch (type)
    {
    case PictureType::Bmp: return Encode(GUID_ContainerFormatBmp);
    case PictureType::Gif: return Encode(GUID_ContainerFormatGif);
    case PictureType::Jpeg: return Encode(GUID_ContainerFormatJpeg);
    case PictureType::Tiff: return Encode(GUID_ContainerFormatTiff);
    case PictureType::Icon: return MakeIcon();
    case PictureType::Emf: return MakeEmf();
    case PictureType::Wmf: return MakeWmf();
    default: return Encode(GUID_ContainerFormatPng);
    }
}

EnginePicture SamplePicture(PictureType type)
{
    EnginePicture picture = EngineReport::Create().CreatePicture();
    ThrowIfFailed(picture.LoadFromBytes(SampleBytes(type)));
    return picture;
}

EngineReport SampleReport()
{
    EngineReport report = ReportFromText(kSampleTemplate);
    // The template holds no image data; the control named Logo gets its picture here.
    report.ReportHeaders().Item(1).Collection(L"Controls").Item(3).Put(L"Picture", SamplePicture());
    report.ImageList().Add(SamplePicture(PictureType::Wmf));
    return report;
}
}
