// Tokenizes, checks and evaluates expressions. Nothing here recurses, so no depth of nesting can overflow the stack.
#include "support/expression/QVExpression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "support/util/Strings.h"

namespace ZERudov
{
namespace
{
using enum ExpressionItemKind;

// In the order of ExpressionItemKind.
constexpr std::wstring_view kSymbols = L"+-*/%()";
constexpr std::wstring_view kNumberCharacters = L"0123456789.";

bool IsOneOf(wchar_t character, std::wstring_view set)
{
    return set.find(character) != set.npos;
}

// Splits the first `count` characters off the text, or all if there are fewer.
std::wstring_view Take(std::wstring_view& text, std::size_t count)
{
    const std::wstring_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

// The whole run of digits and points is consumed; its longest valid beginning is the value.
double TakeNumber(std::wstring_view& text)
{
    const std::wstring_view run = Take(text, text.find_first_not_of(kNumberCharacters));
    const std::string digits(run.begin(), run.end());
    double value = 0.0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc::result_out_of_range)
        return digits[digits.find_first_not_of('0')] == '.' ? 0.0 : HUGE_VAL;
    return value;
}

// The name ends at the first "]" that only blanks part from a symbol or from the end of the text.
std::wstring TakeBracketedName(std::wstring_view& text)
{
    text.remove_prefix(1);
    std::size_t end = text.npos;
    for (std::size_t bracket = text.find(L']', 1); bracket != text.npos; bracket = text.find(L']', bracket + 1))
    {
        const std::size_t next = text.find_first_not_of(L' ', bracket + 1);
        if (next == text.npos || IsOneOf(text[next], kSymbols))
        {
            end = next;
            break;
        }
    }
    std::wstring name = TrimWhiteSpace(Take(text, end));
    if (name.ends_with(L']'))
        name.pop_back();
    return TrimWhiteSpace(name);
}

// Consumes "(", the argument and its matching ")", if it has one.
std::wstring TakeArgument(std::wstring_view& text)
{
    text.remove_prefix(1);
    std::size_t length = 0;
    for (int depth = 1; length < text.size(); ++length)
    {
        depth += (text[length] == L'(') - (text[length] == L')');
        if (depth == 0)
            break;
    }
    const std::wstring_view argument = Take(text, length);
    Take(text, 1);
    return TrimWhiteSpace(argument);
}

bool IsValue(ExpressionItemKind kind)
{
    return kind == Number || kind == Reference || kind == Function;
}

bool IsAdditive(ExpressionItemKind kind)
{
    return kind == Add || kind == Subtract;
}

bool IsMultiplicative(ExpressionItemKind kind)
{
    return kind == Multiply || kind == Divide || kind == Remainder;
}

// Operands and operators must alternate. Tolerated are a sign at the start of a group, any operator before the very
// first value, a ")" too many, which closes everything before it, and groups still open at the end, which close there.
bool ValidateExpression(const std::vector<ExpressionItem>& items)
{
    bool afterOperand = false;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const ExpressionItemKind kind = items[i].Kind;
        const bool startsOperand = IsValue(kind) || kind == OpenGroup;
        const bool isSign = IsAdditive(kind) && (i == 0 || items[i - 1].Kind == OpenGroup);
        const bool isIgnored = IsMultiplicative(kind) && i == 0 && items.size() > 1 && IsValue(items[1].Kind);
        if (startsOperand == afterOperand && !isSign && !isIgnored)
            return false;

        afterOperand = IsValue(kind) || kind == CloseGroup;
    }
    return afterOperand;
}

double ApplyExpressionOperator(ExpressionItemKind operation, double left, double right)
{
    switch (operation)
    {
    case Add: return left + right;
    case Subtract: return left - right;
    case Multiply: return left * right;
    case Divide: return right == 0.0 ? 0.0 : left / right;
    // Adding 0 turns the negative zero of -4 % 2 into a plain one.
    default: return std::trunc(right) == 0.0 ? 0.0 : std::fmod(std::trunc(left), std::trunc(right)) + 0.0;
    }
}

// The running value of one open group: a sum of terms, the last of which may still gain factors.
class ExpressionStackEntry
{
public:
    void TakeOperand(double value)
    {
        m_term = m_term ? ApplyExpressionOperator(m_termOperator, *m_term, value) : value;
    }

    void TakeOperator(ExpressionItemKind operation)
    {
        if (IsAdditive(operation))
        {
            m_sum = Value();
            m_sumOperator = operation;
            m_term.reset();
        }
        else
            m_termOperator = operation;
    }

    double Value() const { return m_term ? ApplyExpressionOperator(m_sumOperator, m_sum, *m_term) : m_sum; }

private:
    double m_sum = 0.0;
    std::optional<double> m_term;
    ExpressionItemKind m_sumOperator = Add;
    ExpressionItemKind m_termOperator = Multiply;
};

// Closes the innermost group, whose value becomes an operand of the group around it.
void ReduceExpressionStack(std::vector<ExpressionStackEntry>& stack)
{
    const double value = stack.back().Value();
    stack.pop_back();
    if (stack.empty())
        stack.emplace_back();
    stack.back().TakeOperand(value);
}

double CurrentValue(const ExpressionItem& item)
{
    const double value = item.Decoder ? item.Decoder->GetNumber() : item.Value;
    return item.Negate ? -value : value;
}
}

void CQVExpression::ParseExpression(std::wstring_view text)
{
    m_items.clear();
    m_valid = Tokenize(text) && ValidateExpression(m_items);
}

bool CQVExpression::Tokenize(std::wstring_view text)
{
    bool pendingMinus = false;
    while (!text.empty())
    {
        const wchar_t first = text.front();
        const bool atGroupStart = !pendingMinus && (m_items.empty() || m_items.back().Kind == OpenGroup);
        if (first == L' ' || (first == L'-' && atGroupStart))
        {
            pendingMinus |= first == L'-';
            text.remove_prefix(1);
            continue;
        }

        if (IsOneOf(first, kSymbols))
        {
            if (pendingMinus)
                m_items.push_back({Subtract});
            m_items.push_back({static_cast<ExpressionItemKind>(kSymbols.find(first))});
            text.remove_prefix(1);
        }
        else
        {
            ExpressionItem item =
                IsOneOf(first, kNumberCharacters) ? ExpressionItem{Number, TakeNumber(text)} : TakeName(text);
            if (item.Kind != Number && !item.Decoder)
                return false;
            item.Negate = pendingMinus;
            m_items.push_back(item);
        }
        pendingMinus = false;
    }
    return true;
}

ExpressionItem CQVExpression::TakeName(std::wstring_view& text)
{
    const std::wstring name =
        text.starts_with(L'[') ? TakeBracketedName(text) : TrimWhiteSpace(Take(text, text.find_first_of(kSymbols)));
    if (text.starts_with(L'('))
        return {.Kind = Function, .Decoder = DecodeFunction(name, TakeArgument(text))};
    return {.Kind = Reference, .Decoder = DecodeReference(name)};
}

double CQVExpression::EvaluateExpression() const
{
    if (!m_valid)
        return 0.0;

    std::vector<ExpressionStackEntry> stack(1);
    for (const ExpressionItem& item : m_items)
    {
        if (IsValue(item.Kind))
            stack.back().TakeOperand(CurrentValue(item));
        else if (item.Kind == OpenGroup)
            stack.emplace_back();
        else if (item.Kind == CloseGroup)
            ReduceExpressionStack(stack);
        else
            stack.back().TakeOperator(item.Kind);
    }
    while (stack.size() > 1)
        ReduceExpressionStack(stack);
    return stack.back().Value();
}
}
