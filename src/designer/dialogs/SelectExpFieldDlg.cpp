// The data reference picker: builds one reference to a field, parameter, text box, summary or variable.
#include "designer/dialogs/ExpressionDialogs.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/report/DSReport.h"
#include "resources/dialogs/Editing.h"
#include "resources/strings/Dialogs.h"
#include "resources/strings/PropertyNames.h"
#include "resources/strings/TypeNames.h"
#include "support/ui/ComboDropDown.h"
#include "support/ui/QVDialog.h"
#include "support/util/Names.h"
#include "support/util/ResourceStrings.h"
#include "support/vocabulary/EnumTables.h"

namespace QVDesign
{
namespace
{
enum class ReferenceKind
{
    Field = 0,
    Parameter = 1,
    TextBox = 2,
    Summary = 3,
    SystemVar = 4,
    ChartVar = 5,
};

bool TakesRank(QVSummaryFun function)
{
    return function == QVSummaryFun::MinN || function == QVSummaryFun::MaxN;
}

bool TakesDisplayField(QVSummaryFun function)
{
    return function == QVSummaryFun::Min || function == QVSummaryFun::Max;
}

bool TakesGroup(QVSystemVar variable)
{
    return variable >= QVSystemVar::GroupNo && variable <= QVSystemVar::GroupPageCount;
}

template <auto Fill>
std::wstring NameOf(EnumValue value)
{
    return FindEnumNameByValue(value, GetEnumTable<Fill>()).value();
}

class CSelectExpFieldDlg final : public CQVDialog
{
public:
    explicit CSelectExpFieldDlg(const ExpressionContext& context)
        : CQVDialog(IDD_SELECT_EXP_FIELD, IDS_SELECT_FIELD_CAPTION), m_context(context)
    {
    }

    std::optional<std::wstring> Result;

private:
    void OnInitDialog() override;
    void OnOk() override;

    ReferenceKind Kind() const;
    void FillKinds() const;
    void FillFields(int listId) const;
    void FillParameters() const;
    void FillVocabulary(const EnumTextTable& table) const;
    void ShowKind() const;
    void OnItemChosen() const;
    void ShowRow(int labelId, const std::wstring& label, int inputId) const;
    void HideItems(std::initializer_list<int> ids) const;

    // The item that is selected, or else whose text was typed exactly.
    int ChosenIndex(int listId) const;
    // These answer none while an input is missing.
    std::optional<std::wstring> MakeReference() const;
    std::optional<std::wstring> MakeSummary(QVSummaryFun function) const;
    std::optional<std::wstring> MakeSystemVar(QVSystemVar variable) const;

