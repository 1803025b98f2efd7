// A list member of a node as a COM object.
#pragma once

#include "engine/com/ObjectFacade.h"

namespace QVEngine
{
ComPtr<IQVCollection> WrapCollection(NodePtr owner, const Member& member, SerializerPtr serializer);

// An object or a picture, counted from 1.
Variant ItemOf(Node& owner, const Member& member, int index, const SerializerPtr& serializer);
}
