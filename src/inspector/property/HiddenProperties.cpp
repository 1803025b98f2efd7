// The names by which a host knows the classes, and the descriptors' lists of excluded classes.
#include "inspector/property/HiddenProperties.h"

#include "model/properties/PropertyRegistry.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVProperty
{
namespace
{
// Pairs a name a host may pass with a class id. Name is a view, so the text behind it must last as
// long as the table does.
struct NamedClass
{
    std::wstring_view Name;
    DSClassId Id;
};

// A control's class is known by the name of its type.
constexpr NamedClass OfType(QVControlType type, DSClassId id)
{
    return {ControlKindOf(type).Name, id};
}

// A class that is missing here, such as FloatSection, cannot be addressed by a host: its name
// resolves to ClassId::Object, and the functions that hide or show do nothing.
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
    OfType(QVControlType::StaticBox, ClassId::StaticBox),
    OfType(QVControlType::MemoBox, ClassId::MemoBox),
    OfType(QVControlType::FieldBox, ClassId::FieldBox),
    OfType(QVControlType::SummaryBox, ClassId::SummaryBox),
    OfType(QVControlType::SystemVarBox, ClassId::SystemVarBox),
    OfType(QVControlType::ShapeBox, ClassId::ShapeBox),
    OfType(QVControlType::Line, ClassId::Line),
    OfType(QVControlType::Chart, ClassId::Chart),
    OfType(QVControlType::Barcode, ClassId::Barcode),
    OfType(QVControlType::PictureBox, ClassId::PictureBox),
    OfType(QVControlType::RichTextBox, ClassId::RichTextBox),
    OfType(QVControlType::SubReport, ClassId::SubReport),
    {L"Recordset", ClassId::Recordset},
    {L"Field", ClassId::Field},
    {L"CrossTab", ClassId::CrossTab},
};

// Collects the properties that the class declares and those it inherits, in registry order. The
// registry keeps ownership, so the pointers are only borrowed. While the registry is empty the
// result is empty too, so the tables must be built before a host hides anything.
std::vector<CPropertyBase*> PropertiesOf(DSClassId classId)
{
    std::vector<CPropertyBase*> properties;
    for (const auto& property : GetPropertyRegistry())
    {
        // ClassId::Object stands for an unknown name. Without this test a misspelled name would
        // match the properties that Object itself owns and add an exclusion to them.
        if (classId != ClassId::Object && IsKindOfClassId(classId, property->OwnerClass))
            properties.push_back(property.get());
    }
    return properties;
}

void ShowForClass(CPropertyBase& property, DSClassId classId, bool show)
{
    // Erasing first keeps the list free of duplicates: hiding twice leaves one entry, and showing
    // needs no more than the erase. Entries for other classes that share this descriptor stay as
    // they are.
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
    // The search compares the descriptor's Name, not the translated text, and changes just the
    // first match in registry order.
    if (const auto found = std::ranges::find(properties, propertyName, &CPropertyBase::Name); found != properties.end())
        ShowForClass(**found, classId, show);
}
}
