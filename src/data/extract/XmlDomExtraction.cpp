// Reads an XML data document through MSXML's DOM, when streaming it has failed.
#include <vector>

#include "data/extract/ReadingProgress.h"
#include "data/extract/XmlExtraction.h"
#include "data/extract/XmlExtractors.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace ZERudov
{
namespace
{
using Node = ComPtr<IXMLDOMNode>;

// Null when the text is malformed or declares a document type, or there is no DOM.
ComPtr<IXMLDOMDocument> LoadXmlDocument(std::wstring_view text)
{
    ComPtr<IXMLDOMDocument> document;
    if (DeclaresDocumentType(text))
        return nullptr;
    if (FAILED(CoCreateInstance(kDomDocumentClass, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, &document)))
        return nullptr;

    ThrowIfFailed(document->put_async(VARIANT_FALSE));
    ThrowIfFailed(document->put_resolveExternals(VARIANT_FALSE));

    // As for the SAX reader: a document that declares a type is not read at all. The depth needs no such care: the
    // SAX pass that comes first refuses a deep document, and what is read here is two levels of it.
    // Not every version of the DOM knows the depth setting.
    ComPtr<IXMLDOMDocument2> settings;
    ThrowIfFailed(document->QueryInterface(IID_PPV_ARGS(&settings)));
    ThrowIfFailed(settings->setProperty(Bstr(L"ProhibitDTD").Get(), Variant(true)));
    settings->setProperty(Bstr(L"MaxElementDepth").Get(), Variant(static_cast<int>(kDeepestXmlElement)));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ThrowIfFailed(document->loadXML(Bstr(text).Get(), &loaded));
    return loaded ? document : nullptr;
}

// Of a node list or an attribute map.
std::vector<Node> ItemsOf(const auto& collection)
{
    if (!collection)
        throw HResultError(E_POINTER);

    std::vector<Node> items;
    for (Node item; collection->nextNode(&item) == S_OK && item;)
        items.push_back(item);
    return items;
}

std::vector<Node> ChildrenOf(const Node& node)
{
    ComPtr<IXMLDOMNodeList> children;
    ThrowIfFailed(node->get_childNodes(&children));
    return ItemsOf(children);
}

std::vector<Node> AttributesOf(const Node& node)
{
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    ThrowIfFailed(node->get_attributes(&attributes));
    return ItemsOf(attributes);
}

std::wstring LocalNameOf(const Node& node)
{
    Bstr name;
    ThrowIfFailed(node->get_nodeName(name.Put()));
    const size_t colon = name.View().find(L':');
    return name.Text().substr(colon == std::wstring::npos ? 0 : colon + 1);
}

std::wstring TextOf(const Node& node)
{
    Bstr text;
    ThrowIfFailed(node->get_text(text.Put()));
    return text.Text();
}

void DeliverRecord(IqvXmlAdaptorBase& adaptor, const Node& record)
{
    NoteReadingProgress();
    adaptor.BeginRecord();
    const std::vector<Node> children = ChildrenOf(record);
    for (const Node& field : children.empty() ? AttributesOf(record) : children)
        adaptor.SetField(LocalNameOf(field), TextOf(field));
    adaptor.EndRecord();
}
}

bool ExtractXmlDataByDom(IqvXmlAdaptorBase& adaptor, std::wstring_view text)
{
    const ComPtr<IXMLDOMDocument> document = LoadXmlDocument(text);
    ComPtr<IXMLDOMElement> root;
    if (!document || document->get_documentElement(&root) != S_OK)
        return false;

    // The root holds either the records themselves or, for an adaptor that wants records, a table and the parameters.
    std::vector<Node> records = ChildrenOf(root);
    if (records.size() == (adaptor.WantsRecords() ? 2 : 1) && IsParameterElement(LocalNameOf(records.back())))
    {
        for (const Node& parameter : ChildrenOf(records.back()))
            adaptor.SetParameter(LocalNameOf(parameter), TextOf(parameter));
        records = ChildrenOf(records.front());
    }

    for (const Node& record : records)
        DeliverRecord(adaptor, record);
    return true;
}
}
