// Reaches the data sources that an OLE DB connection string names.
#pragma once

#include <optional>
#include <string>

#include "data/source/DataSchemeColumn.h"
#include "platform/com/ComPtr.h"

struct IDBInitialize;

namespace ZERudov
{
// The data source that a connection string names, initialised without prompting; null, without a message, when that
// fails.
ComPtr<IDBInitialize> OpenOleDbDataSource(const std::wstring& connectionString);

// Nothing, after one message, when the connection fails or the query yields no rowset.
std::optional<DataSchemeColumns> ListOleDbColumns(const std::wstring& connectionString, const std::wstring& query);

// Whether dates are written #2024-03-01#. False for every other kind of connection string, and for a source that
// cannot be opened, without a message: the query that follows reports that.
bool ProviderUsesHashDateLiteral(const std::wstring& connectionString);

// Lets the user build a connection string, password included, in the system's dialog. Nothing when it is cancelled.
// Throws CQVException on a system that lacks the dialog.
std::optional<std::wstring> RunDataLinkDialog();
}
