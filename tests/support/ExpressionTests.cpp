// Arithmetic expressions: their values, their names, and what is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>

#include "kit/Iterations.h"
#include "support/expression/QVExpression.h"

using namespace ZERudov;

namespace
{
// Every name but "unknown" has the value of `NameValue`.
class Expression : public CQVExpression
{
public:
    // Parsing calls the virtual decode methods, so it has to run in this constructor and not in
    // the base class's. By then NameValue and m_decoders exist too.
    explicit Expression(std::wstring_view text) { ParseExpression(text); }

    double NameValue = 10.0;

    std::wstring Names() const
    {
        std::wstring names;
        for (const Decoder& decoder : m_decoders)
            names += decoder.GetSourceText() + L';';
        return names;
    }

private:
    struct Decoder : CExpFunDecoder
    {
        Decoder(std::wstring name, const double& value) : Name(std::move(name)), Value(value) {}
        double GetNumber() const override { return Value; }
        std::wstring GetSourceText() const override { return Name; }

        std::wstring Name;
        // Refers to the NameValue of the expression that created it, so a change there reaches the
        // next evaluation. A copied Expression would go on reading the value of its source.
        const double& Value;
    };

    const CExpFunDecoder* DecodeFunction(std::wstring_view name, std::wstring_view argument) override
    {
        // Name and argument are joined by a bar, so that Names() shows where the parser divided
        // them.
        return DecodeReference(std::wstring(name).append(L"|").append(argument));
    }

    const CExpFunDecoder* DecodeReference(std::wstring_view name) override
    {
        // A null pointer refuses the name and makes the whole expression invalid.
        return name == L"unknown" ? nullptr : &m_decoders.emplace_back(std::wstring(name), NameValue);
    }

    // A deque leaves existing elements in place when it grows at the end. The pointers handed to
    // the parser would dangle with a vector.
    std::deque<Decoder> m_decoders;
};
}

TEST(Expression, FollowsPrecedenceAndParentheses)
{
    // The remainder works on truncated whole numbers: 7.9 % 2.5 is 7 % 2 = 1, and 7 % 0.5 becomes
    // 7 % 0, which gives 0 just as division by zero does. A stray closing parenthesis groups all
    // that stands before it, so 2 + 3) * 4 is 20.
    const std::pair<const wchar_t*, double> cases[] = {
        {L"2 + 3 * 4", 14},        {L"10 - 3 - 2", 5},   {L"8 / 2 / 2", 2},
        {L"4 * (2 + 3)", 20},      {L"(2 + 3) * 4", 20}, {L"1 + 2 * (3) * 4", 25},
        {L"-(2 + 3)", -5},         {L"2 * (-3)", -6},    {L"+2", 2},
        {L"9 - 2 * (1 + (2))", 3}, {L"7 / 0", 0},        {L"7 % 0.5", 0},
        {L"7.9 % 2.5", 1},         {L"-7 % 2", -1},      {L"1.5.7 * 2", 3},
        {L". + .5", 0.5},          {L"-a * 2", -20},     {L"-2147483648 % (-1)", 0},
        {L"2 + 3) * 4", 20},       {L"*2", 2},
    };
    for (const auto& [text, value] : cases)
    {
        const Expression expression(text);
        EXPECT_TRUE(expression.IsValid()) << text;
        EXPECT_EQ(expression.EvaluateExpression(), value) << text;
    }
}

TEST(Expression, ClosesTheGroupsLeftOpenAtItsEnd)
{
    for (const auto& [text, value] : {std::pair{L"2*(3+4", 14.0}, {L"(2 + 3", 5.0}, {L"1 + 2 * (3 - (1", 5.0}})
    {
        const Expression expression(text);
        EXPECT_TRUE(expression.IsValid()) << text;
        // Nothing is left over for the next evaluation.
        EXPECT_EQ(expression.EvaluateExpression(), value) << text;
        EXPECT_EQ(expression.EvaluateExpression(), value) << text;
    }
}

TEST(Expression, RefusesMalformedTexts)
{
    // A sign is accepted at the start of the text or of a group only, so 2 * -3 is refused
    // although 2 * (-3) is fine. An invalid expression evaluates to 0.
    for (const wchar_t* text : {L"", L"  ", L"-", L"2 3", L"2 + + 3", L"2 +", L"2 *", L"2*+", L"2 * -3", L"2*(", L"()",
                                L"2(3)", L"--2", L"1 + unknown"})
    {
        const Expression expression(text);
        EXPECT_FALSE(expression.IsValid()) << text;
        EXPECT_EQ(expression.EvaluateExpression(), 0.0) << text;
    }
}

TEST(Expression, FindsTheEndsOfNames)
{
    // Without brackets a name runs to the next operator and loses its trailing blank. Within
    // brackets operators belong to the name, and a closing bracket followed by more text does not
    // end it: [a-b]c] is a-b]c.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"[Order Total] + 1", L"Order Total;"},
        {L"Order Total + 1", L"Order Total;"},
        {L"[a-b]c] * [d]", L"a-b]c;d;"},
        {L"f ( a(b)c ) - g(", L"f|a(b)c;g|;"},
        {L"[", L";"},
        {L"[open", L"open;"},
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(Expression(text).Names(), names);
}

TEST(Expression, ReadsItsNamesAtEveryEvaluation)
{
    Expression expression(L"a * (b + 1)");
    EXPECT_EQ(expression.EvaluateExpression(), 110);
    expression.NameValue = 2;
    // The text is not parsed again: 10 * (10 + 1) = 110 turns into 2 * (2 + 1) = 6.
    EXPECT_EQ(expression.EvaluateExpression(), 6);
}

TEST(Expression, SurvivesAnyText)
{
    // Deep enough to exhaust the stack if each group cost a recursive call.
    constexpr std::size_t kDepth = 200000;
    EXPECT_EQ(Expression(std::wstring(kDepth, L'(') + L'7' + std::wstring(kDepth, L')')).EvaluateExpression(), 7);
    // 400 digits exceed the range of a double, which ends near 1.8e308, so the value becomes
    // infinite.
    EXPECT_TRUE(std::isinf(Expression(std::wstring(400, L'9')).EvaluateExpression()));

    constexpr std::wstring_view kAlphabet = L"0129..  +-*/%(())[]ab";
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(16);
    for (int i = QVTest::Iterations(10000, 100000); i > 0; --i)
    {
        std::wstring text(random() % 12, L' ');
        for (wchar_t& character : text)
            character = kAlphabet[random() % kAlphabet.size()];
        const Expression expression(text);
        const double first = expression.EvaluateExpression();
        // NaN differs from itself, so this also demands that no text evaluates to NaN.
        ASSERT_EQ(expression.EvaluateExpression(), first) << text;
    }
}