    const ExpressionContext m_context;
};

std::wstring RowLabel(UINT stringId)
{
    return LoadResString(stringId) + L':';
}

void CSelectExpFieldDlg::OnInitDialog()
{
    SetLabels({{IDC_PICKER_KIND_LABEL, IDS_REFERENCE_TYPE_LABEL}});
    for (const int id : {IDC_PICKER_KIND, IDC_PICKER_ITEM, IDC_PICKER_SUMMARY_FIELD, IDC_PICKER_DISPLAY_FIELD})
        SetComboDropDownHeight(Item(id), kDroppedItemCount);
    FillKinds();
    ShowKind();
    OnCommand(IDC_PICKER_KIND, CBN_SELCHANGE, [this] { ShowKind(); });
    OnCommand(IDC_PICKER_ITEM, CBN_SELCHANGE, [this] { OnItemChosen(); });
}

ReferenceKind CSelectExpFieldDlg::Kind() const
{
    const ComboBoxRef kinds = Combo(IDC_PICKER_KIND);
    return static_cast<ReferenceKind>(kinds.ItemData(kinds.Selection()));
}

void CSelectExpFieldDlg::FillKinds() const
{
    const ComboBoxRef kinds = Combo(IDC_PICKER_KIND);
    const auto add = [&](ReferenceKind kind, UINT textId) {
        return kinds.Add(LoadResString(textId), static_cast<LPARAM>(kind));
    };
    add(ReferenceKind::Parameter, IDS_TYPE_PARAMETER);
    if (m_context.Mode == MemoTextMode::Chart)
    {
        kinds.Select(add(ReferenceKind::ChartVar, IDS_REFERENCE_CHART_VAR));
        return;
    }
    kinds.Select(add(ReferenceKind::Field, IDS_TYPE_FIELD));
    add(ReferenceKind::TextBox, IDS_REFERENCE_TEXT_BOX);
    if (!m_context.NoFormat)
        add(ReferenceKind::Summary, IDS_SUMMARY_FUN);
    add(ReferenceKind::SystemVar, IDS_SYSTEM_VAR);
}

void CSelectExpFieldDlg::FillFields(int listId) const
{
    const ComboBoxRef list = Combo(listId);
    list.Clear();
    if (const CDSRecordset* const recordset = m_context.Report ? m_context.Report->DetailRecordset() : nullptr)
    {
        for (const CDSField* field : recordset->Fields)
            list.Add(field->Name);
    }
}

void CSelectExpFieldDlg::FillParameters() const
{
    if (!m_context.Report)
        return;
    for (const CDSParameter* parameter : m_context.Report->Parameters)
        Combo(IDC_PICKER_ITEM).Add(L'{' + parameter->Name + L'}');
}

void CSelectExpFieldDlg::FillVocabulary(const EnumTextTable& table) const
{
    for (const EnumTextEntry& entry : table)
        Combo(IDC_PICKER_ITEM).Add(FormatText(L"%s(%s)", entry.Name, LoadEnumEntryText(entry)), entry.Value);
}

void CSelectExpFieldDlg::ShowRow(int labelId, const std::wstring& label, int inputId) const
{
    SetItemText(labelId, label);
    EnableItems({labelId, inputId}, true);
    ShowItem(labelId);
    ShowItem(inputId);
}

void CSelectExpFieldDlg::HideItems(std::initializer_list<int> ids) const
{
    for (const int id : ids)
        ShowItem(id, false);
}

void CSelectExpFieldDlg::ShowKind() const
{
    HideItems({IDC_PICKER_ITEM, IDC_PICKER_BOX_NAME, IDC_PICKER_ROW2_LABEL, IDC_PICKER_SUMMARY_FIELD, IDC_PICKER_GROUP,
               IDC_PICKER_ROW3_LABEL, IDC_PICKER_DISPLAY_FIELD, IDC_PICKER_RANK});
    Combo(IDC_PICKER_ITEM).Clear();
    switch (Kind())
    {
    case ReferenceKind::TextBox:
        ShowRow(IDC_PICKER_ROW1_LABEL, RowLabel(IDS_TEXT_BOX_NAME_LABEL), IDC_PICKER_BOX_NAME);
        return;
    case ReferenceKind::Field: FillFields(IDC_PICKER_ITEM); break;
    case ReferenceKind::Parameter: FillParameters(); break;
    case ReferenceKind::SystemVar: FillVocabulary(GetEnumTable<FillSystemVarTable>()); break;
    case ReferenceKind::ChartVar: FillVocabulary(GetEnumTable<FillChartVarTable>()); break;
    case ReferenceKind::Summary:
        FillVocabulary(GetEnumTable<FillSummaryFunTable>());
        FillFields(IDC_PICKER_SUMMARY_FIELD);
        FillFields(IDC_PICKER_DISPLAY_FIELD);
        ShowRow(IDC_PICKER_ROW2_LABEL, RowLabel(IDS_SUMMARY_FIELD_LABEL), IDC_PICKER_SUMMARY_FIELD);
        break;
    }
    ShowRow(IDC_PICKER_ROW1_LABEL, Combo(IDC_PICKER_KIND).SelectedText() + L':', IDC_PICKER_ITEM);
}

void CSelectExpFieldDlg::OnItemChosen() const
{
    const ComboBoxRef items = Combo(IDC_PICKER_ITEM);
    const LPARAM value = items.ItemData(items.Selection());
    if (Kind() == ReferenceKind::SystemVar)
    {
        if (TakesGroup(static_cast<QVSystemVar>(value)))
            ShowRow(IDC_PICKER_ROW2_LABEL, RowLabel(IDS_GROUP_INDEX), IDC_PICKER_GROUP);
        else
            HideItems({IDC_PICKER_ROW2_LABEL, IDC_PICKER_GROUP});
    }
    else if (Kind() == ReferenceKind::Summary)
    {
        const auto function = static_cast<QVSummaryFun>(value);
        EnableItems({IDC_PICKER_ROW2_LABEL, IDC_PICKER_SUMMARY_FIELD}, function != QVSummaryFun::Count);
        HideItems({IDC_PICKER_ROW3_LABEL, IDC_PICKER_DISPLAY_FIELD, IDC_PICKER_RANK});
        if (TakesRank(function))
            ShowRow(IDC_PICKER_ROW3_LABEL, RowLabel(IDS_RANK_NO), IDC_PICKER_RANK);
        else if (TakesDisplayField(function))
            ShowRow(IDC_PICKER_ROW3_LABEL,
                    FormatText(L"%s(%s)", LoadResString(IDS_DISPLAY_FIELD), LoadResString(IDS_MAY_BE_EMPTY)),
                    IDC_PICKER_DISPLAY_FIELD);
    }
}

int CSelectExpFieldDlg::ChosenIndex(int listId) const
{
    const ComboBoxRef list = Combo(listId);
    if (const int selected = list.Selection(); selected != ComboBoxRef::kNone)
        return selected;
    const std::vector<std::wstring> texts = list.ItemTexts();
    const auto typed = std::ranges::find(texts, list.Text());
    return typed == texts.end() ? ComboBoxRef::kNone : static_cast<int>(typed - texts.begin());
}

std::optional<std::wstring> CSelectExpFieldDlg::MakeSummary(QVSummaryFun function) const
{
    const std::wstring name = NameOf<FillSummaryFunTable>(function);
    if (function == QVSummaryFun::Count)
        return name + L"()";
    const int index = ChosenIndex(IDC_PICKER_SUMMARY_FIELD);
    if (index == ComboBoxRef::kNone)
        return {};

    const std::wstring field = BracketNameIfNeeded(Combo(IDC_PICKER_SUMMARY_FIELD).ItemText(index));
    if (TakesRank(function))
        return FormatText(L"%s(%s,%d)", name, field, ItemInt(IDC_PICKER_RANK).value_or(0));
    const std::wstring shown = ItemText(IDC_PICKER_DISPLAY_FIELD);
    if (TakesDisplayField(function) && !shown.empty() && BracketNameIfNeeded(shown) != field)
        return FormatText(L"%s(%s,%s)", name, field, BracketNameIfNeeded(shown));
    return FormatText(L"%s(%s)", name, field);
}

std::optional<std::wstring> CSelectExpFieldDlg::MakeSystemVar(QVSystemVar variable) const
{
    const std::wstring name = NameOf<FillSystemVarTable>(variable);
    if (!TakesGroup(variable))
        return FormatText(L"SystemVar(%s)", name);
    const int group = ItemInt(IDC_PICKER_GROUP).value_or(0);
    if (group < 1)
        return {};
    return FormatText(L"SystemVar(%s,%d)", name, group);
}

std::optional<std::wstring> CSelectExpFieldDlg::MakeReference() const
{
    if (Kind() == ReferenceKind::TextBox)
    {
        const std::wstring name = ItemText(IDC_PICKER_BOX_NAME);
        return name.empty() ? std::nullopt : std::optional(BracketNameIfNeeded(name));
    }

    const int index = ChosenIndex(IDC_PICKER_ITEM);
    if (index == ComboBoxRef::kNone)
        return {};
    const std::wstring text = Combo(IDC_PICKER_ITEM).ItemText(index);
    const LPARAM value = Combo(IDC_PICKER_ITEM).ItemData(index);
    switch (Kind())
    {
    case ReferenceKind::Parameter: return IsIdentifier(text.substr(1, text.size() - 2)) ? text : L'[' + text + L']';
    case ReferenceKind::Summary: return MakeSummary(static_cast<QVSummaryFun>(value));
    case ReferenceKind::SystemVar: return MakeSystemVar(static_cast<QVSystemVar>(value));
    case ReferenceKind::ChartVar: return FormatText(L"ChartVar(%s)", NameOf<FillChartVarTable>(value));
    default: return BracketNameIfNeeded(text);
    }
}

void CSelectExpFieldDlg::OnOk()
{
    Result = MakeReference();
    if (Result)
        End(IDOK);
    else
        MessageBeep(MB_OK);
}
}

std::optional<std::wstring> PickDataReference(const ExpressionContext& context)
{
    CSelectExpFieldDlg dialog(context);
    dialog.DoModal();
    return dialog.Result;
}
}
