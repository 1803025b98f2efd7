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
    Require(SUCCEEDED(result));
}

PictureType TypeOf(IWICBitmapDecoder& decoder)
{
    const std::pair<GUID, PictureType> types[] = {
        {GUID_ContainerFormatBmp, PictureType::Bmp},   {GUID_ContainerFormatGif, PictureType::Gif},
        {GUID_ContainerFormatJpeg, PictureType::Jpeg}, {GUID_ContainerFormatPng, PictureType::Png},
        {GUID_ContainerFormatIco, PictureType::Icon},  {GUID_ContainerFormatTiff, PictureType::Tiff},
    };
    GUID container{};
    Check(decoder.GetContainerFormat(&container));
    for (const auto& [format, type] : types)
    {
        if (format == container)
            return type;
    }
    Refuse(IDS_ENGINE_NOT_A_PICTURE);
}

UINT64 PixelCount(IWICBitmapSource& source)
{
    UINT width = 0;
    UINT height = 0;
    Check(source.GetSize(&width, &height));
    return UINT64{width} * height;
}

// The largest image of an icon; the first of anything else.
ComPtr<IWICBitmapFrameDecode> ChooseFrame(IWICBitmapDecoder& decoder, PictureType type)
{
    UINT count = 1;
    if (type == PictureType::Icon)
        Check(decoder.GetFrameCount(&count));
    ComPtr<IWICBitmapFrameDecode> best;
    for (UINT index = 0; index < count; ++index)
    {
        ComPtr<IWICBitmapFrameDecode> frame;
        Check(decoder.GetFrame(index, frame.GetAddressOf()));
        if (!best || PixelCount(*frame.Get()) > PixelCount(*best.Get()))
            best = frame;
    }
    Require(best.Get() != nullptr);
    return best;
}

Raster ReadPixels(IWICImagingFactory& factory, IWICBitmapSource& source)
{
    const UINT64 count = PixelCount(source);
    Require(count > 0 && count <= kMaxPixels);
    UINT width = 0;
    UINT height = 0;
    Check(source.GetSize(&width, &height));

    ComPtr<IWICFormatConverter> converter;
    Check(factory.CreateFormatConverter(converter.GetAddressOf()));
    Check(converter->Initialize(&source, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                WICBitmapPaletteTypeCustom));
    Raster raster(static_cast<int>(width), static_cast<int>(height));
    Check(converter->CopyPixels(nullptr, width * sizeof(Pixel), static_cast<UINT>(count * sizeof(Pixel)),
                                reinterpret_cast<BYTE*>(raster.Pixels.data())));
    return raster;
}

std::pair<PictureType, Raster> DecodeRaster(std::span<std::byte> bytes)
{
    Require(!bytes.empty());
    ComPtr<IWICImagingFactory> factory;
    ThrowIfFailed(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(factory.GetAddressOf())));
    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(stream.GetAddressOf()));
    Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())));
    ComPtr<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                           decoder.GetAddressOf()));
    const PictureType type = TypeOf(*decoder.Get());
    return {type, ReadPixels(*factory.Get(), *ChooseFrame(*decoder.Get(), type).Get())};
}

void DrawBox(HDC dc, bool ticked)
{
    constexpr int kSide = 14;
    constexpr POINT kTick[] = {{3, 7}, {6, 10}, {11, 3}};
    Rectangle(dc, 0, 0, kSide, kSide);
    if (!ticked)
        return;
    const UniquePen pen(CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
    const SelectScope selected(dc, pen.get());
    Polyline(dc, kTick, std::size(kTick));
}
}

std::shared_ptr<const Picture> Picture::Decode(std::vector<std::byte> bytes)
{
    auto picture = std::make_shared<Picture>();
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
    std::vector<std::byte> bytes(GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    GetEnhMetaFileBits(metafile.get(), static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(bytes.data()));
    return Decode(std::move(bytes));
}
}
