// The dialog for a connection string and a query.
#include "data/dialogs/SetupDBQueryDlg.h"

#include "data/dialogs/MysqlConnectDlg.h"
#include "data/source/DataScheme.h"
#include "data/source/OleDbSource.h"
#include "platform/Handles.h"
#include "resources/dialogs/DataSource.h"
#include "resources/strings/Data.h"
#include "support/ui/PopupPosition.h"
#include "support/util/MessageBoxes.h"

namespace QVDesign
{
namespace
{
// Lets the user edit, test and accept a connection string and a query. The controls hold the
// working text, and StoreTexts copies it into the members on OK and before a test. An empty stored
// connection stands for the one inherited from the report. A popup menu, whose rows this type
// describes, starts a builder for a kind of connection, and ReplaceConnection puts the builder's
// result into the edit box.
struct ConnectionCommand
{
    ConnectionKind Kind;
    UINT Id;
    UINT StringId;
};

constexpr ConnectionCommand kConnectionCommands[] = {
    {ConnectionKind::OleDb, ID_CREATE_OLEDB_CONNECTION, IDS_SOURCE_OLEDB},
    {ConnectionKind::Mysql, ID_CREATE_MYSQL_CONNECTION, IDS_SOURCE_MYSQL},
    {ConnectionKind::XmlJson, ID_CREATE_XML_CONNECTION, IDS_SOURCE_XML_JSON},
};
}

CSetupDBQueryDlg::CSetupDBQueryDlg(QueryOwnerInfo owner, std::wstring connectionString, std::wstring query)
    : CQVDialog(IDD_SETUP_DB_QUERY),
      m_owner(std::move(owner)),
      m_connectionString(std::move(connectionString)),
      m_query(std::move(query))
{
}

void CSetupDBQueryDlg::OnInitDialog()
{
    SetText(LoadResString(IDS_DATA_SOURCE_CAPTION) + L" - " + m_owner.FullName);
    SetLabels({{IDC_CONNECTION_LABEL, IDS_CONNECTION_STRING_LABEL},
               {IDC_QUERY_LABEL, IDS_QUERY_LABEL},
               {IDC_CREATE_CONNECTION, IDS_CREATE_CONNECTION_STRING},
               {IDC_USE_REPORT_CONNECTION, IDS_USE_REPORT_CONNECTION},
               {IDC_TEST_QUERY, IDS_TEST_CONNECTION}});

    // Without a connection to show, the edit stays empty and disabled, and StoreTexts leaves the
    // member as the constructor received it.
    if (m_owner.ShowConnection)
        SetItemText(IDC_CONNECTION_TEXT, m_connectionString);
    EnableItems({IDC_CONNECTION_LABEL, IDC_CONNECTION_TEXT, IDC_CREATE_CONNECTION, IDC_USE_REPORT_CONNECTION},
                m_owner.ShowConnection);
    // The choice to inherit appears only when there is a connection to inherit.
    ShowItem(IDC_USE_REPORT_CONNECTION, !m_owner.InheritedConnection.empty());
    // For a Windows edit control a limit of 0 means the largest size, not no text at all, so a
    // long query can be typed or pasted.
    Edit(IDC_QUERY_TEXT).SetLimit(0);
    SetItemText(IDC_QUERY_TEXT, m_query);

    AnchorItems({IDC_CONNECTION_TEXT}, Anchors::Top);
    AnchorItems({IDC_QUERY_TEXT}, Anchors::Fill);
    AnchorItems({IDC_TEST_QUERY}, Anchors::BottomLeft);
    AnchorItems({IDOK, IDCANCEL}, Anchors::BottomRight);
    BindCommands();
}

void CSetupDBQueryDlg::BindCommands()
{
    OnClick(IDC_CREATE_CONNECTION, [this] { OnCreateConnectionClicked(); });
    OnClick(IDC_USE_REPORT_CONNECTION, [this] { OnUseReportConnectionClicked(); });
    OnClick(IDC_TEST_QUERY, [this] { OnTestClicked(); });
    // These three ids belong to the popup menu, not to buttons, but reach the dialog as commands
    // in the same way.
    OnClick(ID_CREATE_OLEDB_CONNECTION, [this] { OnCreateOleDbConnection(); });
    OnClick(ID_CREATE_MYSQL_CONNECTION, [this] { OnCreateMysqlConnection(); });
    OnClick(ID_CREATE_XML_CONNECTION, [this] { OnCreateXmlConnection(); });
}

void CSetupDBQueryDlg::OnOk()
{
    StoreTexts();
    End(IDOK);
}

void CSetupDBQueryDlg::OnCancel()
{
    // The modified flags of the two edits tell whether there is anything to lose.
    CancelOrSave(Edit(IDC_CONNECTION_TEXT).IsModified() || Edit(IDC_QUERY_TEXT).IsModified());
}

void CSetupDBQueryDlg::OnCreateConnectionClicked()
{
    // The menu is held until the popup has closed. The submenu belongs to it and is destroyed with
    // it, so it needs no handle owner of its own.
    const UniqueMenu menu(LoadMenuW(ThisModule(), MAKEINTRESOURCEW(IDR_CREATE_CONNECTION_MENU)));
    const HMENU popup = GetSubMenu(menu.get(), 0);
    for (const ConnectionCommand& command : kConnectionCommands)
    {
        ModifyMenuResText(popup, command.Id, command.StringId);
        // FALSE makes Windows take the second argument as a command id and not as a position. A
        // typed MySQL string thus makes the MySQL command the default one.
        if (command.Kind == GetConnectionKind(TypedConnection()))
            SetMenuDefaultItem(popup, command.Id, FALSE);
    }

    const RECT button = Item(IDC_CREATE_CONNECTION).ScreenRect();
    // The menu opens below the button's lower left corner, and only its horizontal position is
    // adjusted to the monitor.
    const int x = ClampXToMonitorWorkArea({button.left, button.bottom});
    // Without TPM_RETURNCMD the choice is not returned but sent to the dialog as a command, where
    // the handlers from BindCommands take it.
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN, x, button.bottom, 0, Handle(), nullptr);
}

