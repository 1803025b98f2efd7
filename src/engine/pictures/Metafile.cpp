// Recognising, checking and measuring metafiles. GDI may trust the lengths, offsets, indexes and counts in their
// records, so those of the common records are checked first.
#include "engine/pictures/Metafile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace QVEngine
{
namespace
{
using Bytes = std::span<const std::byte>;

// Tells metafiles by their headers, checks them record by record and only then hands them to GDI
// for a handle. EmfLength and WmfLength walk the records up to the closing one, pass each to the
// check for its format and return 0 for damage, on which the loaders give back an empty Metafile.
// Sizes from either format go through ToPixels. A Windows metafile is also copied, gets a new
// total in its header and is converted to an enhanced one.
constexpr double kHiMetricPerInch = 2540;
constexpr double kPixelsPerInch = 96;
constexpr double kMaxSide = 32767;

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr WORD kWmfEndFunction = 0;
constexpr size_t kShortestEmfHeader = offsetof(ENHMETAHEADER, cbPixelFormat);

#pragma pack(push, 2)
// What stands in front of a Windows metafile that knows its size.
struct PlaceableHeader
{
    DWORD Key;
    WORD Handle;
    SHORT Left, Top, Right, Bottom;
    WORD UnitsPerInch;
    DWORD Reserved;
    WORD Checksum;
};

// Words counts 16-bit units, this header included. Packing makes it 6 bytes long; with default
// alignment it would be 8, and the parameters would be read from the wrong offset.
struct WmfRecordHeader
{
    DWORD Words;
    WORD Function;
};
#pragma pack(pop)

// What lies beyond the end reads as zeros.
template <typename Record>
Record Peek(Bytes bytes)
{
    // Copying instead of casting makes any alignment acceptable. Since missing bytes read as zero,
    // a caller that needs the whole record must compare sizes itself.
    Record record{};
    std::copy_n(bytes.data(), std::min(bytes.size(), sizeof record), reinterpret_cast<std::byte*>(&record));
    return record;
}

bool IsPlaceable(Bytes bytes)
{
    return bytes.size() >= sizeof(PlaceableHeader) && Peek<PlaceableHeader>(bytes).Key == kPlaceableKey;
}

bool HasWmfHeader(Bytes bytes)
{
    const auto header = Peek<METAHEADER>(bytes);
    return bytes.size() >= sizeof header && (header.mtType == 1 || header.mtType == 2) &&
           header.mtHeaderSize == sizeof header / sizeof(WORD) &&
           (header.mtVersion == 0x100 || header.mtVersion == 0x300);
}

template <typename Record>
bool HoldsItsBitmap(Bytes record)
{
    const auto fields = Peek<Record>(record);
    return size_t{fields.offBmiSrc} + fields.cbBmiSrc <= record.size() &&
           size_t{fields.offBitsSrc} + fields.cbBitsSrc <= record.size();
}

bool HoldsItsText(Bytes record)
{
    const EMRTEXT text = Peek<EMREXTTEXTOUTW>(record).emrtext;
    return text.offString + text.nChars * sizeof(wchar_t) <= record.size() && text.offDx <= record.size();
}

bool IsSoundEmfRecord(Bytes record, DWORD objectCount)
{
    // Both are read ahead of the switch, whatever the record is, which Peek allows even for short
    // ones. The object records share the offset of their index, and the polyline ones that of
    // their count.
    const DWORD index = Peek<EMRSELECTOBJECT>(record).ihObject;
    const size_t points = Peek<EMRPOLYLINE>(record).cptl;
    switch (Peek<EMR>(record).iType)
    {
    case EMR_SELECTOBJECT:
    case EMR_SELECTPALETTE:
    case EMR_DELETEOBJECT: return index < objectCount || (index & ENHMETA_STOCK_OBJECT);
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_CREATEPALETTE:
    case EMR_EXTCREATEFONTINDIRECTW: return index < objectCount;
    case EMR_POLYLINE:
    case EMR_POLYLINETO:
    case EMR_POLYGON:
    case EMR_POLYBEZIER:
    case EMR_POLYBEZIERTO: return offsetof(EMRPOLYLINE, aptl) + points * sizeof(POINTL) <= record.size();
    case EMR_POLYLINE16:
    case EMR_POLYLINETO16:
    case EMR_POLYGON16:
    case EMR_POLYBEZIER16:
    // Five points of 4 bytes after the 28 bytes in front of apts need a record of at least 48
    // bytes.
    case EMR_POLYBEZIERTO16: return offsetof(EMRPOLYLINE16, apts) + points * sizeof(POINTS) <= record.size();
    case EMR_BITBLT:
    case EMR_STRETCHBLT:
    case EMR_ALPHABLEND:
    case EMR_TRANSPARENTBLT: return HoldsItsBitmap<EMRBITBLT>(record);
    case EMR_STRETCHDIBITS:
    case EMR_SETDIBITSTODEVICE: return HoldsItsBitmap<EMRSTRETCHDIBITS>(record);
    case EMR_EXTTEXTOUTW: return HoldsItsText(record);
    default: return true;
    }
}

bool IsSoundWmfRecord(Bytes record, WORD objectCount)
{
    // The caller has made sure that the record holds at least its header, or subspan would be out
    // of range.
    const Bytes parameters = record.subspan(sizeof(WmfRecordHeader));
    const auto [first, second] = Peek<std::array<WORD, 2>>(parameters);
    switch (Peek<WmfRecordHeader>(record).Function)
    {
    case META_SELECTOBJECT:
    case META_SELECTPALETTE:
    case META_SELECTCLIPREGION:
    case META_DELETEOBJECT:
    case META_PAINTREGION:
    case META_INVERTREGION: return !parameters.empty() && first < objectCount;
    case META_FILLREGION:
    case META_FRAMEREGION: return first < objectCount && second < objectCount;
    case META_POLYLINE:
    case META_POLYGON: return sizeof first + first * sizeof(POINTS) <= parameters.size();
    // A count, the text and a point: 10 characters need 2 + 10 + 4 = 16 bytes.
    case META_TEXTOUT: return sizeof first + first + sizeof(POINTS) <= parameters.size();
    default: return true;
    }
}

// The length up to the end of the closing record; 0 when a record before that is damaged.
size_t EmfLength(Bytes bytes)
{
    for (size_t offset = 0;;)
    {
        const auto record = Peek<EMR>(bytes.subspan(offset));
        // The minimum size guarantees progress, and the upper limit keeps offset within the bytes.
        // If no closing record comes, the header read at the end is all zeros and fails here, so
        // the loop ends.
        if (record.nSize < sizeof record || record.nSize % sizeof(DWORD) != 0 || record.nSize > bytes.size() - offset)
            return 0;
        if (!IsSoundEmfRecord(bytes.subspan(offset, record.nSize), Peek<ENHMETAHEADER>(bytes).nHandles))
            return 0;
        offset += record.nSize;
        if (record.iType == EMR_EOF)
            return offset;
    }
}

size_t WmfLength(Bytes bytes)
{
    for (size_t offset = sizeof(METAHEADER);;)
    {
        const auto record = Peek<WmfRecordHeader>(bytes.subspan(offset));
        const size_t size = record.Words * sizeof(WORD);
        if (size < sizeof record || size > bytes.size() - offset)
            return 0;
        if (!IsSoundWmfRecord(bytes.subspan(offset, size), Peek<METAHEADER>(bytes).mtNoObjects))
            return 0;
        offset += size;
        if (record.Function == kWmfEndFunction)
            return offset;
    }
}

LONG ToPixels(double length, double unitsPerInch)
{
    // A mirrored extent counts by its absolute length. 2540 units at 2540 per inch give 96 pixels,
    // and a length of 0 gives 1. The callers keep unitsPerInch from being 0.
    return std::lround(std::clamp(std::abs(length) * kPixelsPerInch / unitsPerInch, 1.0, kMaxSide));
}

Metafile LoadEmf(Bytes bytes)
{
    auto header = Peek<ENHMETAHEADER>(bytes);
    const size_t length = EmfLength(bytes);
    // Bytes after the closing record are tolerated, but nBytes must end exactly with that record,
    // as it is the length GDI is given.
    if (length == 0 || header.nSize < kShortestEmfHeader || header.nBytes != length)
        return {};
    const RECTL& frame = header.rclFrame;
    return {UniqueMetaFile(SetEnhMetaFileBits(header.nBytes, reinterpret_cast<const BYTE*>(bytes.data()))),
            {ToPixels(double(frame.right) - frame.left, kHiMetricPerInch),
             ToPixels(double(frame.bottom) - frame.top, kHiMetricPerInch)}};
}

// The size that a Windows metafile without a placeable header gives its window, or a square.
SIZE WindowExtentOf(Bytes records)
{
    constexpr LONG kDefaultSide = 96;
    // WmfLength has checked these records, so each step moves forward and the last one ends
    // exactly at the end of the span.
    while (!records.empty())
    {
        const auto record = Peek<WmfRecordHeader>(records);
        if (record.Function == META_SETWINDOWEXT)
        {
            // The height comes first.
            const auto extent = Peek<POINTS>(records.subspan(sizeof record));
            // POINTS holds the height as x and the width as y. Units count as pixels here, so 50
            // and -200 become 200 by 50.
            return {ToPixels(extent.y, kPixelsPerInch), ToPixels(extent.x, kPixelsPerInch)};
        }
        records = records.subspan(record.Words * sizeof(WORD));
    }
    return {kDefaultSide, kDefaultSide};
}

Metafile LoadWmf(Bytes bytes)
{
    const auto placeable = IsPlaceable(bytes) ? Peek<PlaceableHeader>(bytes) : PlaceableHeader{};
    if (placeable.Key != 0)
        bytes = bytes.subspan(sizeof placeable);
    const size_t length = HasWmfHeader(bytes) ? WmfLength(bytes) : 0;
    if (length == 0)
        return {};

    // Many programs write a wrong total into the header.
    std::vector<std::byte> copy(bytes.begin(), bytes.begin() + length);
    // mtSize counts words, so 100 bytes are entered as 50. The copy is changed, leaving the
    // caller's bytes as they came.
    auto header = Peek<METAHEADER>(copy);
    header.mtSize = static_cast<DWORD>(length / sizeof(WORD));
    std::memcpy(copy.data(), &header, sizeof header);

    const SIZE size = placeable.UnitsPerInch == 0
                          ? WindowExtentOf(Bytes(copy).subspan(sizeof header))
                          : SIZE{ToPixels(placeable.Right - placeable.Left, placeable.UnitsPerInch),
                                 ToPixels(placeable.Bottom - placeable.Top, placeable.UnitsPerInch)};
    // Back from pixels to hundredths of a millimetre: 96 pixels become 2540.
    const METAFILEPICT frame{MM_ANISOTROPIC, std::lround(size.cx * kHiMetricPerInch / kPixelsPerInch),
                             std::lround(size.cy * kHiMetricPerInch / kPixelsPerInch), nullptr};
    const auto* data = reinterpret_cast<const BYTE*>(copy.data());
    return {UniqueMetaFile(SetWinMetaFileBits(static_cast<UINT>(length), data, nullptr, &frame)), size};
}
}

PictureType MetafileTypeOf(Bytes bytes)
{
    const auto header = Peek<ENHMETAHEADER>(bytes);
    if (header.iType == EMR_HEADER && header.dSignature == ENHMETA_SIGNATURE)
        return PictureType::Emf;
    return IsPlaceable(bytes) || HasWmfHeader(bytes) ? PictureType::Wmf : PictureType::None;
}

Metafile LoadMetafile(Bytes bytes, PictureType type)
{
    // Anything but Emf is taken for a Windows metafile; without the header of one, the result has
    // no handle.
    return type == PictureType::Emf ? LoadEmf(bytes) : LoadWmf(bytes);
}
}
