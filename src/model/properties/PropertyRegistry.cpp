// Builds the registry from the tables of all classes.
#include "model/properties/PropertyRegistry.h"

#include "model/properties/PropertyRow.h"
#include "model/properties/PropertyTables.h"
#include "resources/strings/Common.h"
#include "support/util/QVException.h"

namespace QVProperty
{
namespace
{
// Made on first use, because the library's entry point can run before this file's initialisers.
std::vector<std::unique_ptr<CPropertyBase>>& Registry()
{
    static std::vector<std::unique_ptr<CPropertyBase>> registry;
    return registry;
}

// The inspector lists rows in this order, so the table of a class comes after those of its bases.
// clang-format off
constexpr void (*kTableBuilders[])() = {
    BuildObjectPropertyTable,
    BuildSectionBasePropertyTable,
    BuildCellRootPropertyTable,
    BuildCellBasePropertyTable,
    BuildControlPropertyTable,
    BuildTextBoxPropertyTable,
    BuildStaticBoxPropertyTable,
    BuildMemoBoxPropertyTable,
    BuildFieldBoxPropertyTable,
    BuildSummaryBoxPropertyTable,
    BuildSystemVarBoxPropertyTable,
    BuildShapeBoxPropertyTable,
    BuildLinePropertyTable,
    BuildPictureBoxPropertyTable,
    BuildRichTextBoxPropertyTable,
    BuildSubReportPropertyTable,
    BuildBarcodePropertyTable,
    BuildChartPropertyTable,
    BuildChartAxisPropertyTable,
    BuildChartSeriesPropertyTable,
    BuildReportPropertyTable,
    BuildParameterPropertyTable,
    BuildSectionPropertyTable,
    BuildReportSectionPropertyTable,
    BuildReportFooterPropertyTable,
    BuildRecordsetPropertyTable,
    BuildFieldPropertyTable,
    BuildDetailGridPropertyTable,
    BuildColumnPropertyTable,
    BuildColumnSectionPropertyTable,
    BuildColumnContentPropertyTable,
    BuildColumnTitlePropertyTable,
    BuildGroupSectionPropertyTable,
    BuildColumnContentCellPropertyTable,
    BuildColumnTitleCellPropertyTable,
    BuildGroupPropertyTable,
    BuildGroupHeaderPropertyTable,
    BuildGroupFooterPropertyTable,
    BuildCrossTabPropertyTable,
    BuildFreeGridPropertyTable,
    BuildFreeGridColumnPropertyTable,
    BuildFreeGridRowPropertyTable,
    BuildFreeGridCellPropertyTable,
};
// clang-format on
}

void InitPropertyRegistry()
{
    if (!Registry().empty())
        return;
    for (const auto build : kTableBuilders)
        build();
}

void ClearPropertyRegistry()
{
    Registry().clear();
}

std::span<const std::unique_ptr<CPropertyBase>> GetPropertyRegistry()
{
    return Registry();
}

CPropertyBase* FindProperty(const CDSObject& object, std::wstring_view name)
{
    const auto found = std::ranges::find_if(Registry(), [&](const auto& property) {
        return property->Name == name && object.IsKindOf(property->OwnerClass);
    });
    return found == Registry().end() ? nullptr : found->get();
}

CPropertyBase& RegisterProperty(std::unique_ptr<CPropertyBase> property, const wchar_t* name, UINT nameId, UINT helpId,
                                DSClassId ownerClass, CNormalGroupProperty* group)
{
    property->Name = name;
    property->DisplayNameId = nameId;
    property->DescriptionId = helpId;
    property->OwnerClass = ownerClass;
    property->Refresh = group ? group->Refresh : kRefreshRepaint;
    if (group)
    {
        property->Category = group->Category;
        property->ParentGroup = group;
        group->Children.push_back(property.get());
    }
    return *Registry().emplace_back(std::move(property));
}

void RefuseValue(UINT messageId)
{
    throw CQVException(messageId != 0 ? messageId : IDS_INVALID_VALUE);
}
}
