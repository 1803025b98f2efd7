// The property tables of parameters, recordsets and fields.
#include "model/core/DesignDialogs.h"
#include "model/core/DesignSite.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/data/DataCommands.h"
#include "model/properties/PropertyTables.h"
#include "model/properties/SharedProperties.h"
#include "model/undo/ObjectEdits.h"
#include "resources/strings/Messages.h"

namespace QVDesign
{
namespace
{
// Builds the property tables through which the inspector shows and edits parameters, recordsets
// and fields. Each Build function opens a table for one class id and chains onto every property
// its category, default, visibility test and editor. Visibility tests receive the selection, while
// checks and editors work on a single object. An editor answers the new text, or none when there
// is nothing left for the caller to store. Several rows depend on another property of the same
// object, such as a format on its type.
constexpr int kLongestField = 9999999;

std::optional<std::wstring> EditParameterFormat(CDSParameter& parameter, const std::wstring& format)
{
    // Strings have no format dialog here, so the answer is none and the stored format stays as it
    // is.
    if (parameter.DataType == QVDataType::String)
        return std::nullopt;
    return parameter.Designer().Dialogs().EditFormatForDataType(format, parameter.FieldType());
}

bool CannotSetUpQuery(CDSRecordset& recordset)
{
    // The host enables query setup separately for the detail grid's recordset and for the others,
    // so the action to ask about depends on where this recordset belongs.
    return !recordset.Interaction().IsActionEnabled(recordset.BelongsToDetailGrid() ? qvdaSetupDBQuery
                                                                                    : qvdaSetupRecordsetDBQuery);
}

bool HidesConnection(CDSRecordset& recordset)
{
    // The connection string needs both the setup action and its own designer option, so it can be
    // hidden while QuerySQL still shows.
    return CannotSetUpQuery(recordset) || !recordset.Designer().Settings().HasOption(qvdoShowDBConnectionString);
}

// The dialog records and stores both texts itself.
std::nullopt_t SetUpQuery(CDSRecordset& recordset, const std::wstring&)
{
    recordset.EditQuerySettings();
    // Answering none keeps the caller from storing a text over what the dialog has just stored.
    return std::nullopt;
}
}

// Decides whether Format applies to the selected fields. The first field's type is the reference,
// so the selection must not be empty; ComputeVisibility runs a visibility test only when it has
// objects.
PropertyVisibility FieldFormatState(const ObjectList& selection)
{
    const QVFieldType type = static_cast<CDSField*>(selection.front())->Type;
    // This is a range test on the enumerators, so it depends on their order: a type placed between
    // Integer and DateTime gets a format too.
    if (type < QVFieldType::Integer || type > QVFieldType::DateTime)
        return PropertyVisibility::NotApplicable;
    // One dialog edits the format for the whole selection, so the predicate picks out fields whose
    // type differs from the first. With an Integer first, a DateTime beside it is picked out.
    return NotApplicableIf<CDSField>([type](CDSField& field) { return field.Type != type; })(selection);
}

// clang-format off
void BuildParameterPropertyTable()
{
    const PropertyTable<CDSParameter> table(ClassId::Parameter);
    AddNameProperty(table);
    // A new type changes what Value accepts and which dialog Format opens, hence the refresh.
    table.Enum(L"DataType", &CDSParameter::DataType, FillDataTypeTable, IDS_DATA_TYPE, IDS_DATA_TYPE_HELP)
        .In(qvpcData).Refresh(kRefreshObjectChanged).Default(QVDataType::String);
    table.CommandString(L"Value", &CDSParameter::Value, IDS_VALUE, IDS_VALUE_HELP)
        .In(qvpcData)
        .Check([](CDSParameter& parameter, const std::wstring& text) {
            // The text is tested against the type the parameter has at that moment.
            if (!CDSParameter::IsValueOfType(text, parameter.DataType))
                RefuseValue(IDS_PARAMETER_VALUE_NOT_OF_TYPE);
        })
        .Edit([](CDSParameter& parameter, const std::wstring& value) {
            return parameter.Designer().Dialogs().EditText(value);
        });
    table.CommandString(L"Format", &CDSParameter::Format, IDS_FORMAT, IDS_FORMAT_HELP)
        .In(qvpcData).Edit(EditParameterFormat);
}

void BuildRecordsetPropertyTable()
{
    using Recordset = CDSRecordset;
    const PropertyTable<Recordset> table(ClassId::Recordset);
    // This row and QuerySQL open the same dialog, which edits both texts; they differ only in when
    // they are visible.
    table.CommandString(L"ConnectionString", &Recordset::ConnectionString,
                        IDS_CONNECTION_STRING, IDS_CONNECTION_STRING_HELP)
        .In(qvpcData).Visible(NotApplicableIf<Recordset>(HidesConnection)).Edit(SetUpQuery);
    table.CommandString(L"QuerySQL", &Recordset::QuerySQL, IDS_QUERY_SQL, IDS_QUERY_SQL_HELP)
        .In(qvpcData).Visible(NotApplicableIf<Recordset>(CannotSetUpQuery)).Edit(SetUpQuery);
    table.Boolean(L"SkipQuery", &Recordset::SkipQuery, IDS_SKIP_QUERY, IDS_SKIP_QUERY_HELP).In(qvpcData).Default(false);
    table.String(L"XmlTableName", &Recordset::XmlTableName, IDS_XML_TABLE_NAME, IDS_XML_TABLE_NAME_HELP).In(qvpcData);
    table.Collection(L"Fields", &Recordset::Fields, IDS_FIELDS, IDS_FIELDS_HELP)
        .In(qvpcData).Add(InsertRecordsetField).Remove().Move(MoveObjectToIndex)
        .DefaultIf([](Recordset& recordset) { return recordset.Fields.IsEmpty(); });

    // The recordset is passed along when the names are stored, because a link given none would
    // look them up in the detail grid's recordset instead.
    table.Relation(L"SortFields", [](Recordset& recordset) { return recordset.SortFields.Text(); },
                   IDS_SORT_FIELDS, IDS_SORT_FIELDS_HELP)
        .In(qvpcAction).List([](Recordset& recordset) { return CollectRecordsetFields(&recordset); })
        .Store([](Recordset& recordset, const std::wstring& text) { recordset.SortFields.Set(text, &recordset); });
    table.Boolean(L"SortAsc", &Recordset::SortAsc, IDS_SORT_ASC, IDS_SORT_ASC_HELP).In(qvpcAction).Default(true);
    table.Boolean(L"SortCaseSensitive", &Recordset::SortCaseSensitive,
                  IDS_SORT_CASE_SENSITIVE, IDS_SORT_CASE_SENSITIVE_HELP).In(qvpcAction).Default(false);
    table.Boolean(L"Editable", &Recordset::Editable, IDS_EDITABLE, IDS_EDITABLE_HELP).In(qvpcAction).Default(true);

    // The two scripts that use this test apply only to the recordset of the detail grid, while the
    // fetch and post scripts belong to every recordset.
    const auto detailOnly = NotApplicableIf<Recordset>(std::not_fn(&Recordset::BelongsToDetailGrid));
    AddScriptProperty(table, L"FetchRecordScript", &Recordset::FetchRecordScript,
                      IDS_FETCH_RECORD_SCRIPT, IDS_FETCH_RECORD_SCRIPT_HELP);
    AddScriptProperty(table, L"BeforePostRecordScript", &Recordset::BeforePostRecordScript,
                      IDS_BEFORE_POST_RECORD_SCRIPT, IDS_BEFORE_POST_RECORD_SCRIPT_HELP);
    AddScriptProperty(table, L"ProcessRecordScript", &Recordset::ProcessRecordScript,
                      IDS_PROCESS_RECORD_SCRIPT, IDS_PROCESS_RECORD_SCRIPT_HELP).Visible(detailOnly);
    AddScriptProperty(table, L"PageProcessRecordScript", &Recordset::PageProcessRecordScript,
                      IDS_PAGE_PROCESS_RECORD_SCRIPT, IDS_PAGE_PROCESS_RECORD_SCRIPT_HELP).Visible(detailOnly);
}

void BuildFieldPropertyTable()
{
    const PropertyTable<CDSField> table(ClassId::Field);
    AddNameProperty(table);
    table.String(L"DBFieldName", &CDSField::DBFieldName, IDS_DB_FIELD_NAME, IDS_DB_FIELD_NAME_HELP).In(qvpcDesign);
    // The visibility of Format and Length follows from the type, so a change has to refresh the
    // object's rows.
    table.Enum(L"Type", &CDSField::Type, FillFieldTypeTable, IDS_FIELD_TYPE, IDS_FIELD_TYPE_HELP)
        .In(qvpcAction).Refresh(kRefreshObjectChanged).Default(QVFieldType::String);
    table.CommandString(L"Format", &CDSField::Format, IDS_FORMAT, IDS_FORMAT_HELP)
        .In(qvpcData).Visible(FieldFormatState)
        .Edit([](CDSField& field, const std::wstring& format) {
            return field.Designer().Dialogs().EditFormatForDataType(format, field.Type);
        });
    // Length applies to string fields only, and accepts 0 to 9999999.
    table.Integer(L"Length", &CDSField::Length, IDS_LENGTH, IDS_LENGTH_HELP)
        .In(qvpcAction).Range(0, kLongestField).Default(0)
        .Visible(NotApplicableIf<CDSField>([](CDSField& field) { return field.Type != QVFieldType::String; }));
    table.Boolean(L"RTrimBlankChars", &CDSField::RTrimBlankChars, IDS_R_TRIM_BLANK_CHARS, IDS_R_TRIM_BLANK_CHARS_HELP)
        .In(qvpcAction).Default(false);
    AddScriptProperty(table, L"GetDisplayTextScript", &CDSField::GetDisplayTextScript,
                      IDS_GET_DISPLAY_TEXT_SCRIPT, IDS_GET_DISPLAY_TEXT_SCRIPT_HELP);
}
// clang-format on
}
