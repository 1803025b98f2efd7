// The values of nodes as COM knows them: VARIANTs and OLE fonts.
#pragma once

#include "engine/objects/Node.h"
#include "platform/com/Variant.h"

namespace QVEngine
{
Variant ToVariant(const Scalar& value);

// Converts to a kind of scalar; the member gives its name to the refusal.
Scalar ToScalar(const Variant& value, MemberKind kind, const Member& member);

// A scalar member. A parameter's Value keeps its type, which the parameter's DataType helps to tell.
Variant GetScalar(const Node& node, const Member& member);
void PutScalar(Node& node, const Member& member, const Variant& value);

// Empty, Null and Nothing all unset a member that can be absent.
bool IsNothing(const Variant& value);

ComPtr<IFont> ToOleFont(const Node& font);
void SetFromOleFont(Node& font, IFont& source);
}
