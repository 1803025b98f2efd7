// The static box.
#include "controls/text/DSStaticBox.h"

#include "model/controls/ContentEditing.h"
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "resources/strings/TypeNames.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
// Shows its own text or, while a parameter is linked, that parameter's name. The two are stored
// apart, so linking a parameter does not overwrite the text.
ObjectType CDSStaticBox::GetType() const
{
    return {ClassId::StaticBox, ControlKindOf(QVControlType::StaticBox).Name, IDS_TYPE_STATIC_BOX};
}

std::wstring CDSStaticBox::BuildDisplayText() const
{
    // A link to a parameter named Year displays as #Year#, whatever Text holds.
    return Parameter ? L'#' + Parameter.Text() + L'#' : Text;
}

void CDSStaticBox::EditContent()
{
    EditContentInDialog(*this, [this] { return Designer().Dialogs().EditText(Text, true); }, SetStaticBoxText);
}

void CDSStaticBox::Exchange(EngineExchange& engine)
{
    CDSTextBox::Exchange(engine);
    engine.Value(L"Text", Text);
    ExchangeLink(engine, L"Parameter", Parameter);
}

void CDSStaticBox::OnNameAssigned()
{
    // Naming the box supplies its first text and never replaces one.
    if (Text.empty())
        Text = Name;
}

void SetStaticBoxText(CDSStaticBox& box, const std::wstring& text)
{
    ChangeContent(box, [&] { box.Text = text; });
}
}
