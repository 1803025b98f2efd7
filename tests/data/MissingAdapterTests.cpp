// Runs in a program that has no MySQL adapter beside it.
#include <gtest/gtest.h>

#include "data/Discovery.h"
#include "data/dialogs/SetupDBQueryDlg.h"
#include "resources/dialogs/DataSource.h"
#include "resources/strings/Data.h"
#include "support/util/ResourceStrings.h"

namespace QVTest
{
TEST(MissingAdapter, IsReportedEachTimeAndChangesNothing)
{
    const std::wstring message = FormatResString(IDS_LIBRARY_MISSING, std::wstring(L"\\qvmysql6x64.dll"));
    ExpectFailure(L"MYSQL", L"SELECT 1", message);

    // The script is handed over before DoModal, which blocks until the dialog closes. Inside it
    // the message box is likewise expected before the command that raises it.
    ExpectDialog([&](OpenDialog dialog) {
        ExpectMessageBox(message);
        dialog.Send(WM_COMMAND, ID_CREATE_MYSQL_CONNECTION);
        dialog.Click(IDOK);
    });
    CSetupDBQueryDlg dialog({}, L"MYSQL;Server=s", L"SELECT 1");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The failed command leaves the string that the dialog was opened with.
    EXPECT_EQ(dialog.ConnectionString(), L"MYSQL;Server=s");
}
}
