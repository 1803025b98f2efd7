// The JSON library allocates as it destroys a document that holds arrays or objects. It cannot fail there without
// ending the process, so documents are let go of here, where the checked build's fault switch leaves them alone.
#pragma once

#include "platform/Faults.h"

namespace QVEngine
{
template <typename Json>
void Discard(Json& document)
{
    const QVPlatform::FaultsPaused paused;
    document = nullptr;
}
}
