// Checked calls into the engine.
#include "engine/contract/EngineCall.h"

#include "platform/com/Bstr.h"
#include "platform/com/TaskMemory.h"

namespace QVEngine
{
// Turns the engine's failures into exceptions and its blocks into vectors.
void CheckEngineCall(HRESULT result)
{
    if (SUCCEEDED(result))
        return;
    ComPtr<IErrorInfo> error;
    Bstr reason;
    // Fetching the error object also clears it from the thread, so the reason can be read only
    // once.
    if (GetErrorInfo(0, error.GetAddressOf()) == S_OK)
        error->GetDescription(reason.Put());
    throw HResultError(result, reason.Text());
}

std::vector<std::byte> TakeBlock(BYTE* block, ULONG length)
{
    // Takes ownership before copying, so the block is freed even if the vector cannot be
    // allocated.
    const TaskMemory<std::byte> bytes(reinterpret_cast<std::byte*>(block));
    return {bytes.get(), bytes.get() + length};
}
}
