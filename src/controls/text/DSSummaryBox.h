// The box that shows an aggregate of a field or an expression. Groups can be sorted by one.
#pragma once

#include "model/controls/DSTextBox.h"
#include "model/data/NamedLinks.h"

namespace QVDesign
{
class CDSSummaryBox final : public CDSTextBox, public CObjectAttacher
{
public:
    explicit CDSSummaryBox(CDSCellRoot& cell);

    std::wstring Format;
    QVSummaryFun SummaryFun = QVSummaryFun::Sum;
    int RankNo = 1;
    std::wstring SummaryScope; // Only carried from load to save.
    FieldLink DataField{*this};
    FieldLink DisplayField{*this}; // Shown in place of the least or greatest value.

    bool UsesDisplayField() const { return SummaryFun == QVSummaryFun::Min || SummaryFun == QVSummaryFun::Max; }
    bool UsesRankNo() const { return SummaryFun == QVSummaryFun::MinN || SummaryFun == QVSummaryFun::MaxN; }

    // The name of the field, or the expression.
    std::wstring GetDataField() const { return DataField ? DataField.Text() : m_expression; }
    // A text that names no field is kept as an expression. Records nothing.
    void SetDataField(const std::wstring& text);

    ObjectType GetType() const override;
    std::wstring BuildDisplayText() const override;

private:
    void Exchange(EngineExchange& engine) override;

    std::wstring m_expression;
};
}
