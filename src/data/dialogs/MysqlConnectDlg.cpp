// The dialog that builds a MySQL connection string.
#include "data/dialogs/MysqlConnectDlg.h"

#include "data/source/ConnectionKind.h"
#include "resources/dialogs/DataSource.h"
#include "resources/strings/Data.h"

namespace QVDesign
{
namespace
{
constexpr std::wstring_view kItemSeparators = L";\r\n";

constexpr std::pair<int, std::wstring MysqlConnectFields::*> kEdits[] = {
    {IDC_MYSQL_SERVER, &MysqlConnectFields::Server},     {IDC_MYSQL_PORT, &MysqlConnectFields::Port},
    {IDC_MYSQL_USER, &MysqlConnectFields::User},         {IDC_MYSQL_PASSWORD, &MysqlConnectFields::Password},
    {IDC_MYSQL_DATABASE, &MysqlConnectFields::Database},
};

// The adapter takes its keys in any letter case, so each is also bound as the connection string spells it.
NameValueBindingMap WithSpellingsOf(std::wstring_view connectionString, const NameValueBindingMap& bindings)
{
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

    if (GetConnectionKind(current) == ConnectionKind::Mysql)
        ParseNameValuePairs(current, WithSpellingsOf(current, *bindings));
    if (CMysqlConnectDlg(fields).DoModal() != IDOK)
        return std::nullopt;
    return L"MYSQL;\r\n" + JoinNameValuePairs(*bindings);
}

CMysqlConnectDlg::CMysqlConnectDlg(MysqlConnectFields& fields)
    : CQVDialog(IDD_MYSQL_CONNECT, IDS_MYSQL_CAPTION), m_fields(fields)
{
}

void CMysqlConnectDlg::OnInitDialog()
{
    SetLabels({{IDC_MYSQL_SERVER_LABEL, IDS_MYSQL_SERVER},
               {IDC_MYSQL_PORT_LABEL, IDS_MYSQL_PORT},
               {IDC_MYSQL_USER_LABEL, IDS_MYSQL_USER},
               {IDC_MYSQL_PASSWORD_LABEL, IDS_MYSQL_PASSWORD},
               {IDC_MYSQL_DATABASE_LABEL, IDS_MYSQL_DATABASE}});
    for (const auto& [id, field] : kEdits)
        SetItemText(id, m_fields.*field);
}

void CMysqlConnectDlg::OnOk()
{
    for (const auto& [id, field] : kEdits)
    {
        // A connection string has no way to quote a separator.
        if (ItemText(id).find_first_of(kItemSeparators) != std::wstring::npos)
        {
            MessageBeep(MB_ICONWARNING);
            FocusItem(id);
            return;
        }
    }

    for (const auto& [id, field] : kEdits)
        m_fields.*field = ItemText(id);
    End(IDOK);
}
}
