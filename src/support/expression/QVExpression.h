// Arithmetic expressions over numbers, references and functions, parsed once and evaluated many times.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZERudov
{
// The source of the value of one reference or function in an expression.
class CExpFunDecoder
{
public:
    virtual ~CExpFunDecoder() = default;

    virtual double GetNumber() const = 0;

    // The text that names the source.
    virtual std::wstring GetSourceText() const = 0;
};

enum class ExpressionItemKind
{
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    OpenGroup,
    CloseGroup,
    Number,
    Reference,
    Function
};

// One token of an expression.
struct ExpressionItem
{
    ExpressionItemKind Kind;
    double Value = 0.0;                      // Of a number.
    bool Negate = false;                     // A unary minus stood before the number, reference or function.
    const CExpFunDecoder* Decoder = nullptr; // Of a reference or function.
};

// Knows + - * / % and parentheses. Names are resolved by the derived class, which owns the decoders it hands out.
class CQVExpression
{
public:
    virtual ~CQVExpression() = default;

    // Replaces the expression. It is invalid when the text is malformed or holds a name that has no decoder.
    void ParseExpression(std::wstring_view text);

    bool IsValid() const { return m_valid; }

    // The value with the current values of the names. An invalid expression and a division by zero give 0.
    double EvaluateExpression() const;

protected:
    // Null when the function or its argument is unknown.
    virtual const CExpFunDecoder* DecodeFunction(std::wstring_view name, std::wstring_view argument) = 0;

    // Null when the name is unknown.
    virtual const CExpFunDecoder* DecodeReference(std::wstring_view name) = 0;

    const std::vector<ExpressionItem>& Items() const { return m_items; }

private:
    bool Tokenize(std::wstring_view text);
    ExpressionItem TakeName(std::wstring_view& text);

    std::vector<ExpressionItem> m_items;
    bool m_valid = false;
};
}
