// What the picture dialog and the image collection dialog both do with a picture.
#pragma once

#include "designer/dialogs/EditingDialogs.h"

namespace QVDesign
{
// Also the extension of its files. Empty for an unknown type.
std::wstring GetPictureTypeName(PictureType type);

// False for a null picture too.
bool HasSize(const EnginePicture& picture);

// Asks for a file and loads its picture. Null when none was chosen, or when the file gives no picture: the user
// has then been told why.
std::optional<EnginePicture> LoadChosenPicture(const DesignSite& designer);

// Asks for a file and writes the picture's stored bytes there, whatever its name. Throws when that fails; an old file
// of that name is then left as it was.
void SavePictureAs(const EnginePicture& picture, const DesignSite& designer);

// Paints an owner-drawn item as a sunken frame with the whole picture, which may be null, in its middle.
void DrawPicturePreview(const DRAWITEMSTRUCT& item, const EnginePicture& picture, QVBackStyle backStyle);
}
