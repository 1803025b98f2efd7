// Reads a JSON data document: one object whose arrays are tables of records and whose other members are parameters.
#pragma once

#include <string_view>

#include "data/extract/DataAdaptor.h"

namespace ZERudov
{
// Reports a document of another shape, or without any table, in a message that names `source`, and answers false.
bool ExtractJsonData(IqvXmlAdaptorBase& adaptor, std::wstring_view text, std::wstring_view source);
}
