// What field discovery asks of an open OLE DB session. Nothing here shows a message.
#pragma once

#include <optional>
#include <string>

#include "data/source/DataSchemeColumn.h"

struct IDBInitialize;

namespace ZERudov
{
// Tells the data source never to prompt the user, whatever its connection string asks, and initialises it.
HRESULT InitializeWithoutPrompt(IDBInitialize& source);

// Executes the query and describes its first rowset, leaving out the columns that no field type suits.
// Nothing when the query fails or yields no rowset.
std::optional<DataSchemeColumns> DescribeOleDbQuery(IUnknown& session, const std::wstring& query);

// Whether the provider lists a date type whose literals begin with "#".
bool HasHashDateType(IUnknown& session);
}
