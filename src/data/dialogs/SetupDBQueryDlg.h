// The dialog in which the connection string and the query of a recordset, or of the report, are edited and tested.
#pragma once

#include "data/source/QueryOwner.h"
#include "support/ui/QVDialog.h"

namespace QVDesign
{
class CSetupDBQueryDlg final : public CQVDialog
{
public:
    CSetupDBQueryDlg(QueryOwnerInfo owner, std::wstring connectionString, std::wstring query);

    // The edited texts, when DoModal has answered IDOK.
    const std::wstring& ConnectionString() const { return m_connectionString; }
    const std::wstring& QuerySQL() const { return m_query; }

private:
    void OnInitDialog() override;
    void OnOk() override;
    void OnCancel() override;
    void OnCreateConnectionClicked();
    void OnCreateOleDbConnection();
    void OnCreateMysqlConnection();
    void OnCreateXmlConnection();
    void OnUseReportConnectionClicked();
    void OnTestClicked();

    void BindCommands();
    void StoreTexts();
    std::wstring TypedConnection() const;
    void ReplaceConnection(const std::optional<std::wstring>& text);

    QueryOwnerInfo m_owner;
    std::wstring m_connectionString;
    std::wstring m_query;
};
}
