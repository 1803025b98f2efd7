// IQVPicture, and what hosts see of a picture: its Type, Width and Height.
#include "engine/com/PictureFacade.h"

#include <algorithm>

#include "engine/Refusal.h"
#include "engine/com/Scriptable.h"
#include "engine/com/Values.h"
#include "engine/files/WholeFile.h"
#include "engine/pictures/Picture.h"
#include "platform/Boundary.h"

namespace QVEngine
{
// Leads from a COM object of this library back to its picture.
struct IPictureSource : IUnknown
{
    virtual PicturePtr Source() const = 0;
};
}

// Differs from the id of INodeSource in its last byte. The two must stay distinct, since
// QueryInterface tells them apart by nothing else.
__CRT_UUID_DECL(QVEngine::IPictureSource, 0x7c1e5a40, 0x93d2, 0x4b6f, 0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x22)

namespace QVEngine
{
namespace
{
PicturePtr DecodeCopy(std::span<const std::byte> bytes)
{
    // The decoder gets its own buffer, so the caller's bytes need to last only for this call.
    return Picture::Decode({bytes.begin(), bytes.end()});
}

// Wraps a shared picture that may be missing. Loading swaps the pointer instead of altering the
// picture, so other holders of it notice nothing.
class PictureFacade final : public ComObject<IQVPicture, IPictureSource, Scriptable>
{
public:
    explicit PictureFacade(PicturePtr picture) : m_picture(std::move(picture)) {}

    PicturePtr Source() const override { return m_picture; }

    STDMETHODIMP LoadFromBytes(const BYTE* bytes, ULONG length) override
    {
        // A null pointer counts as no bytes, whatever the length says. The member is assigned only
        // after decoding, so an exception keeps the former picture.
        return ComBoundary([&] { m_picture = DecodeCopy(std::as_bytes(std::span(bytes, bytes ? length : 0))); });
    }

    STDMETHODIMP GetBytes(BYTE** bytes, ULONG* length) override
    {
        return ComBoundary([&] { HandOutBlock(Shown().Bytes(), OutParam(bytes), OutParam(length)); });
    }

    STDMETHODIMP GetType(PictureType* type) override
    {
        return ComAnswer(type, [&] { return Shown().Type(); });
    }

    STDMETHODIMP GetSize(SIZE* size) override
    {
        return ComAnswer(size, [&] { return Shown().Size(); });
    }

    STDMETHODIMP Render(HDC dc, const RECT* bounds, const PictureLayout* layout) override
    {
        if (!dc || !bounds || !layout)
            return E_POINTER;
        return ComBoundary([&] { Shown().Render(dc, *bounds, *layout); });
    }

private:
    enum : DISPID
    {
        // The order must match the list of names in IdOf: "Height" is third there and gets 3.
        kType = 1,
        kWidth,
        kHeight,
    };

    // Stands in for a missing picture, so that the getters and Render need no null check of their
    // own.
    const Picture& Shown() const
    {
        static const Picture empty;
        return m_picture ? *m_picture : empty;
    }

    DISPID IdOf(std::wstring_view name) const override { return IdInList(name, {L"Type", L"Width", L"Height"}, kType); }

    Variant Run(DISPID id, const Invocation& call) override
    {
        // All three properties are read-only, so an assignment fails as an unknown member.
        call.ExpectCall(0);
        switch (id)
        {
        case kType: return static_cast<int>(Shown().Type());
        case kWidth: return static_cast<int>(Shown().Size().cx);
        case kHeight: return static_cast<int>(Shown().Size().cy);
        default: throw HResultError(DISP_E_MEMBERNOTFOUND);
        }
    }

    PicturePtr m_picture;
};
}

ComPtr<IQVPicture> WrapPicture(PicturePtr picture)
{
    return MakeCom<PictureFacade>(std::move(picture)).Get();
}

Variant ToPictureValue(const PicturePtr& picture)
{
    // A missing picture becomes an empty value, not an object around an empty picture, so a host
    // can see that there is none.
    return picture ? ToDispatchValue(WrapPicture(picture).Get()) : Variant();
}

PicturePtr PictureOf(const Variant& value, const Member& member)
{
    // ObjectFacade::Put takes the null pointer as the order to erase the member.
    if (IsNothing(value))
        return nullptr;
    // Text is taken as a path, and the file is read at once. Later changes to the file do not
    // reach the picture.
    if (value.vt == VT_BSTR)
    {
        const std::string content = ReadWholeFile(value.AsText());
        return DecodeCopy(std::as_bytes(std::span(content)));
    }
    const auto source = value.AsObject<IPictureSource>();
    if (!source)
        Refuse(IDS_ENGINE_WRONG_TYPE, member.Name);
    // Hands over the picture and not its wrapper, so a later LoadFromBytes on that wrapper leaves
    // the member alone.
    return source->Source();
}

void HandOutBlock(std::span<const std::byte> bytes, BYTE*& block, ULONG& length)
{
    // A size beyond MAXDWORD would not fit into the ULONG length, so it takes the same way out as
    // a failed allocation.
    auto* copy = bytes.size() <= MAXDWORD ? static_cast<std::byte*>(CoTaskMemAlloc(bytes.size())) : nullptr;
    // A null block is an error only if there was something to copy; an empty input may go out as
    // null with length 0.
    if (!copy && !bytes.empty())
        throw HResultError(E_OUTOFMEMORY);
    std::ranges::copy(bytes, copy);
    block = reinterpret_cast<BYTE*>(copy);
    length = static_cast<ULONG>(bytes.size());
}
}
