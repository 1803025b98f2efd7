// The data source dialog and its MySQL dialog, driven as a user would, against the real sources.
#include <gtest/gtest.h>

#include "data/Discovery.h"
#include "data/Servers.h"
#include "data/dialogs/MysqlConnectDlg.h"
#include "data/dialogs/SetupDBQueryDlg.h"
#include "kit/Desktop.h"
#include "kit/Image.h"
#include "resources/dialogs/DataSource.h"
#include "resources/strings/Data.h"
#include "support/util/ResourceStrings.h"

namespace QVTest
{
namespace
{
// The dialog's outcome as "connection|query", or "cancelled".
std::wstring RunDialog(QueryOwnerInfo owner, const std::wstring& connection, const std::wstring& query,
                       std::function<void(OpenDialog)> script)
{
    // The name is set here for every caller, which is why a title can be checked even where the
    // owner is given as {}.
    owner.FullName = L"DetailGrid.Recordset";
    CSetupDBQueryDlg dialog(std::move(owner), connection, query);
    // The script has to be registered first, since DoModal returns only when the dialog has
    // closed.
    ExpectDialog(std::move(script));
    return dialog.DoModal() == IDOK ? dialog.ConnectionString() + L'|' + dialog.QuerySQL() : L"cancelled";
}

void ClickTest(OpenDialog dialog, UINT messageId)
{
    // The box opens within the click and blocks it, so its expected text must be announced
    // beforehand.
    ExpectMessageBox(LoadResString(messageId));
    dialog.Click(IDC_TEST_QUERY);
}

// The menu's command is posted, so it arrives only when the waiting messages are processed.
void CreateConnection(OpenDialog dialog, UINT defaultCommand, UINT command, std::function<void(OpenDialog)> script = {})
{
    ExpectMenu([=](OpenMenu menu) {
        // With FALSE, GetMenuDefaultItem returns the command's identifier, not its position.
        EXPECT_EQ(GetMenuDefaultItem(menu.Menu(), FALSE, 0), defaultCommand);
        menu.Choose(command);
    });
    // A command that opens a dialog of its own needs its script in place before the messages are
    // pumped, because the dialog opens and closes within that call.
    if (script)
        ExpectDialog(std::move(script));
    dialog.Click(IDC_CREATE_CONNECTION);
    PumpMessages();
}

TEST(SetupDBQueryDlg, SetsUpAndTestsAJsonFile)
{
    // The smallest JSON source that passes the query test: one table with one record.
    const DataFile file(R"({"t":[{"a":1}]})");
    const std::wstring outcome = RunDialog({}, L"", L"", [&](OpenDialog dialog) {
        EXPECT_EQ(dialog.Text(), L"设置数据源 - DetailGrid.Recordset");
        EXPECT_FALSE(dialog.Item(IDC_USE_REPORT_CONNECTION).IsShown());
        // With no connection yet, the menu offers OLE DB as its default. Choosing XML fills in the
        // connection but no query, so the test that follows must complain.
        CreateConnection(dialog, ID_CREATE_OLEDB_CONNECTION, ID_CREATE_XML_CONNECTION);
        ClickTest(dialog, IDS_NO_CONNECTION_OR_QUERY);
        // The blank before the path and the line break after it must not reach the outcome, which
        // holds the bare path.
        dialog.Type(IDC_QUERY_TEXT, L" " + file.Path() + L"\r\n");
        ClickTest(dialog, IDS_QUERY_TEST_PASSED);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(outcome, L"XML|" + file.Path());
}

TEST(SetupDBQueryDlg, SetsUpAndTestsAMysqlServer)
{
    const auto fillIn = [](OpenDialog mysql) {
        // The server comes from the connection string that the outer dialog was opened with, so
        // the MySQL dialog starts from the present settings.
        EXPECT_EQ(mysql.ItemText(IDC_MYSQL_SERVER), L"127.0.0.1");
        mysql.Type(IDC_MYSQL_PORT, ServerSetting(L"QV_MYSQL_PORT"));
        mysql.Type(IDC_MYSQL_USER, L"designer");
        mysql.Type(IDC_MYSQL_DATABASE, L"shop");
        // A semicolon or a line break ends a field in the connection string, so either would let a
        // password add a second User. Both are refused by name of the field, and the dialog stays
        // open for a correction.
        for (const wchar_t* field : {L"x;User=root", L"x\r\nUser=root"})
        {
            mysql.Type(IDC_MYSQL_PASSWORD, field);
            ExpectMessageBox(FormatResString(IDS_MYSQL_FIELD_CANNOT_HOLD, std::wstring(L"密码")));
            mysql.Click(IDOK);
            EXPECT_FALSE(mysql.IsClosed());
        }
        // An equals sign and characters beyond ASCII are allowed within a password, and the server
        // must accept the result.
        mysql.Type(IDC_MYSQL_PASSWORD, L"口令=42");
        Image::OfWindow(mysql).Keep(L"MysqlConnectDlg");
        mysql.Click(IDOK);
    };
    // The lookup must be asked for the connection just set up, not for the inherited XML one. It
    // then answers every parameter with 1, which is the value that :ID takes when the query is
    // tested.
    const auto lookupFor = [](const std::wstring& connection) {
        EXPECT_EQ(connection, MysqlConnectionString());
        return [](const QueryParameterReference&) { return L"1"; };
    };

    const std::wstring query = L"SELECT * FROM 订单\r\nWHERE 编号 = :ID";
    const QueryOwnerInfo owner{.InheritedConnection = L"XML", .LookupFor = lookupFor};
    const std::wstring outcome = RunDialog(owner, L"mysql;server=127.0.0.1", query, [&](OpenDialog dialog) {
        CreateConnection(dialog, ID_CREATE_MYSQL_CONNECTION, ID_CREATE_MYSQL_CONNECTION, fillIn);
        // The second visit types another user but never presses OK. The outcome still holds the
        // string of the first visit, so an abandoned edit changes nothing.
        CreateConnection(dialog, ID_CREATE_MYSQL_CONNECTION, ID_CREATE_MYSQL_CONNECTION,
                         [](OpenDialog mysql) { mysql.Type(IDC_MYSQL_USER, L"cancelled"); });
        ClickTest(dialog, IDS_QUERY_TEST_PASSED);
        Image::OfWindow(dialog).Keep(L"SetupDBQueryDlg");
        dialog.Click(IDOK);
    });
    // The line break within the query is kept as typed.
    EXPECT_EQ(outcome, MysqlConnectionString() + L'|' + query);
}

TEST(MysqlConnectDlg, KeepsTheBlanksAroundAPassword)
{
    const std::wstring password = L" 两端 有空格 ";
    // Written exactly as the dialog writes it, in field order, spelling and line breaks, so that
    // comparing whole strings shows that OK without an edit changes nothing.
    const std::wstring connection = L"MYSQL;\r\nPassword=" + password + L";\r\nPort=" +
                                    ServerSetting(L"QV_MYSQL_PORT") + L";\r\nServer=127.0.0.1;\r\nUser=spaced;\r\n";
    ExpectDialog([&](OpenDialog mysql) {
        EXPECT_EQ(mysql.ItemText(IDC_MYSQL_PASSWORD), password);
        EXPECT_EQ(mysql.ItemText(IDC_MYSQL_USER), L"spaced");
        mysql.Click(IDOK);
    });
    const std::optional<std::wstring> edited = CMysqlConnectDlg::EditConnectionString(connection);
    ASSERT_TRUE(edited);
    EXPECT_EQ(*edited, connection);
    // Signing in proves that the blanks also reach the server, beyond surviving in the text.
    EXPECT_EQ(Discover(*edited, L"SELECT 1 AS one"), "one:integer");
}

TEST(SetupDBQueryDlg, TestsTheInheritedConnectionAndStoresNone)
{
    const QueryOwnerInfo owner{.InheritedConnection = OleDbConnectionString()};
    // The dialog starts with a connection of its own, XML. Choosing the report's connection
    // disables both ways of editing it, tests the query against the inherited one and leaves the
    // part before the bar empty.
    const std::wstring outcome = RunDialog(owner, L"XML", L"SELECT * FROM orders", [](OpenDialog dialog) {
        dialog.Click(IDC_USE_REPORT_CONNECTION);
        EXPECT_FALSE(dialog.Item(IDC_CONNECTION_TEXT).IsEnabled() || dialog.Item(IDC_CREATE_CONNECTION).IsEnabled());
        ClickTest(dialog, IDS_QUERY_TEST_PASSED);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(outcome, L"|SELECT * FROM orders");
}

TEST(SetupDBQueryDlg, SaysSoWhenTheSystemHasNoDataLinkDialog)
{
    // Wine has none.
    const std::wstring outcome = RunDialog({}, L"c", L"q", [](OpenDialog dialog) {
        ExpectMessageBox(LoadResString(IDS_NO_DATA_LINK_DIALOG));
        // The command is sent directly, without the menu. After the message the dialog is still
        // usable, and OK returns the old connection and query unchanged.
        dialog.Send(WM_COMMAND, ID_CREATE_OLEDB_CONNECTION);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(outcome, L"c|q");
}

TEST(SetupDBQueryDlg, KeepsAConnectionThatItMayNotShow)
{
    // The field stays empty and disabled, yet OK must return the hidden connection. Reading it
    // back from the empty field would wipe it.
    const std::wstring outcome = RunDialog({.ShowConnection = false}, L"secret", L"q", [](OpenDialog dialog) {
        EXPECT_EQ(dialog.ItemText(IDC_CONNECTION_TEXT), L"");
        EXPECT_FALSE(dialog.Item(IDC_CONNECTION_TEXT).IsEnabled() || dialog.Item(IDC_CREATE_CONNECTION).IsEnabled());
        dialog.Click(IDOK);
    });
    EXPECT_EQ(outcome, L"secret|q");
}

TEST(SetupDBQueryDlg, CancelAsksOnlyAfterAChange)
{
    const auto cancel = [](OpenDialog dialog, int answer) {
        ExpectMessageBox(LoadResString(IDS_ASK_SAVE_CHANGES), answer);
        dialog.Click(IDCANCEL);
    };
    // Answering Cancel to the question leaves the dialog open with the new query in place. Asking
    // again and answering Yes then ends it as OK would, giving "c|new".
    const auto saveAfterAll = [&](OpenDialog dialog) {
        dialog.Type(IDC_QUERY_TEXT, L"new");
        cancel(dialog, IDCANCEL);
        cancel(dialog, IDYES);
    };
    // A new connection counts as a change just as typing does, and No throws it away.
    const auto discard = [&](OpenDialog dialog) {
        CreateConnection(dialog, ID_CREATE_OLEDB_CONNECTION, ID_CREATE_XML_CONNECTION);
        cancel(dialog, IDNO);
    };
    // No message box is announced here, because an untouched dialog closes without a question.
    EXPECT_EQ(RunDialog({}, L"c", L"q", [](OpenDialog dialog) { dialog.Click(IDCANCEL); }), L"cancelled");
    EXPECT_EQ(RunDialog({}, L"c", L"q", saveAfterAll), L"c|new");
    EXPECT_EQ(RunDialog({}, L"c", L"q", discard), L"cancelled");
}

TEST(SetupDBQueryDlg, GivesTheRoomThatItGainsToTheQuery)
{
    RunDialog({}, L"", L"", [](OpenDialog dialog) {
        // Measured before resizing, so that the checks compare growth and do not depend on the
        // font or the system's dialog units.
        const RECT before = dialog.Item(IDC_QUERY_TEXT).Bounds();
        dialog.SetClientSize(dialog.ClientRect().right + 100, dialog.ClientRect().bottom + 60);

        const RECT query = dialog.Item(IDC_QUERY_TEXT).Bounds();
        EXPECT_EQ(RectWidth(query), RectWidth(before) + 100);
        EXPECT_EQ(RectHeight(query), RectHeight(before) + 60);
        EXPECT_EQ(dialog.Item(IDC_CONNECTION_TEXT).Bounds().right, query.right);
        // One pixel of difference is allowed for the button's edge.
        EXPECT_NEAR(dialog.Item(IDCANCEL).Bounds().right, query.right, 1);
        for (const int button : {IDC_TEST_QUERY, IDOK, IDCANCEL})
            EXPECT_GT(dialog.Item(button).Bounds().top, query.bottom);
    });
}
}
}
