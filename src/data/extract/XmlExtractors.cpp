// The SAX handlers for XML data.
#include "data/extract/XmlExtractors.h"

#include "platform/com/HResult.h"

namespace ZERudov
{
namespace
{
// Generations below the root element.
constexpr unsigned kChild = 2;
constexpr unsigned kGrandchild = 3;
constexpr unsigned kGreatGrandchild = 4;

// RecordCount goes up when a record opens, before its fields are seen, so the names come from
// records 1 to 49 of each table sample.
constexpr int kFirstUnsampledRecord = 50;

int CountOf(ISAXAttributes& attributes)
{
    int count = 0;
    ThrowIfFailed(attributes.getLength(&count));
    return count;
}

std::wstring_view TextOf(ISAXAttributes& attributes, auto getter, int index)
{
    const wchar_t* text = nullptr;
    int length = 0;
    ThrowIfFailed((attributes.*getter)(index, &text, &length));
    return std::wstring_view(text, length);
}
}

bool IsParameterElement(std::wstring_view name)
{
    return EqualsNoCase(name, L"_qvparam");
}

// m_sample is null until OnChildOfRoot has met a record. A grandchild cannot come sooner: the
// child above it has either set the pointer or stopped the parse.
void CQVXmlExtractorTester::OnStartElement(std::wstring_view name, ISAXAttributes& attributes)
{
    if (Depth() == kChild)
        OnChildOfRoot(name, attributes);
    else if (Depth() == kGrandchild && m_sample->RecordCount < kFirstUnsampledRecord)
        m_sample->AddFieldName(name);
    else if (Depth() == kGreatGrandchild)
        Decide(XmlDocumentShape::NestedTables);
}

void CQVXmlExtractorTester::OnChildOfRoot(std::wstring_view name, ISAXAttributes& attributes)
{
    // Undecided doubles as the mark that no child of the root has been met, so the tests for
    // parameters and for attributes look at the first child alone.
    const bool isFirst = m_shape == XmlDocumentShape::Undecided;
    if (isFirst && IsParameterElement(name))
        return Decide(XmlDocumentShape::OnlyParameters);
    if (isFirst && CountOf(attributes) > 0)
        return Decide(XmlDocumentShape::AttributeRecords);

    // The name is compared with that of the record before, so records A, B, A change tables twice;
    // the shape stays SeveralTables and the second A counts on in the entry the first one made.
    if (isFirst || !EqualsNoCase(name, m_tableName))
    {
        // Neither shape stops the parse, because a great-grandchild further on can still prove the
        // tables to be nested.
        m_shape = isFirst ? XmlDocumentShape::OneTable : XmlDocumentShape::SeveralTables;
        m_tableName = name;
        m_sample = &m_samples[m_tableName];
    }
    ++m_sample->RecordCount;
}

void CQVXmlExtractorTester::Decide(XmlDocumentShape shape)
{
    m_shape = shape;
    Stop();
}

void CQVXmlBaseExtractor::BeginField(std::wstring_view name)
{
    m_pendingDepth = Depth();
    m_pendingName = name;
    m_pendingValue.clear();
}

void CQVXmlBaseExtractor::FlushField(Operation operation)
{
    // Taking the depth out leaves no field pending, so a field is handed over once. An element
    // without text gives an empty value.
    if (std::exchange(m_pendingDepth, std::nullopt))
        (m_adaptor.*operation)(m_pendingName, m_pendingValue);
}

void CQVXmlBaseExtractor::OnCharacters(std::wstring_view text)
{
    // Text may come in several pieces, hence the appending. With no field pending the comparison
    // fails and the text is dropped, as is the text of deeper elements.
    if (m_pendingDepth == Depth())
        m_pendingValue += text;
}

void CQVXmlMultiTableExtractor::OnStartElement(std::wstring_view name, ISAXAttributes&)
{
    if (Depth() == kChild)
    {
        if (!EqualsNoCase(name, m_tableName))
        {
            m_tableName = name;
            Adaptor().BeginTable(name);
        }
        Adaptor().BeginTableRecord();
    }
    else if (Depth() == kGrandchild)
        BeginField(name);
}

void CQVXmlMultiTableExtractor::OnEndElement()
{
    // Depth still counts the element that is closing, so the levels match those in OnStartElement.
    if (Depth() == kGrandchild)
        FlushField(&IqvXmlAdaptorBase::SetTableField);
    else if (Depth() == kChild)
        Adaptor().EndTableRecord();
}

void CQVXmlNodeExtractor::OnStartElement(std::wstring_view name, ISAXAttributes&)
{
    if (Depth() == kChild)
        Adaptor().BeginRecord();
    else if (Depth() == kGrandchild)
        BeginField(name);
}

void CQVXmlNodeExtractor::OnEndElement()
{
    if (Depth() == kGrandchild)
        FlushField(&IqvXmlAdaptorBase::SetField);
    else if (Depth() == kChild)
        Adaptor().EndRecord();
}

void CQVXmlAttrExtractor::OnStartElement(std::wstring_view, ISAXAttributes& attributes)
{
    if (Depth() != kChild)
        return;

    Adaptor().BeginRecord();
    for (int i = 0, count = CountOf(attributes); i < count; ++i)
    {
        Adaptor().SetField(TextOf(attributes, &ISAXAttributes::getLocalName, i),
                           TextOf(attributes, &ISAXAttributes::getValue, i));
    }
    Adaptor().EndRecord();
}

void CQVXmlNodeWithParamExtractor::OnStartElement(std::wstring_view name, ISAXAttributes&)
{
    // The parameter element turns m_inTable off for good, and the levels change their meaning with
    // it: in a table a grandchild is a record and a great-grandchild a field, afterwards a
    // grandchild is itself a parameter.
    if (Depth() == kChild)
        m_inTable = m_inTable && !IsParameterElement(name);
    else if (m_inTable && Depth() == kGrandchild)
        Adaptor().BeginRecord();
    else if (Depth() == (m_inTable ? kGreatGrandchild : kGrandchild))
        BeginField(name);
}

void CQVXmlNodeWithParamExtractor::OnEndElement()
{
    if (m_inTable && Depth() == kGreatGrandchild)
        FlushField(&IqvXmlAdaptorBase::SetField);
    else if (m_inTable && Depth() == kGrandchild)
        Adaptor().EndRecord();
    else if (Depth() == kGrandchild)
        FlushField(&IqvXmlAdaptorBase::SetParameter);
}

void CQVXmlOnlyParamExtractor::OnStartElement(std::wstring_view name, ISAXAttributes&)
{
    if (Depth() == kGrandchild)
        BeginField(name);
}

void CQVXmlOnlyParamExtractor::OnEndElement()
{
    if (Depth() == kGrandchild)
        FlushField(&IqvXmlAdaptorBase::SetParameter);
}
}
