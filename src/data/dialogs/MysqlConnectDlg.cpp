// The dialog that builds a MySQL connection string.
#include "data/dialogs/MysqlConnectDlg.h"

#include "data/source/ConnectionKind.h"
#include "resources/dialogs/DataSource.h"
#include "resources/strings/Data.h"
#include "support/util/MessageBoxes.h"

namespace QVDesign
{
namespace
{
// Edits a MySQL connection string in a dialog. The current string is parsed into a set of fields
// through a map from keys to pointers into that set; the dialog fills its edits from the same
// fields and writes them back, and the map then joins the new string. The fields must therefore
// outlive both the map and the dialog.
constexpr std::wstring_view kItemSeparators = L";\r\n";

// Ties an edit and its label to a field. The member pointer lets one table serve both filling the
// dialog and storing from it.
struct MysqlEdit
{
    int Id;
    std::wstring MysqlConnectFields::* Field;
    int LabelId;
    UINT LabelText;
};

constexpr MysqlEdit kEdits[] = {
    {IDC_MYSQL_SERVER, &MysqlConnectFields::Server, IDC_MYSQL_SERVER_LABEL, IDS_MYSQL_SERVER},
    {IDC_MYSQL_PORT, &MysqlConnectFields::Port, IDC_MYSQL_PORT_LABEL, IDS_MYSQL_PORT},
    {IDC_MYSQL_USER, &MysqlConnectFields::User, IDC_MYSQL_USER_LABEL, IDS_MYSQL_USER},
    {IDC_MYSQL_PASSWORD, &MysqlConnectFields::Password, IDC_MYSQL_PASSWORD_LABEL, IDS_MYSQL_PASSWORD},
    {IDC_MYSQL_DATABASE, &MysqlConnectFields::Database, IDC_MYSQL_DATABASE_LABEL, IDS_MYSQL_DATABASE},
};

// The parsing of connection strings drops the blanks around every value, but those of a password are its own.
void KeepBlanksOfPassword(std::wstring_view connectionString, const NameValueBindingMap& bindings,
                          MysqlConnectFields& fields)
{
    for (const std::wstring& item : SplitByDelimiters(connectionString, kItemSeparators))
    {
        // Only the first equals sign splits the item, so a password a=b stays whole, and blanks
        // after the sign are kept.
        const size_t equals = item.find(L'=');
        const auto bound = equals == item.npos ? bindings.end() : bindings.find(TrimSpacesW(item.substr(0, equals)));
        // Comparing the address of the field instead of the key covers every spelling that is
        // bound to the password.
        if (bound != bindings.end() && bound->second == &fields.Password)
            fields.Password = item.substr(equals + 1);
    }
}

// The adapter takes its keys in any letter case, so each is also bound as the connection string spells it.
NameValueBindingMap WithSpellingsOf(std::wstring_view connectionString, const NameValueBindingMap& bindings)
{
    // The spellings go into a copy, so the loop below never walks the map that it changes. Given a
    // bound key Port and an item port=3306, the copy holds both Port and port, pointing to the
    // same field.
    NameValueBindingMap extended = bindings;
    for (const std::wstring& item : SplitByDelimiters(connectionString, kItemSeparators))
    {
        const std::optional<KeyValue> pair = SplitKeyValue(item);
        for (const auto& [key, field] : bindings)
        {
            if (pair && EqualsNoCase(pair->Key, key))
                extended[pair->Key] = field;
        }
    }
    return extended;
}
}

std::optional<std::wstring> CMysqlConnectDlg::EditConnectionString(std::wstring_view current)
{
    MysqlConnectFields fields;
    const std::optional<NameValueBindingMap> bindings = BindMysqlFields(fields);
    if (!bindings)
        return std::nullopt;

    // A string of another kind is not parsed, so none of its values reach the dialog.
    if (GetConnectionKind(current) == ConnectionKind::Mysql)
    {
        const NameValueBindingMap spellings = WithSpellingsOf(current, *bindings);
        ParseNameValuePairs(current, spellings);
        // This has to follow the parse, which would otherwise overwrite the password with its
        // trimmed value.
        KeepBlanksOfPassword(current, spellings, fields);
    }
    if (CMysqlConnectDlg(fields).DoModal() != IDOK)
        return std::nullopt;
    // Joined from the original map: the extended one can hold two spellings of a key and would
    // write that field twice.
    return L"MYSQL;\r\n" + JoinNameValuePairs(*bindings);
}

CMysqlConnectDlg::CMysqlConnectDlg(MysqlConnectFields& fields)
    : CQVDialog(IDD_MYSQL_CONNECT, IDS_MYSQL_CAPTION), m_fields(fields)
{
}

void CMysqlConnectDlg::OnInitDialog()
{
    for (const MysqlEdit& edit : kEdits)
    {
        SetLabels({{edit.LabelId, edit.LabelText}});
        SetItemText(edit.Id, m_fields.*edit.Field);
    }
}

void CMysqlConnectDlg::OnOk()
{
    // Every edit is checked before the second loop stores any, so a refused value leaves all the
    // fields as they were and the dialog open.
    for (const MysqlEdit& edit : kEdits)
    {
        // A connection string has no way to quote a separator.
        if (ItemText(edit.Id).find_first_of(kItemSeparators) != std::wstring::npos)
        {
            std::wstring label = LoadResString(edit.LabelText);
            // A label such as Port: appears in the message as Port.
            if (label.ends_with(L':'))
                label.pop_back();
            ShowMessage(FormatResString(IDS_MYSQL_FIELD_CANNOT_HOLD, label), MB_ICONWARNING);
            FocusItem(edit.Id);
            return;
        }
    }

    for (const MysqlEdit& edit : kEdits)
        m_fields.*edit.Field = ItemText(edit.Id);
    End(IDOK);
}
}
