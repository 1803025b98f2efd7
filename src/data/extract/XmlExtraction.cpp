// Two streaming passes over an XML data document: the first finds its shape, the second delivers it.
#include "data/extract/XmlExtraction.h"

#include "data/extract/DataText.h"
#include "data/extract/ReadingProgress.h"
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

namespace
{
// What the prolog may hold before a document type: a comment, a processing instruction, or nothing of either when
// the text does not begin with one. A comment ends at its first "--", which must be followed by ">"; one that ends
// otherwise, or not at all, is malformed.
enum class PrologItem
{
    None,
    Passed,
    Malformed,
};

PrologItem PassPrologItem(std::wstring_view& text)
{
    constexpr std::wstring_view kCommentOpening = L"<!--";
    constexpr std::wstring_view kCommentEnd = L"--";
    constexpr std::wstring_view kInstructionOpening = L"<?";
    constexpr std::wstring_view kInstructionEnd = L"?>";

    size_t end = text.npos;
    if (text.starts_with(kCommentOpening))
    {
        const size_t dashes = text.find(kCommentEnd, kCommentOpening.size());
        if (dashes == text.npos || !text.substr(dashes + kCommentEnd.size()).starts_with(L'>'))
            return PrologItem::Malformed;
        end = dashes + kCommentEnd.size() + 1;
    }
    else if (text.starts_with(kInstructionOpening))
    {
        const size_t closing = text.find(kInstructionEnd, kInstructionOpening.size());
        if (closing == text.npos)
            return PrologItem::Malformed;
        end = closing + kInstructionEnd.size();
    }
    else
        return PrologItem::None;
    text.remove_prefix(end);
    return PrologItem::Passed;
}
}

// A document type can stand only before the root element, among white space, comments and processing instructions,
// read here as the XML grammar reads them. A prolog that is malformed counts as one that declares a type: no reader
// is to guess where it ends.
bool DeclaresDocumentType(std::wstring_view text)
{
    if (text.starts_with(L'\uFEFF'))
        text.remove_prefix(1);
    for (;;)
    {
        text = TrimDataWhiteSpace(text);
        switch (PassPrologItem(text))
        {
        case PrologItem::Passed: continue;
        case PrologItem::Malformed: return true;
        case PrologItem::None: return text.starts_with(L"<!DOCTYPE");
        }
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
catch (const TransferCancelled&)
{
    throw;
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
