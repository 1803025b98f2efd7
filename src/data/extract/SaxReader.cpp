// Streams an XML text through MSXML's SAX reader.
#include "data/extract/SaxReader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

#include "data/extract/ReadingProgress.h"
#include "platform/Boundary.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace ZERudov
{
namespace
{
// IUnknown::QueryInterface of an object that has one interface and counts no references.
template <typename Interface>
HRESULT QueryOnly(Interface* self, REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = id == IID_IUnknown || id == __uuidof(Interface) ? self : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

// Wine's reader keeps every text that it has reported until it is asked to parse again, which for a large document
// is several times the file's size. A request to parse nothing is refused, but makes it let go of them.
void DropReportedTexts(ISAXXMLReader& reader)
{
    static const bool isWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    if (isWine)
        reader.parse(Variant());
}

// A text as UTF-16 bytes behind a byte-order mark. Given a string instead, the reader would work on whole copies.
class TextStream final : public ISequentialStream
{
public:
    TextStream(std::wstring_view text, ISAXXMLReader& reader)
        : m_pieces{BytesOf(L"\uFEFF"), BytesOf(text)}, m_reader(reader)
    {
    }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        return QueryOnly<ISequentialStream>(this, id, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }

    STDMETHODIMP Read(void* buffer, ULONG size, ULONG* sizeRead) override
    {
        // The reader asks for more only between its calls to the handler.
        DropReportedTexts(m_reader);

        size_t filled = 0;
        for (std::span<const std::byte>& piece : m_pieces)
        {
            const size_t count = std::min(piece.size(), size - filled);
            std::ranges::copy(piece.first(count), static_cast<std::byte*>(buffer) + filled);
            piece = piece.subspan(count);
            filled += count;
        }
        if (sizeRead)
            *sizeRead = static_cast<ULONG>(filled);
        return S_OK;
    }

private:
    static std::span<const std::byte> BytesOf(std::wstring_view text) { return std::as_bytes(std::span(text)); }

    std::span<const std::byte> m_pieces[2];
    ISAXXMLReader& m_reader;
};

ComPtr<ISAXXMLReader> CreateReader()
{
    ComPtr<ISAXXMLReader> reader;
    ThrowIfFailed(CoCreateInstance(kSaxReaderClass, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&reader)));

    // Data must not reach for other files, nor declare entities that expand without end. A reader that refuses
    // these settings would read the document unprotected, so the document is refused instead.
    ThrowIfFailed(reader->putFeature(L"prohibit-dtd", VARIANT_TRUE));
    for (const wchar_t* feature : {L"http://xml.org/sax/features/external-general-entities",
                                   L"http://xml.org/sax/features/external-parameter-entities"})
        ThrowIfFailed(reader->putFeature(feature, VARIANT_FALSE));

    // A namespace declaration is no field. Not every version of the reader knows this setting.
    reader->putFeature(L"http://xml.org/sax/features/namespace-prefixes", VARIANT_FALSE);
    return reader;
}
}

bool SAXContentHandlerImpl::Parse(std::wstring_view text)
{
    const ComPtr<ISAXXMLReader> reader = CreateReader();
    TextStream stream(text, *reader.Get());
    ThrowIfFailed(reader->putContentHandler(this));
    const bool parsed = SUCCEEDED(reader->parse(Variant(&stream)));
    if (m_tooDeep)
        throw HResultError(E_ABORT, L"the XML data nests its elements too deeply");
    if (m_cancelled)
        throw TransferCancelled();
    // Memory that ran out says nothing of the document.
    if (m_outOfMemory)
        throw std::bad_alloc();
    return parsed && !m_stopped;
}

HRESULT SAXContentHandlerImpl::Notify(auto notification)
{
    try
    {
        if (!m_stopped)
            notification();
    }
    catch (const TransferCancelled&)
    {
        m_cancelled = true;
        Stop();
    }
    catch (...)
    {
        m_outOfMemory = m_outOfMemory || IsOutOfMemory();
        Stop();
    }
    return m_stopped ? E_ABORT : S_OK;
}

HRESULT SAXContentHandlerImpl::QueryInterface(REFIID id, void** object)
{
    return QueryOnly<ISAXContentHandler>(this, id, object);
}

HRESULT SAXContentHandlerImpl::startElement(const wchar_t*, int, const wchar_t* localName, int localNameLength,
                                            const wchar_t*, int, ISAXAttributes* attributes)
{
    if (++m_depth > kDeepestXmlElement)
    {
        m_tooDeep = true;
        Stop();
    }
    return Notify([&] {
        NoteReadingProgress();
        OnStartElement(std::wstring_view(localName, localNameLength), *attributes);
    });
}

HRESULT SAXContentHandlerImpl::endElement(const wchar_t*, int, const wchar_t*, int, const wchar_t*, int)
{
    const HRESULT result = Notify([&] { OnEndElement(); });
    --m_depth;
    return result;
}

HRESULT SAXContentHandlerImpl::characters(const wchar_t* text, int length)
{
    return Notify([&] { OnCharacters(std::wstring_view(text, length)); });
}
}
