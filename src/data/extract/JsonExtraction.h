// Reads a JSON data document: one object whose arrays are tables of records and whose other members are parameters.
#pragma once

#include <string_view>

#include "data/extract/DataAdaptor.h"

namespace ZERudov
{
// False for a document of another shape. One without tables delivers its parameters and announces no mode.
bool TryExtractJsonData(IqvXmlAdaptorBase& adaptor, std::wstring_view text);

// The same, with a message that names `source` when it fails.
bool ExtractJsonData(IqvXmlAdaptorBase& adaptor, std::wstring_view text, std::wstring_view source);
}
