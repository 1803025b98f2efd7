// Files read and written in one piece, with the engine's words for a failure.
#include "engine/files/WholeFile.h"

#include "engine/Refusal.h"
#include "platform/WholeFile.h"

namespace QVEngine
{
namespace
{
void RefuseOnError(UINT stringId, DWORD error)
{
    if (error != ERROR_SUCCESS)
        Refuse(stringId, QVPlatform::SystemErrorText(error));
}
}

std::string ReadWholeFile(const std::wstring& path)
{
    std::string content;
    RefuseOnError(IDS_ENGINE_CANNOT_READ, QVPlatform::ReadWholeFile(path, content));
    return content;
}

void ReplaceWholeFile(const std::wstring& path, std::string_view content)
{
    RefuseOnError(IDS_ENGINE_CANNOT_WRITE, QVPlatform::ReplaceWholeFile(path, content));
}
}
