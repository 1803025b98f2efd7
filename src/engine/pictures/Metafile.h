// Enhanced and Windows metafiles, read from bytes that may come from anywhere.
#pragma once

#include <cstddef>
#include <span>

#include "engine/contract/EngineInterfaces.h"
#include "platform/Handles.h"

namespace QVEngine
{
struct Metafile
{
    UniqueMetaFile Handle;
    // At 96 pixels per inch.
    SIZE Size{};
};

// Emf, Wmf or None, by the signature alone.
PictureType MetafileTypeOf(std::span<const std::byte> bytes);

// Without a handle when the bytes are damaged.
Metafile LoadMetafile(std::span<const std::byte> bytes, PictureType type);
}
