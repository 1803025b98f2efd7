// A picture that cannot be loaded says why.
#include "model/core/PictureLoading.h"

#include <filesystem>
#include <fstream>

#include "model/core/DesignSite.h"
#include "resources/strings/Common.h"
#include "support/util/QVException.h"

namespace QVDesign
{
EnginePicture LoadPictureOrRefuse(const DesignSite& designer, const std::wstring& address)
{
    if (EnginePicture picture = designer.LoadPicture(address))
        return picture;
    // Opened only once loading has failed, and only to choose the message: a file that opens is
    // reported as no picture, while a missing one, or a web address, counts as unreadable.
    const bool readable = std::ifstream(std::filesystem::path(address), std::ios::binary).is_open();
    throw CQVException(readable ? IDS_FILE_NOT_A_PICTURE : IDS_PICTURE_FILE_UNREADABLE, address);
}
}
