// The property tables of the boxes that show a text.
#include "controls/PropertyTables.h"
#include "controls/text/DSFieldBox.h"
#include "controls/text/DSMemoBox.h"
#include "controls/text/DSRichTextBox.h"
#include "controls/text/DSStaticBox.h"
#include "controls/text/DSSummaryBox.h"
#include "controls/text/DSSystemVarBox.h"
#include "model/cells/DSCellRoot.h"
#include "model/controls/ControlProperties.h"
#include "model/data/DSField.h"
#include "model/report/DSReport.h"
#include "resources/strings/Inspector.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
namespace
{
// Describes the properties of the text-showing boxes, with one build function and one table for
// each class. A row chains its getter, category, choices, editor and setter, and the helpers at
// the top supply the parts that need more than a line. Rows that apply only in some states carry a
// visibility rule, and the enum rows that switch those states ask for a refresh. The list of flow
// targets leaves out the box itself, which SetFlowTo would refuse.
std::vector<std::wstring> ListFlowTargets(CDSMemoBox& box)
{
    std::vector<std::wstring> names;
    for (const CDSControl* control : box.Cell().Controls)
    {
        if (control != &box && control->ControlType() == QVControlType::MemoBox)
            names.push_back(control->Name);
    }
    return names;
}

// A field box has no format of its own: its row shows and changes that of its field.
CDSField& BoundField(CDSFieldBox& box)
{
    // An unlinked box has no format to change, so the value is refused before the target is
    // dereferenced.
    if (!box.DataField)
        RefuseValue();
    return *box.DataField.Target();
}

// Maps the selected boxes to their fields and lets the fields decide. One unlinked box makes the
// row not applicable to the whole selection.
PropertyVisibility BoundFormatState(const ObjectList& selection)
{
    ObjectList fields;
    // The cast holds because only the field box's table uses this rule.
    for (CDSObject* box : selection)
        fields.push_back(static_cast<CDSFieldBox*>(box)->DataField.Target());
    // The count of nulls comes first, so FieldFormatState sees real fields only: the targets Price
    // and null give NotApplicable.
    return std::ranges::count(fields, nullptr) > 0 ? PropertyVisibility::NotApplicable : FieldFormatState(fields);
}

// The entry for an expression goes in at index 0, ahead of the field names. Without a detail
// recordset it is the only entry.
std::vector<std::wstring> ListSummarySources(CDSSummaryBox& box)
{
    const CDSRecordset* const recordset = box.Report().DetailRecordset();
    auto items = recordset ? GetRecordsetFieldNames(*recordset, true) : std::vector<std::wstring>();
    items.insert(items.begin(), LoadResString(IDS_CHOICE_EXPRESSION));
    return items;
}

// Index 0 is the entry that ListSummarySources put first, and it opens the expression editor with
// the current text. A field name needs no such step and gets a default ListChoice.
ListChoice ChooseSummarySource(CDSSummaryBox& box, int index, const std::wstring& text)
{
    return index == 0 ? ListChoice{true, box.Designer().Dialogs().EditExpression(box, text)} : ListChoice();
}

// The variable for the current date and time gets the date editor, and every other one the numeric
// editor.
std::optional<std::wstring> EditSystemVarFormat(CDSSystemVarBox& box, const std::wstring& format)
{
    const DesignDialogs& dialogs = box.Designer().Dialogs();
    return box.SystemVar == QVSystemVar::CurrentDateTime ? dialogs.EditDateTimeFormat(format)
                                                         : dialogs.EditNumericFormat(format);
}
}

// clang-format off
void BuildStaticBoxPropertyTable()
{
    using Box = CDSStaticBox;
    const PropertyTable<Box> table(ClassId::StaticBox);
    table.CommandString(L"Text", &Box::Text, IDS_TEXT, IDS_TEXT_HELP)
        .In(qvpcData).Edit([](Box& box, const std::wstring& text) { return box.Designer().Dialogs().EditText(text); });
    table.ListString(L"Parameter", [](Box& box) { return box.Parameter.Text(); }, IDS_PARAMETER, IDS_PARAMETER_HELP)
        .In(qvpcData).List([](Box& box) { return FillParameterNameList(box.Report()); }).Sorted()
        .Store([](Box& box, const std::wstring& name) { box.Parameter.Set(name); });
}

void BuildMemoBoxPropertyTable()
{
    using Box = CDSMemoBox;
    const PropertyTable<Box> table(ClassId::MemoBox);
    table.CommandString(L"Text", &Box::Text, IDS_TEXT, IDS_TEXT_HELP)
        .In(qvpcData).Edit([](Box& box, const std::wstring& text) {
            return box.Designer().Dialogs().EditMemoText(box, text);
        });
    // ListFlowTargets offers just the names that SetFlowTo accepts; any other name that is not
    // empty makes the setter throw.
    table.ListString(L"FlowTo", [](Box& box) { return box.FlowTo.Text(); }, IDS_FLOW_TO, IDS_FLOW_TO_HELP)
        .In(qvpcAppearance).Single().List(ListFlowTargets).Sorted().Store(&Box::SetFlowTo);
}

