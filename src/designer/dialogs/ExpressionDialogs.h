// The data reference picker and the expression builder, which the text dialogs open.
#pragma once

#include "designer/dialogs/EditingDialogs.h"

namespace QVDesign
{
// What an expression may refer to, and hold.
struct ExpressionContext
{
    ObjectRef<CDSReport> Report;
    MemoTextMode Mode = MemoTextMode::Report;
    // For the argument of a summary, which has no format and no summary of its own.
    bool NoFormat = false;
};

// Both answer none when they are cancelled.
std::optional<std::wstring> PickDataReference(const ExpressionContext& context);
std::optional<std::wstring> BuildExpression(const ExpressionContext& context, const std::wstring& text);

struct ExpressionParts
{
    std::wstring Expression;
    std::wstring Format;
};

// Splits at the first colon that does not stand between some "[" and some "]".
ExpressionParts SplitExpressionAndFormat(const std::wstring& text);
}
