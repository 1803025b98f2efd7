// Makes value labels from a template: plain text with pieces of the form "[#expression#]" or "[#expression:format#]".
// An expression reaches the chart through ChartVar(name) and a report parameter through {name}.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/chart/ChartVariables.h"

namespace ZERudov
{
class CChartTextExpression;

class CChartTextBuilder
{
public:
    // Means something only to the derived class.
    using ParameterHandle = const void*;

    explicit CChartTextBuilder(std::wstring templateText);
    virtual ~CChartTextBuilder();

    // Null when the report has no such parameter.
    virtual ParameterHandle FindParameter(std::wstring_view name) const = 0;
    virtual std::wstring GetParameterName(ParameterHandle parameter) const = 0;
    virtual std::wstring GetParameterValueText(ParameterHandle parameter) const = 0;
    virtual bool IsParameterNull(ParameterHandle parameter) const = 0;
    virtual double GetParameterValueNumber(ParameterHandle parameter) const = 0;

    // Finds the pieces. One whose expression is invalid stays in the labels as it was typed.
    void ParseChartText();

    // Starts with a colour marker only when the template is a single piece whose format gives one.
    std::wstring BuildText(const ChartItem& item);

private:
    std::wstring m_templateText;
    const ChartItem* m_currentItem = nullptr; // Set while a text is being built.
    std::vector<std::unique_ptr<CChartTextExpression>> m_pieces;
};
}
