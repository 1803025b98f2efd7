// A picture of the engine: the original bytes of an image file, and the means to draw them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/contract/EngineInterfaces.h"
#include "platform/com/ComPtr.h"

namespace QVEngine
{
// A counted reference that may be null. Copies refer to the same picture, and compare equal.
class EnginePicture
{
public:
    EnginePicture() = default;
    explicit EnginePicture(ComPtr<IQVPicture> picture) : m_picture(std::move(picture)) {}

    explicit operator bool() const { return m_picture.Get() != nullptr; }
    bool operator==(const EnginePicture& other) const { return m_picture.Get() == other.m_picture.Get(); }
    IQVPicture* Interface() const { return m_picture.Get(); }

    // Answers the engine's status and does not throw: bytes that are no picture fail and change nothing.
    [[nodiscard]] HRESULT LoadFromBytes(std::span<const std::byte> bytes) const;

    std::vector<std::byte> Bytes() const;
    PictureType Type() const;
    // In pixels; a metafile is measured at 96 pixels per inch.
    SIZE Size() const;

    // Draws into the rectangle, in the logical units of the device context, whose state it leaves as it was.
    void Render(HDC dc, const RECT& bounds, const PictureLayout& layout) const;

private:
    ComPtr<IQVPicture> m_picture;
};
}
