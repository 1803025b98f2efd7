// Reads an XML data document: its records with their fields, and the parameters in its _qvparam element.
#pragma once

#include <string_view>

#include "data/extract/DataAdaptor.h"

namespace ZERudov
{
// A document type may declare entities that expand without end, or reach for other files, and data needs none: the
// readers refuse a document that declares one, whether or not the parser below them would.
bool DeclaresDocumentType(std::wstring_view text);

// False for a document that cannot be read, or that declares a document type.
bool TryExtractXmlData(IqvXmlAdaptorBase& adaptor, std::wstring_view text);

// The same, with a message that names `source` when it fails.
bool ExtractXmlData(IqvXmlAdaptorBase& adaptor, std::wstring_view text, std::wstring_view source);

// The second try, for what the SAX reader refuses. False for a malformed text; throws for a record that is no element.
bool ExtractXmlDataByDom(IqvXmlAdaptorBase& adaptor, std::wstring_view text);
}