void BuildFieldBoxPropertyTable()
{
    using Box = CDSFieldBox;
    const PropertyTable<Box> table(ClassId::FieldBox);
    AddDataFieldProperty(table).Store(&Box::SetDataField);
    // The format lives in the field, so the undo record, the store and the editor all go to the
    // bound field, and other boxes on that field see the change too. The getter tests the link
    // itself, because BoundField would refuse an unlinked box where an empty text is wanted.
    table.CommandString(L"Format", [](Box& box) { return box.DataField ? BoundField(box).Format : std::wstring(); },
                        IDS_FORMAT, IDS_FORMAT_HELP)
        .In(qvpcData).Visible(BoundFormatState)
        .Record([](Box& box) { PushPropertyMementoFlags(BoundField(box), kRefreshRepaint); })
        .Store([](Box& box, const std::wstring& format) { BoundField(box).Format = format; })
        .Edit([](Box& box, const std::wstring& format) {
            return box.Designer().Dialogs().EditFormatForDataType(format, BoundField(box).Type);
        });
}

void BuildSummaryBoxPropertyTable()
{
    using Box = CDSSummaryBox;
    const PropertyTable<Box> table(ClassId::SummaryBox);
    // This list is not sorted, unlike the others here: sorting could move the expression entry
    // away from index 0, on which ChooseSummarySource relies.
    table.ListStringEx(L"DataField", &Box::GetDataField, IDS_DATA_FIELD, IDS_DATA_FIELD_HELP)
        .In(qvpcData).List(ListSummarySources).OnSelect(ChooseSummarySource).Store(&Box::SetDataField);
    table.ListString(L"DisplayField", [](Box& box) { return box.DisplayField.Text(); },
                     IDS_DISPLAY_FIELD, IDS_DISPLAY_FIELD_HELP)
        .In(qvpcData).Visible(NotApplicableIf<Box>(std::not_fn(&Box::UsesDisplayField)))
        .List([](Box& box) { return FillFieldNameList(box.Report()); }).Sorted()
        .Store([](Box& box, const std::wstring& name) { box.DisplayField.Load(name); });
    // The function decides whether DisplayField and RankNo apply, hence the refresh: going from
    // Sum to MaxN makes RankNo applicable.
    table.Enum(L"SummaryFun", &Box::SummaryFun, FillSummaryFunTable, IDS_SUMMARY_FUN, IDS_SUMMARY_FUN_HELP)
        .In(qvpcData).Refresh(kRefreshObjectChanged).Default(QVSummaryFun::Sum);
    table.Integer(L"RankNo", &Box::RankNo, IDS_RANK_NO, IDS_RANK_NO_HELP)
        .In(qvpcData).Visible(NotApplicableIf<Box>(std::not_fn(&Box::UsesRankNo))).Default(1);
    table.CommandString(L"Format", &Box::Format, IDS_FORMAT, IDS_FORMAT_HELP).In(qvpcData)
        .Edit([](Box& box, const std::wstring& format) { return box.Designer().Dialogs().EditNumericFormat(format); });
}

void BuildSystemVarBoxPropertyTable()
{
    using Box = CDSSystemVarBox;
    const PropertyTable<Box> table(ClassId::SystemVarBox);
    table.CommandString(L"Format", &Box::Format, IDS_FORMAT, IDS_FORMAT_HELP).In(qvpcData).Edit(EditSystemVarFormat);
    // The variable decides whether GroupIndex applies, so a change has to refresh the object's
    // rows.
    table.Enum(L"SystemVar", &Box::SystemVar, FillSystemVarTable, IDS_SYSTEM_VAR, IDS_SYSTEM_VAR_HELP)
        .In(qvpcData).Refresh(kRefreshObjectChanged).Default(QVSystemVar::PageNumber);
    table.Integer(L"GroupIndex", &Box::GroupIndex, IDS_GROUP_INDEX, IDS_GROUP_INDEX_HELP)
        .In(qvpcData).Visible(NotApplicableIf<Box>(std::not_fn(&Box::UsesGroupIndex))).Default(1);
}

void BuildRichTextBoxPropertyTable()
{
    using Box = CDSRichTextBox;
    const PropertyTable<Box> table(ClassId::RichTextBox);
    table.Boolean(L"CanGrow", &Box::CanGrow, IDS_CAN_GROW, IDS_CAN_GROW_HELP).In(qvpcAction).Default(false);
    table.Boolean(L"CanShrink", &Box::CanShrink, IDS_CAN_SHRINK, IDS_CAN_SHRINK_HELP).In(qvpcAction).Default(false);
    // This row has no Store of its own, whereas the field box passes its setter, which also tells
    // the observers.
    AddDataFieldProperty(table);
    table.RichText(L"RTF", &Box::RTF, IDS_RTF, IDS_RTF_HELP).In(qvpcData);
}
// clang-format on
}
