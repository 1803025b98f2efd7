// The picture that a row naming a picture file, a picture box or the picture dialogs take from a file or an address.
#pragma once

#include <string>

#include "engine/contract/EnginePicture.h"
#include "model/core/DSObject.h"

namespace QVDesign
{
// The picture of a file or address. When it gives none, throws CQVException that says why: the file cannot be read,
// or it is no picture. Memory that runs out is thrown as std::bad_alloc.
EnginePicture LoadPictureOrRefuse(const DesignSite& designer, const std::wstring& address);
}
