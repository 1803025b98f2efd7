// The calls behind EnginePicture.
#include "engine/contract/EnginePicture.h"

#include "engine/contract/EngineCall.h"

namespace QVEngine
{
// Wraps the engine's picture calls. Loading reports every outcome as a status, even for a null
// wrapper, while the other methods throw.
HRESULT EnginePicture::LoadFromBytes(std::span<const std::byte> bytes) const
{
    if (!m_picture)
        return E_POINTER;
    // The engine takes a 32-bit length; without this limit the cast would wrap, and 4294967297
    // bytes would be passed as 1.
    if (bytes.size() > MAXDWORD)
        return E_INVALIDARG;
    return m_picture->LoadFromBytes(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<ULONG>(bytes.size()));
}

std::vector<std::byte> EnginePicture::Bytes() const
{
    BYTE* bytes = nullptr;
    ULONG length = 0;
    CheckEngineCall(Required(m_picture).GetBytes(&bytes, &length));
    // TakeBlock frees the engine's block, so it must not be touched afterwards.
    return TakeBlock(bytes, length);
}

PictureType EnginePicture::Type() const
{
    PictureType type = PictureType::None;
    CheckEngineCall(Required(m_picture).GetType(&type));
    return type;
}

SIZE EnginePicture::Size() const
{
    SIZE size{};
    CheckEngineCall(Required(m_picture).GetSize(&size));
    return size;
}

void EnginePicture::Render(HDC dc, const RECT& bounds, const PictureLayout& layout) const
{
    CheckEngineCall(Required(m_picture).Render(dc, &bounds, &layout));
}
}
