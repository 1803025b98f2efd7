// Streams an XML text through MSXML's SAX reader, and the base of what listens to it.
#pragma once

#include <string_view>

#include "data/Msxml.h"

namespace ZERudov
{
// Data has its records at the fourth level at most; a document that nests deeper than this is refused.
constexpr unsigned kDeepestXmlElement = 256;

// A content handler that lives on the stack for one parse, counts the depth and lets no exception into the reader.
class SAXContentHandlerImpl : public ISAXContentHandler
{
public:
    virtual ~SAXContentHandlerImpl() = default;

    // False when the text is malformed or the handler has stopped. Throws when there is no SAX reader, when the
    // reader refuses a protection, when elements nest deeper than kDeepestXmlElement, or when memory ran out in a
    // handler; TransferCancelled when the wait for the data ended.
    // The text must not begin with an XML declaration that names an encoding. Nothing external is loaded.
    bool Parse(std::wstring_view text);

protected:
    // The root element is at depth 1. An element counts from its start handler to its end handler.
    unsigned Depth() const { return m_depth; }
    void Stop() { m_stopped = true; }

    // Names are local names.
    virtual void OnStartElement(std::wstring_view /*name*/, ISAXAttributes& /*attributes*/) {}
    virtual void OnEndElement() {}
    virtual void OnCharacters(std::wstring_view /*text*/) {}

private:
    HRESULT Notify(auto notification);

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP startElement(const wchar_t*, int, const wchar_t* localName, int localNameLength, const wchar_t*, int,
                              ISAXAttributes* attributes) override;
    STDMETHODIMP endElement(const wchar_t*, int, const wchar_t*, int, const wchar_t*, int) override;
    STDMETHODIMP characters(const wchar_t* text, int length) override;

    STDMETHODIMP putDocumentLocator(ISAXLocator*) override { return S_OK; }
    STDMETHODIMP startDocument() override { return S_OK; }
    STDMETHODIMP endDocument() override { return S_OK; }
    STDMETHODIMP startPrefixMapping(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP endPrefixMapping(const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP ignorableWhitespace(const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP processingInstruction(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP skippedEntity(const wchar_t*, int) override { return S_OK; }

    unsigned m_depth = 0;
    bool m_stopped = false;
    bool m_tooDeep = false;
    bool m_outOfMemory = false;
    bool m_cancelled = false;
};
}
