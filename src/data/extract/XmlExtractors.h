// The SAX handlers for XML data: one that finds out a document's shape, and an extractor for each shape.
#pragma once

#include <optional>
#include <string>

#include "data/extract/DataAdaptor.h"
#include "data/extract/SaxReader.h"

namespace ZERudov
{
// Whether an element of this name is the one that holds the report's parameters.
bool IsParameterElement(std::wstring_view name);

enum class XmlDocumentShape
{
    Undecided = 0,        // <root/>
    OnlyParameters = 1,   // <root><_qvparam><name>value
    OneTable = 2,         // <root><record><field>value
    NestedTables = 3,     // <root><table><record><field>value
    AttributeRecords = 4, // <root><record field="value">
    SeveralTables = 6,    // as OneTable, with records of several names
};

// Stops the parse as soon as the shape is certain.
class CQVXmlExtractorTester final : public SAXContentHandlerImpl
{
public:
    XmlDocumentShape Shape() const { return m_shape; }
    const TableSampleMap& Samples() const { return m_samples; }

private:
    void OnStartElement(std::wstring_view name, ISAXAttributes& attributes) override;
    void OnChildOfRoot(std::wstring_view name, ISAXAttributes& attributes);
    void Decide(XmlDocumentShape shape);

    XmlDocumentShape m_shape = XmlDocumentShape::Undecided;
    std::wstring m_tableName;
    TableSample* m_sample = nullptr;
    TableSampleMap m_samples;
};

// Gathers the text of one element at a time, the pending field, and hands it to the adaptor.
class CQVXmlBaseExtractor : public SAXContentHandlerImpl
{
public:
    explicit CQVXmlBaseExtractor(IqvXmlAdaptorBase& adaptor) : m_adaptor(adaptor) {}

protected:
    using Operation = void (IqvXmlAdaptorBase::*)(std::wstring_view, std::wstring_view);

    IqvXmlAdaptorBase& Adaptor() const { return m_adaptor; }

    // Makes the element that has just started the pending field; the text directly inside it is its value.
    void BeginField(std::wstring_view name);
    void FlushField(Operation operation);

private:
    void OnCharacters(std::wstring_view text) override;

    IqvXmlAdaptorBase& m_adaptor;
    std::optional<unsigned> m_pendingDepth;
    std::wstring m_pendingName;
    std::wstring m_pendingValue;
};

class CQVXmlMultiTableExtractor final : public CQVXmlBaseExtractor
{
public:
    using CQVXmlBaseExtractor::CQVXmlBaseExtractor;

private:
    void OnStartElement(std::wstring_view name, ISAXAttributes& attributes) override;
    void OnEndElement() override;

    std::wstring m_tableName;
};

class CQVXmlNodeExtractor final : public CQVXmlBaseExtractor
{
public:
    using CQVXmlBaseExtractor::CQVXmlBaseExtractor;

private:
    void OnStartElement(std::wstring_view name, ISAXAttributes& attributes) override;
    void OnEndElement() override;
};

class CQVXmlAttrExtractor final : public CQVXmlBaseExtractor
{
public:
    using CQVXmlBaseExtractor::CQVXmlBaseExtractor;

private:
    void OnStartElement(std::wstring_view name, ISAXAttributes& attributes) override;
};

// Tables, then parameters: from the parameter element on, every child of the root holds parameters.
class CQVXmlNodeWithParamExtractor final : public CQVXmlBaseExtractor
{
public:
    using CQVXmlBaseExtractor::CQVXmlBaseExtractor;

private:
    void OnStartElement(std::wstring_view name, ISAXAttributes& attributes) override;
    void OnEndElement() override;

    bool m_inTable = true;
};

class CQVXmlOnlyParamExtractor final : public CQVXmlBaseExtractor
{
public:
    using CQVXmlBaseExtractor::CQVXmlBaseExtractor;

private:
    void OnStartElement(std::wstring_view name, ISAXAttributes& attributes) override;
    void OnEndElement() override;
};
}
