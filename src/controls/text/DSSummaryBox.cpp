// The summary box.
#include "controls/text/DSSummaryBox.h"

#include "resources/strings/TypeNames.h"
#include "support/vocabulary/ControlKinds.h"
#include "support/vocabulary/EnumTables.h"

namespace QVDesign
{
// Shows an aggregate whose source is either a linked field or a free expression. The display text
// and the engine exchange both read the source through GetDataField, so neither needs to know
// which of the two it is.
CDSSummaryBox::CDSSummaryBox(CDSCellRoot& cell)
    : CDSTextBox(cell, QVControlType::SummaryBox), CObjectAttacher(static_cast<CDSObject&>(*this))
{
}

ObjectType CDSSummaryBox::GetType() const
{
    return {ClassId::SummaryBox, ControlKindOf(QVControlType::SummaryBox).Name, IDS_TYPE_SUMMARY_BOX};
}

void CDSSummaryBox::SetDataField(const std::wstring& text)
{
    DataField.Load(text);
    // The link must be loaded first, because its state decides whether the text is stored as an
    // expression or the old expression is emptied.
    ChangeJournal::Store(m_expression, DataField ? std::wstring() : text);
}

std::wstring CDSSummaryBox::BuildDisplayText() const
{
    std::wstring arguments = GetDataField();
    if (UsesDisplayField() && DisplayField)
        arguments += L',' + DisplayField.Text();
    if (UsesRankNo())
        arguments += L',' + std::to_wstring(RankNo);
    // With MaxN, the field Price and RankNo 2 the arguments are (Price,2); with Sum they are
    // (Price).
    return FindEnumTextByValue(SummaryFun, GetEnumTable<FillSummaryFunTable>()).value_or(L"") + L'(' + arguments + L')';
}

void CDSSummaryBox::Exchange(EngineExchange& engine)
{
    CDSTextBox::Exchange(engine);
    engine.Value(L"Format", Format);
    engine.Value(L"SummaryFun", SummaryFun);
    engine.Value(L"RankNo", RankNo);
    engine.Value(L"SummaryScope", SummaryScope);

    const std::wstring dataField = engine.ValueOf(L"DataField", GetDataField());
    if (engine.IsLoading())
        SetDataField(dataField);
    ExchangeLink(engine, L"DisplayField", DisplayField);
}
}
