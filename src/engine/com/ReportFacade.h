// A report node as a COM object.
#pragma once

#include "engine/com/ObjectFacade.h"

namespace QVEngine
{
// A new, empty report: what the class object creates.
ComPtr<IUnknown> CreateReport();

// For a node that has no facade at the moment.
ComPtr<IQVObject> WrapReport(NodePtr report, SerializerPtr serializer);
}
