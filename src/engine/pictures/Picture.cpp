// Decoding pictures: metafiles through GDI, everything else through the Windows Imaging Component.
#include "engine/pictures/Picture.h"

#include <wincodec.h>

#include "engine/Refusal.h"
#include "platform/com/ComPtr.h"

namespace QVEngine
{
namespace
{
// A few bytes can claim any size, so there is a limit: 400 MB of pixels.
constexpr UINT64 kMaxPixels = 100'000'000;

constexpr int kTickedBoxIndex = -1;
constexpr int kEmptyBoxIndex = -2;

void Require(bool condition)
{
    if (!condition)
        Refuse(IDS_ENGINE_NOT_A_PICTURE);
}

void Check(HRESULT result)
{
    // A failing codec call ends in the same refusal as unknown bytes, without the system's code.
    Require(SUCCEEDED(result));
}

struct RasterFormat
{
    std::string_view Signature;
    PictureType Type;
    const GUID& Container;
};

// Chosen here, so that foreign bytes never reach whatever other codecs the machine has.
RasterFormat FormatOf(std::span<const std::byte> bytes)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps embedded zeros in the length. As plain C strings the icon signature
    // would be empty and match any content, and the first TIFF one would lose its last byte.
    const RasterFormat formats[] = {
        {"BM"sv, PictureType::Bmp, GUID_ContainerFormatBmp},
        {"GIF8"sv, PictureType::Gif, GUID_ContainerFormatGif},
        {"\xFF\xD8"sv, PictureType::Jpeg, GUID_ContainerFormatJpeg},
        {"\x89PNG"sv, PictureType::Png, GUID_ContainerFormatPng},
        {"\0\0\1\0"sv, PictureType::Icon, GUID_ContainerFormatIco},
        {"II*\0"sv, PictureType::Tiff, GUID_ContainerFormatTiff},
        {"MM\0*"sv, PictureType::Tiff, GUID_ContainerFormatTiff},
    };
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const RasterFormat& format : formats)
    {
        if (content.starts_with(format.Signature))
            return format;
    }
    Refuse(IDS_ENGINE_NOT_A_PICTURE);
}

UINT64 PixelCount(IWICBitmapSource& source)
{
    UINT width = 0;
    UINT height = 0;
    Check(source.GetSize(&width, &height));
    // Widened before multiplying: 70,000 by 70,000 is 4,900,000,000, more than 32 bits hold.
    return UINT64{width} * height;
}

// The largest image of an icon; the first of anything else.
ComPtr<IWICBitmapFrameDecode> ChooseFrame(IWICBitmapDecoder& decoder, PictureType type)
{
    // Only icons are asked for their frame count; anything else reads frame 0, and a failure to
    // get it is a refusal.
    UINT count = 1;
    if (type == PictureType::Icon)
        Check(decoder.GetFrameCount(&count));
    ComPtr<IWICBitmapFrameDecode> best;
    for (UINT index = 0; index < count; ++index)
    {
        ComPtr<IWICBitmapFrameDecode> frame;
        Check(decoder.GetFrame(index, frame.GetAddressOf()));
        // Strictly greater, so of equally large images the first stays.
        if (!best || PixelCount(*frame.Get()) > PixelCount(*best.Get()))
            best = frame;
    }
    Require(best.Get() != nullptr);
    return best;
}

Raster ReadPixels(IWICImagingFactory& factory, IWICBitmapSource& source)
{
    const UINT64 count = PixelCount(source);
    // Checked before the pixel buffer is allocated. The limit also keeps the casts below exact, as
    // 100,000,000 pixels of 4 bytes are 400,000,000 and fit a UINT.
    Require(count > 0 && count <= kMaxPixels);
    UINT width = 0;
    UINT height = 0;
    Check(source.GetSize(&width, &height));

    ComPtr<IWICFormatConverter> converter;
    Check(factory.CreateFormatConverter(converter.GetAddressOf()));
    // Whatever the source format, the pixels arrive as premultiplied 32-bit BGRA, the one layout a
    // Raster is filled with here.
    Check(converter->Initialize(&source, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                WICBitmapPaletteTypeCustom));
    Raster raster(static_cast<int>(width), static_cast<int>(height));
    Check(converter->CopyPixels(nullptr, width * sizeof(Pixel), static_cast<UINT>(count * sizeof(Pixel)),
                                reinterpret_cast<BYTE*>(raster.Pixels.data())));
    return raster;
}

std::pair<PictureType, Raster> DecodeRaster(std::span<std::byte> bytes)
{
    const RasterFormat format = FormatOf(bytes);
    ComPtr<IWICImagingFactory> factory;
    // Failing to get the factory says nothing about the picture, so it is not reported through
    // Check.
    ThrowIfFailed(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(factory.GetAddressOf())));
    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(stream.GetAddressOf()));
    // The stream refers to these bytes instead of copying them, so they must stay in place until
    // CopyPixels has run, which happens before this function returns.
    Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())));
    ComPtr<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoder(format.Container, nullptr, decoder.GetAddressOf()));
    Check(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand));
    return {format.Type, ReadPixels(*factory.Get(), *ChooseFrame(*decoder.Get(), format.Type).Get())};
}

void DrawBox(HDC dc, bool ticked)
{
    constexpr int kSide = 17;
    constexpr POINT kTick[] = {{4, 8}, {7, 11}, {12, 4}};
    // The margin keeps the lines inside the frame of the metafile, however it is scaled.
    PatBlt(dc, 0, 0, kSide, kSide, WHITENESS);
    // Rectangle leaves out its right and bottom edges, so with 15 the outline runs from 1 to 14
    // and white remains around it.
    Rectangle(dc, 1, 1, kSide - 2, kSide - 2);
    if (!ticked)
        return;
    // Declared before the scope that selects it and so destroyed after it, since GDI does not
    // delete a pen still selected into a device context.
    const UniquePen pen(CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
    const SelectScope selected(dc, pen.get());
    Polyline(dc, kTick, std::size(kTick));
}
}

std::shared_ptr<const Picture> Picture::Decode(std::vector<std::byte> bytes)
{
    auto picture = std::make_shared<Picture>();
    // Metafiles are tried first, because FormatOf refuses whatever it does not know.
    picture->m_type = MetafileTypeOf(bytes);
    if (picture->m_type == PictureType::None)
    {
        std::tie(picture->m_type, picture->m_raster) = DecodeRaster(bytes);
    }
    else
    {
        picture->m_metafile = LoadMetafile(bytes, picture->m_type);
        Require(picture->m_metafile.Handle != nullptr);
    }
    // Moved last, since both ways of loading read from bytes; the encoded form is kept beside the
    // decoded one.
    picture->m_bytes = std::move(bytes);
    return picture;
}

std::shared_ptr<const Picture> Picture::System(int index)
{
    if (index != kTickedBoxIndex && index != kEmptyBoxIndex)
        return nullptr;
    const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    DrawBox(recorder, index == kTickedBoxIndex);
    const UniqueMetaFile metafile(CloseEnhMetaFile(recorder));
    // Without a buffer the call returns the size needed, which becomes the vector's length for the
    // second call.
    std::vector<std::byte> bytes(GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    GetEnhMetaFileBits(metafile.get(), static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data()));
    // Going through Decode gives the drawn box its type, bytes and size in the same way as a
    // loaded picture.
    return Decode(std::move(bytes));
}
}
