// The field box.
#include "controls/text/DSFieldBox.h"

#include "model/controls/ContentEditing.h"
#include "resources/strings/TypeNames.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
// Names its field through one link, which the setter, a drop and the engine exchange all write and
// from which the display text is built.
ObjectType CDSFieldBox::GetType() const
{
    return {ClassId::FieldBox, ControlKindOf(QVControlType::FieldBox).Name, IDS_TYPE_FIELD_BOX};
}

void CDSFieldBox::SetDataField(std::wstring_view name)
{
    // Setting the name that is already there returns early, so the observers hear nothing.
    if (name == GetDataField())
        return;
    DataField.Set(name);
    Design().NotifyObservers(kEventObjectsModified);
}

void CDSFieldBox::Exchange(EngineExchange& engine)
{
    CDSTextBox::Exchange(engine);
    ExchangeLink(engine, L"DataField", DataField);
}

void SetFieldBoxDataField(CDSFieldBox& box, const std::wstring& name)
{
    ChangeContent(box, [&] { box.SetDataField(name); });
}
}
