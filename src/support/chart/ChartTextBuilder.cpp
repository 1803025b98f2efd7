// The pieces of a label template and the decoders through which their expressions read the chart and the report.
#include "support/chart/ChartTextBuilder.h"

#include "platform/ScopeExit.h"
#include "platform/Text.h"
#include "support/expression/QVExpression.h"
#include "support/format/NumericFormat.h"
#include "support/text/TextDrawing.h"
#include "support/vocabulary/EnumTables.h"

namespace ZERudov
{
namespace
{
// Parsing cuts the marked pieces out of a template and compiles each into an expression. Building
// then evaluates them for one chart item and splices the results between the untouched stretches
// of text. While a piece is being parsed, it turns the names in it into decoders, which it owns
// from then on. Pieces and decoders refer to the builder's current item pointer itself, not to an
// item, so one parse serves any number of items. ParseChartText has to run before BuildText, or
// the template comes out unchanged.
constexpr std::wstring_view kPieceStart = L"[#";
constexpr std::wstring_view kPieceEnd = L"#]";
constexpr wchar_t kChartVarFunction[] = L"ChartVar";

class CChartExpFunDecoder : public CExpFunDecoder
{
public:
    // The value as it is shown when the piece has no format of its own.
    virtual std::wstring GetValueText() const = 0;
    // Asked only when a piece consists of this name and nothing else; the piece is then empty,
    // even if it has a format.
    virtual bool IsNull() const = 0;
};

class CChartParameterDecoder final : public CChartExpFunDecoder
{
public:
    CChartParameterDecoder(const CChartTextBuilder& builder, CChartTextBuilder::ParameterHandle parameter)
        : m_builder(builder), m_parameter(parameter)
    {
    }

    double GetNumber() const override { return m_builder.GetParameterValueNumber(m_parameter); }
    std::wstring GetSourceText() const override { return m_builder.GetParameterName(m_parameter); }
    std::wstring GetValueText() const override { return m_builder.GetParameterValueText(m_parameter); }
    bool IsNull() const override { return m_builder.IsParameterNull(m_parameter); }

private:
    const CChartTextBuilder& m_builder;
    CChartTextBuilder::ParameterHandle m_parameter;
};

class CChartVarDecoder final : public CChartExpFunDecoder
{
public:
    CChartVarDecoder(const ChartItem* const& currentItem, QVChartVar variable)
        : m_currentItem(currentItem), m_variable(variable)
    {
    }

    double GetNumber() const override { return GetChartVarValue(*m_currentItem, m_variable); }
    std::wstring GetValueText() const override { return FormatChartVar(*m_currentItem, m_variable); }
    bool IsNull() const override { return false; }

    std::wstring GetSourceText() const override
    {
        const auto name = FindEnumNameByValue(m_variable, GetEnumTable<FillChartVarTable>());
        return name ? FormatText(L"%s(%s)", +kChartVarFunction, *name) : std::wstring();
    }

private:
    // A reference to the builder's pointer, which BuildText sets after this decoder was made. It
    // is dereferenced without a check, so values may be read only while a text is being built.
    const ChartItem* const& m_currentItem;
    QVChartVar m_variable;
};
}

// The piece that occupies [Start, End) of a template, its markers included.
class CChartTextExpression final : public CQVExpression
{
public:
    CChartTextExpression(const CChartTextBuilder& builder, const ChartItem* const& currentItem,
                         std::wstring_view templateText, std::size_t start, std::size_t end)
        : Start(start), End(end), m_builder(builder), m_currentItem(currentItem)
    {
        // The tail is cut first, because `end` counts from the start of the template. In
        // "a[#x:0#]" the piece is [1, 8): cutting to 6 characters leaves "a[#x:0", and dropping
        // the first 3 leaves "x:0".
        const std::wstring_view inner =
            templateText.substr(0, end - kPieceEnd.size()).substr(start + kPieceStart.size());
        // The first colon divides the piece, so a format may contain further colons but an
        // expression may not. Without a colon, npos makes the whole piece the expression.
        const std::size_t colon = inner.find(L':');
        const std::wstring_view formatText = colon != inner.npos ? inner.substr(colon + 1) : std::wstring_view();
        // Parsing calls back into the two Decode methods below, which use m_builder and
        // m_decoders. It therefore runs in the body, when the members exist and the overrides of
        // this class are in effect.
        ParseExpression(inner.substr(0, colon));
        // A colon with nothing after it counts as no format.
        m_hasFormat = !formatText.empty();
        m_format = ParseNumericFormat(formatText);
    }