void CSetupDBQueryDlg::OnCreateOleDbConnection()
{
    ReplaceConnection(RunDataLinkDialog());
}

void CSetupDBQueryDlg::OnCreateMysqlConnection()
{
    ReplaceConnection(CMysqlConnectDlg::EditConnectionString(TypedConnection()));
}

void CSetupDBQueryDlg::OnCreateXmlConnection()
{
    ReplaceConnection(L"XML");
}

void CSetupDBQueryDlg::OnUseReportConnectionClicked()
{
    // The typed text stays in the disabled edit, so clearing the check box makes it usable again.
    EnableItems({IDC_CONNECTION_TEXT, IDC_CREATE_CONNECTION}, !IsChecked(IDC_USE_REPORT_CONNECTION));
}

void CSetupDBQueryDlg::OnTestClicked()
{
    // The members are brought up to date first, so the test uses what is on the screen.
    StoreTexts();
    // An empty string means inherit: if the owner's connection is XML and none is typed, the test
    // opens XML.
    const std::wstring& connection = m_connectionString.empty() ? m_owner.InheritedConnection : m_connectionString;
    if (!ValidateConnectionAndQuery(connection, m_query))
        return;

    // The parameter lookup is asked for the connection under test, so it must follow the choice
    // above. An owner without a lookup leaves it null.
    const QueryParameterLookupFn lookup = m_owner.LookupFor ? m_owner.LookupFor(connection) : nullptr;
    if (CqvDataSchemeBase::Create(connection, m_query, lookup)->TestOpen())
        ShowMessageById(IDS_QUERY_TEST_PASSED, MB_ICONINFORMATION);
}

void CSetupDBQueryDlg::StoreTexts()
{
    // When the connection is not shown its edit was never filled, and reading it would replace the
    // given string with an empty one.
    if (m_owner.ShowConnection)
        m_connectionString = IsChecked(IDC_USE_REPORT_CONNECTION) ? std::wstring() : TypedConnection();
    m_query = TrimWhiteSpace(ItemText(IDC_QUERY_TEXT));
}

std::wstring CSetupDBQueryDlg::TypedConnection() const
{
    return TrimWhiteSpace(ItemText(IDC_CONNECTION_TEXT));
}

void CSetupDBQueryDlg::ReplaceConnection(const std::optional<std::wstring>& text)
{
    // No text comes back when, for instance, the MySQL dialog is cancelled; the edit then keeps
    // what it has.
    if (!text)
        return;

    // As if typed, so that Cancel asks before it throws the new text away.
    const EditRef edit = Edit(IDC_CONNECTION_TEXT);
    // Selecting everything makes the new text replace the old instead of being inserted at the
    // caret.
    edit.SelectAll();
    edit.ReplaceSelection(*text);
    // The caret goes back to the start, so that a long string shows its beginning.
    edit.Select(0, 0);
    edit.ScrollToCaret();
}
}
