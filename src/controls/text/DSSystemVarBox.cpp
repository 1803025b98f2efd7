// The system-variable box.
#include "controls/text/DSSystemVarBox.h"

#include "resources/strings/TypeNames.h"
#include "support/vocabulary/ControlKinds.h"
#include "support/vocabulary/EnumTables.h"

namespace QVDesign
{
// Displays a system variable as its word from the enum table, and exchanges GroupIndex even for
// variables that do not use it.
ObjectType CDSSystemVarBox::GetType() const
{
    return {ClassId::SystemVarBox, ControlKindOf(QVControlType::SystemVarBox).Name, IDS_TYPE_SYSTEM_VAR_BOX};
}

std::wstring CDSSystemVarBox::BuildDisplayText() const
{
    const std::wstring word = FindEnumTextByValue(SystemVar, GetEnumTable<FillSystemVarTable>()).value_or(L"");
    // With GroupIndex 2 a group variable shows as #word(2)#; a value that the table lacks leaves
    // the word empty.
    return UsesGroupIndex() ? FormatText(L"#%s(%d)#", word, GroupIndex) : FormatText(L"#%s#", word);
}

void CDSSystemVarBox::Exchange(EngineExchange& engine)
{
    CDSTextBox::Exchange(engine);
    engine.Value(L"Format", Format);
    engine.Value(L"SystemVar", SystemVar);
    engine.Value(L"GroupIndex", GroupIndex);
}
}
