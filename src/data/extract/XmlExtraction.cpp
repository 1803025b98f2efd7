// Two streaming passes over an XML data document: the first finds its shape, the second delivers it.
#include "data/extract/XmlExtraction.h"

#include "data/extract/DataText.h"
#include "data/extract/XmlExtractors.h"
#include "platform/Boundary.h"
#include "resources/strings/Data.h"

namespace ZERudov
{
namespace
{
// The text is decoded already, so the encoding that a declaration names could only mislead the parser.
std::wstring_view WithoutDeclaration(std::wstring_view text)
{
    constexpr std::wstring_view kOpening = L"<?xml";
    constexpr std::wstring_view kClosing = L"?>";

    text = TrimDataWhiteSpace(text);
    if (!text.starts_with(kOpening) || text.size() == kOpening.size() || !IsDataWhiteSpace(text[kOpening.size()]))
        return text;
    const size_t closing = text.find(kClosing);
    return closing == text.npos ? text : text.substr(closing + kClosing.size());
}

template <typename Extractor>
bool ExtractSingleTable(IqvXmlAdaptorBase& adaptor, std::wstring_view text)
{
    adaptor.BeginSingleTable();
    return Extractor(adaptor).Parse(text);
}

bool ExtractTables(IqvXmlAdaptorBase& adaptor, std::wstring_view text, const TableSampleMap& samples)
{
    if (!adaptor.SupportsMultiTable())
        return ExtractSingleTable<CQVXmlNodeExtractor>(adaptor, text);

    adaptor.BeginMultiTable();
    adaptor.ChooseTable(samples);
    return CQVXmlMultiTableExtractor(adaptor).Parse(text);
}

bool ExtractBySax(IqvXmlAdaptorBase& adaptor, std::wstring_view text)
{
    CQVXmlExtractorTester tester;
    const bool reachedEnd = tester.Parse(text);
    switch (tester.Shape())
    {
    case XmlDocumentShape::OnlyParameters: return CQVXmlOnlyParamExtractor(adaptor).Parse(text);
    case XmlDocumentShape::OneTable:
    case XmlDocumentShape::SeveralTables: return ExtractTables(adaptor, text, tester.Samples());
    case XmlDocumentShape::NestedTables: return ExtractSingleTable<CQVXmlNodeWithParamExtractor>(adaptor, text);
    case XmlDocumentShape::AttributeRecords: return ExtractSingleTable<CQVXmlAttrExtractor>(adaptor, text);
    case XmlDocumentShape::Undecided: break;
    }
    return reachedEnd;
}
}

// A document type can stand only before the root element, among comments and processing instructions.
bool DeclaresDocumentType(std::wstring_view text)
{
    for (text = TrimDataWhiteSpace(text);; text = TrimDataWhiteSpace(text))
    {
        const std::wstring_view closing = text.starts_with(L"<!--") ? L"-->" : text.starts_with(L"<?") ? L"?>" : L"";
        const size_t end = closing.empty() ? text.npos : text.find(closing);
        if (end == text.npos)
            return text.starts_with(L"<!DOCTYPE");
        text.remove_prefix(end + closing.size());
    }
}

bool TryExtractXmlData(IqvXmlAdaptorBase& adaptor, std::wstring_view text)
try
{
    text = WithoutDeclaration(text);
    if (DeclaresDocumentType(text))
        return false;
    if (ExtractBySax(adaptor, text))
        return true;
    adaptor.Reset();
    return ExtractXmlDataByDom(adaptor, text);
}
catch (const std::exception&)
{
    // A document that memory did not suffice for may be sound: the caller hears of the memory.
    if (IsOutOfMemory())
        throw;
    return false;
}

bool ExtractXmlData(IqvXmlAdaptorBase& adaptor, std::wstring_view text, std::wstring_view source)
{
    if (TryExtractXmlData(adaptor, text))
        return true;
    ShowBadDocumentError(IDS_BAD_XML_DATA, source, text);
    return false;
}
}