    std::wstring EvaluateChartPiece() const
    {
        // A single item that is a name and has no minus sign. Its decoder is then the first one
        // kept, and m_decoders gives access to the text and null state that the base type lacks.
        const bool isLoneName = Items().size() == 1 && Items().front().Decoder && !Items().front().Negate;
        if (isLoneName && m_decoders.front()->IsNull())
            return {};
        if (isLoneName && !m_hasFormat)
            return m_decoders.front()->GetValueText();
        // Numbers, negated names and longer expressions come here even without a format of their
        // own, and so does a lone name that has one.
        return FormatNumber(m_format, EvaluateExpression());
    }

    const std::size_t Start;
    const std::size_t End;

private:
    // Null for another function or an unknown variable. The function's name is compared without
    // regard to case.
    const CExpFunDecoder* DecodeFunction(std::wstring_view name, std::wstring_view argument) override
    {
        const std::optional<int> variable = FindEnumValueByName(argument, GetEnumTable<FillChartVarTable>());
        if (!variable || !EqualsNoCase(name, kChartVarFunction))
            return nullptr;
        return Keep(std::make_unique<CChartVarDecoder>(m_currentItem, static_cast<QVChartVar>(*variable)));
    }

    const CExpFunDecoder* DecodeReference(std::wstring_view name) override
    {
        // "{Year}" is looked up as "Year", and a name without braces as it stands. The two braces
        // differ, so a match has at least two characters and the length cannot wrap.
        if (name.starts_with(L'{') && name.ends_with(L'}'))
            name = name.substr(1, name.size() - 2);
        const CChartTextBuilder::ParameterHandle parameter = m_builder.FindParameter(name);
        return parameter ? Keep(std::make_unique<CChartParameterDecoder>(m_builder, parameter)) : nullptr;
    }

    const CExpFunDecoder* Keep(std::unique_ptr<CChartExpFunDecoder> decoder)
    {
        // The expression holds plain pointers to the decoders. Each has its own allocation, so its
        // address stays valid when the vector grows.
        return m_decoders.emplace_back(std::move(decoder)).get();
    }

    const CChartTextBuilder& m_builder;
    const ChartItem* const& m_currentItem;
    bool m_hasFormat = false;
    CNumericFormat m_format;
    std::vector<std::unique_ptr<CChartExpFunDecoder>> m_decoders;
};

CChartTextBuilder::CChartTextBuilder(std::wstring templateText) : m_templateText(std::move(templateText)) {}

// Defined here because the header only declares CChartTextExpression, and destroying the pieces
// needs the complete type.
CChartTextBuilder::~CChartTextBuilder() = default;

// Looks up parameters through pure virtual methods, so it must not be called from the constructor
// or destructor of this class. Calling it again replaces the earlier pieces.
void CChartTextBuilder::ParseChartText()
{
    m_pieces.clear();
    for (std::size_t start = m_templateText.find(kPieceStart); start != std::wstring::npos;)
    {
        const std::size_t close = m_templateText.find(kPieceEnd, start + kPieceStart.size());
        // A start without an end closes the search, and the rest of the template remains plain
        // text.
        if (close == std::wstring::npos)
            break;
        const std::size_t end = close + kPieceEnd.size();
        auto piece = std::make_unique<CChartTextExpression>(*this, m_currentItem, m_templateText, start, end);
        if (piece->IsValid())
            m_pieces.push_back(std::move(piece));
        // Continues after the end marker even if the piece was rejected. So the pieces are in
        // order and do not overlap, which BuildText relies on when it subtracts offsets.
        start = m_templateText.find(kPieceStart, end);
    }
}

std::wstring CChartTextBuilder::BuildText(const ChartItem& item)
{
    const ScopedValue current(m_currentItem, &item);
    std::wstring text;
    std::size_t copied = 0;
    for (const auto& piece : m_pieces)
    {
        const std::wstring value = piece->EvaluateChartPiece();
        const bool isWholeTemplate = piece->Start == 0 && piece->End == m_templateText.size();
        // Copies the plain text since the previous piece. For "ab[#x#]cd" with the value 5 this
        // adds "ab", then "5" follows, `copied` becomes 7 and the final append adds "cd".
        text.append(m_templateText, copied, piece->Start - copied);
        text.append(isWholeTemplate ? value : ParseColorPrefix(value).Text);
        copied = piece->End;
    }
    return text.append(m_templateText, copied);
}
}
