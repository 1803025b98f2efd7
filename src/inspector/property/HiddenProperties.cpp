// The names by which a host knows the classes, and the descriptors' lists of excluded classes.
#include "inspector/property/HiddenProperties.h"

#include "model/properties/PropertyRegistry.h"

namespace QVProperty
{
namespace
{
struct NamedClass
{
    std::wstring_view Name;
    DSClassId Id;
};

constexpr NamedClass kNamedClasses[] = {
    {L"Report", ClassId::Report},
    {L"Parameter", ClassId::Parameter},
    {L"PageHeader", ClassId::PageHeader},
    {L"PageFooter", ClassId::PageFooter},
    {L"ReportHeader", ClassId::ReportHeader},
    {L"ReportFooter", ClassId::ReportFooter},
    {L"DetailGrid", ClassId::DetailGrid},
    {L"Column", ClassId::Column},
    {L"ColumnContent", ClassId::ColumnContent},
    {L"ColumnTitle", ClassId::ColumnTitle},
    {L"ColumnContentCell", ClassId::ColumnContentCell},
    {L"ColumnTitleCell", ClassId::ColumnTitleCell},
    {L"Group", ClassId::Group},
    {L"GroupHeader", ClassId::GroupHeader},
    {L"GroupFooter", ClassId::GroupFooter},
    {L"StaticBox", ClassId::StaticBox},
    {L"MemoBox", ClassId::MemoBox},
    {L"FieldBox", ClassId::FieldBox},
    {L"SummaryBox", ClassId::SummaryBox},
    {L"SystemVarBox", ClassId::SystemVarBox},
    {L"ShapeBox", ClassId::ShapeBox},
    {L"Line", ClassId::Line},
    {L"Chart", ClassId::Chart},
    {L"Barcode", ClassId::Barcode},
    {L"PictureBox", ClassId::PictureBox},
    {L"RichTextBox", ClassId::RichTextBox},
    {L"SubReport", ClassId::SubReport},
    {L"Recordset", ClassId::Recordset},
    {L"Field", ClassId::Field},
    {L"CrossTab", ClassId::CrossTab},
};

std::vector<CPropertyBase*> PropertiesOf(DSClassId classId)
{
    std::vector<CPropertyBase*> properties;
    for (const auto& property : GetPropertyRegistry())
    {
        if (classId != ClassId::Object && IsKindOfClassId(classId, property->OwnerClass))
            properties.push_back(property.get());
    }
    return properties;
}

void ShowForClass(CPropertyBase& property, DSClassId classId, bool show)
{
    std::erase(property.ExcludedClasses, classId);
    if (!show)
        property.ExcludedClasses.push_back(classId);
}
}

DSClassId ObjectTypeNameMap(std::wstring_view typeName)
{
    const auto found = std::ranges::find(kNamedClasses, typeName, &NamedClass::Name);
    return found == std::end(kNamedClasses) ? ClassId::Object : found->Id;
}

void ShowClassProperty(std::wstring_view typeName, bool show)
{
    const DSClassId classId = ObjectTypeNameMap(typeName);
    for (CPropertyBase* property : PropertiesOf(classId))
        ShowForClass(*property, classId, show);
}

void ShowOneProperty(std::wstring_view typeName, std::wstring_view propertyName, bool show)
{
    const DSClassId classId = ObjectTypeNameMap(typeName);
    const std::vector<CPropertyBase*> properties = PropertiesOf(classId);
    if (const auto found = std::ranges::find(properties, propertyName, &CPropertyBase::Name); found != properties.end())
        ShowForClass(**found, classId, show);
}
}
