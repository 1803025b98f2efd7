// Pictures as COM objects.
#pragma once

#include <cstddef>
#include <span>

#include "engine/contract/EngineInterfaces.h"
#include "engine/objects/Node.h"
#include "platform/com/Variant.h"

namespace QVEngine
{
// A null picture gives an empty object, to be loaded from bytes. Loading never changes a picture stored elsewhere.
ComPtr<IQVPicture> WrapPicture(PicturePtr picture);

// Empty for a null picture.
Variant ToPictureValue(const PicturePtr& picture);

// The picture that a value stands for: a picture object, the path of an image file, or nothing.
PicturePtr PictureOf(const Variant& value, const Member& member);

// A copy from the COM task allocator, for the caller to free.
void HandOutBlock(std::span<const std::byte> bytes, BYTE*& block, ULONG& length);
}
