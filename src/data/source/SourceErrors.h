// The messages about a database that cannot be reached or queried. They never show a user name or a password.
#pragma once

#include <string>
#include <string_view>

#include "Namespaces.h"

namespace ZERudov
{
// Puts six asterisks for the value of every key that contains USER or PASSWORD or is UID or PWD, also where such
// a key stands inside another key's quoted value.
std::wstring MaskCredentials(std::wstring_view connectionString);

void ShowMaskedConnectError(std::wstring_view connectionString);
void ShowQueryError(std::wstring_view query);
}
