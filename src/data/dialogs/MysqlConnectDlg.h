// The dialog that asks for the server, port, user, password and database of a MySQL connection.
#pragma once

#include "data/source/MysqlSource.h"
#include "support/ui/QVDialog.h"

namespace QVDesign
{
class CMysqlConnectDlg final : public CQVDialog
{
public:
    // Runs the dialog, filled in from `current` when that is a MySQL connection string, and answers the new one.
    // Nothing when it is cancelled or the adapter is missing.
    static std::optional<std::wstring> EditConnectionString(std::wstring_view current);

private:
    explicit CMysqlConnectDlg(MysqlConnectFields& fields);

    void OnInitDialog() override;
    void OnOk() override;

    MysqlConnectFields& m_fields;
};
}
