// What the XML and JSON readers deliver to an adaptor, and in which order.
#include <gtest/gtest.h>

#include "data/Discovery.h"
#include "data/RecordingAdaptor.h"
#include "data/extract/JsonExtraction.h"
#include "data/extract/SaxReader.h"
#include "data/extract/XmlExtraction.h"
#include "resources/strings/Data.h"
#include "support/util/ResourceStrings.h"

namespace QVTest
{
namespace
{
// A document and the log that its reading must leave, or "failed" where the reader has to refuse
// it.
struct Case
{
    std::wstring Document;
    std::string Delivered;
};

void ExpectDeliveries(auto extract, std::initializer_list<Case> cases)
{
    for (const Case& test : cases)
    {
        // Each case gets a fresh adaptor, so nothing is carried over. What was delivered before a
        // failure is not compared, since only "failed" counts then.
        RecordingAdaptor adaptor;
        EXPECT_EQ(extract(adaptor, test.Document) ? adaptor.Log : "failed", test.Delivered) << ToUtf8(test.Document);
    }
}

// Elements that many levels deep below the root.
std::wstring Nested(unsigned levels)
{
    // Built from the inside out: 0 gives an empty text, 2 gives <e><e></e></e>.
    std::wstring text;
    for (unsigned level = 0; level < levels; ++level)
        text = L"<e>" + text + L"</e>";
    return text;
}

TEST(XmlExtraction, RefusesDocumentTypes)
{
    // Each entity repeats the one before it eight times, so &d; stands for 8 * 8 * 8 = 512 times
    // "ha". Such a text grows eightfold with every further level.
    const std::wstring laughs = L"<!DOCTYPE r [<!ENTITY a 'ha'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;'>"
                                L"<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;'><!ENTITY d '&c;&c;&c;&c;&c;&c;&c;&c;'>]>";
    // "<!-->" opens a comment that "-->" closes; "<!--->" closes none.
    for (const std::wstring prolog :
         {L"<!DOCTYPE r [<!ENTITY e 'x'>]>", L"<!DOCTYPE r>", laughs.c_str(),
          L"<?xml version='1.0'?>\n<!-- a -->\n<?p x?> <!DOCTYPE r>", L"<!-->--><!DOCTYPE r [<!ENTITY d 'x'>]>",
          L"<!-- a -- b --><!DOCTYPE r>", L"<!---><!DOCTYPE r>", L"\uFEFF<!DOCTYPE r>"})
    {
        RecordingAdaptor adaptor;
        // Refusal must come before the first delivery, hence the empty log. The DOM reader has to
        // refuse the same prologs by itself, here even with a body that uses no entity.
        EXPECT_FALSE(TryExtractXmlData(adaptor, prolog + L"<r><o><a>&d;</a></o></r>")) << ToUtf8(prolog);
        EXPECT_EQ(adaptor.Log, "");
        EXPECT_FALSE(ExtractXmlDataByDom(adaptor, prolog + L"<r><o><a>1</a></o></r>")) << ToUtf8(prolog);
    }

    // Whatever the encoding of the file.
    const std::wstring odd = L"<!-->--><!DOCTYPE r [<!ENTITY e 'x'>]><r><o><a>&e;</a></o></r>";
    // The mark FF FE followed by the bytes of the wide text makes a UTF-16 little-endian file. The
    // message quotes the decoded text without its mark.
    const DataFile file("\xFF\xFE" +
                        std::string(reinterpret_cast<const char*>(odd.data()), odd.size() * sizeof(wchar_t)));
    ExpectFailure(L"XML", file.Path(), FormatResString(IDS_BAD_XML_DATA, file.Path(), odd));
}

TEST(XmlExtraction, DeliversEachShape)
{
    // In the logs "$p=1;" is a parameter and "(a=1;)" a record of a single table. After "multi"
    // come the tables with their record counts, sorted by name, and then the records in document
    // order, so Order is counted before OrderItem but delivered after it. Names that differ only
    // in case, such as o and O, share one table. The root counts towards the depth limit:
    // kDeepestXmlElement - 1 levels below it pass, and one more fails.
    ExpectDeliveries(
        TryExtractXmlData,
        {
            {L"<r/>", ""},
            {L"<!-->--><?p ?><!-- - --><r><o a='1'/></r>", "single (a=1;)"},
            {L"<r><_QVParam><p>1</p></_QVParam><t><q>2</q></t></r>", "$p=1;$q=2;"},
            {L"<r><o>x<a> 1\n</a>y<b/></o><O><a>&lt;<![CDATA[&]]></a></O></r>", "multi o*2 o[.a= 1\n;.b=;][.a=<&;]"},
            {L"<r><A/><B/><A/></r>", "multi A*2 B*1 A[]B[]A[]"},
            {L"<r><OrderItem/><Order/></r>", "multi Order*1 OrderItem*1 OrderItem[]Order[]"},
            {L"<r><o a='1' b='二'><c/></o><o/></r>", "single (a=1;b=二;)()"},
            {L"<r><t><o><a>1</a><b>2</b></o></t><_qvparam><p>3</p></_qvparam><u><q>4</q></u></r>",
             "single (a=1;b=2;)$p=3;$q=4;"},
            {L"<r><n:o xmlns:n='urn:n'><n:a>1</n:a></n:o></r>", "multi o*1 o[.a=1;]"},
            {L"\r\n <?xml version='1.0' encoding='GB2312'?>\n<r><o 名='值'/></r>", "single (名=值;)"},
            {L"<r>" + Nested(kDeepestXmlElement - 1) + L"</r>", "single (e=;)"},
            {L"<r>" + Nested(kDeepestXmlElement) + L"</r>", "failed"},
            {L"<r><o><a>1</a></o><o>", "failed"},
            {L"<r><o a='1'/><o a='\xD800'/></r>", "failed"},
            {L"<r", "failed"},
            {L"", "failed"},
        });
}

TEST(XmlExtraction, DeliversOneTableToAnAdaptorThatKnowsNoOthers)
{
    RecordingAdaptor adaptor;
    // Without support for several tables, o and p become records of the same one instead of tables
    // of their own.
    adaptor.MultiTable = false;
    EXPECT_TRUE(TryExtractXmlData(adaptor, L"<r><o><a>1</a></o><p><b>2</b></p></r>"));
    EXPECT_EQ(adaptor.Log, "single (a=1;)(b=2;)");
}

TEST(XmlExtraction, LosesNothingBetweenThePiecesOfALongText)
{
    std::wstring value;
    // Each round adds three UTF-16 units, a surrogate pair and one character, up to 50,001. The
    // pairs therefore start at shifting offsets, and a cut between two pieces can fall inside one.
    while (value.size() < 50'000)
        value += L"😀中";
    ExpectDeliveries(TryExtractXmlData,
                     {{L"<r><o><a>" + value + L"</a></o></r>", "multi o*1 o[.a=" + ToUtf8(value) + ";]"}});
}

TEST(XmlExtraction, ReadsThroughTheDom)
{
    // This reader announces neither "single" nor "multi", and it delivers the parameters before
    // the records even when they come later in the document.
    ExpectDeliveries(ExtractXmlDataByDom,
                     {
                         {L"<?xml version='1.0'?>\n<r>\n <o><a>1</a></o>\n <o b='2'/>\n</r>", "(a=1;)(b=2;)"},
                         {L"<r><t><o a='1'/></t><_qvparam><p>2</p></_qvparam></r>", "$p=2;(a=1;)"},
                         {L"<r><o>", "failed"},
                     });
    RecordingAdaptor adaptor;
    // A comment among the records makes this reader throw, where broken XML makes it return false.
    EXPECT_ANY_THROW(ExtractXmlDataByDom(adaptor, L"<r><o a='1'/><!-- note --></r>"));
}

TEST(XmlExtraction, LoadsNoExternalEntity)
{
    const DataFile file("secret");
    RecordingAdaptor adaptor;
    // Whether the reader refuses the document is not checked here; what matters is that the file's
    // content never reaches the adaptor.
    TryExtractXmlData(adaptor, L"<!DOCTYPE r [<!ENTITY e SYSTEM '" + file.Url() + L"'>]><r><o><a>&e;</a></o></r>");
    EXPECT_EQ(adaptor.Log.find("secret"), std::string::npos) << adaptor.Log;
}

TEST(JsonExtraction, DeliversParametersAndTables)
{
    // Numbers keep their spelling (1.50), null becomes an empty value and an escaped NUL stays as
    // its six characters. Nested objects and arrays are delivered as their source text, and a
    // bracket inside a string does not end them. A trailing comma, a bad escape or a table of bare
    // numbers fails the whole document. The last case opens 200,000 brackets, which must end in a
    // failure and not in an exhausted stack.
    ExpectDeliveries(
        TryExtractJsonData,
        {
            {LR"( { "p" : 1.50 , "t" : [ { "a" : null , "b" : true } , { } ] } )", "single $p=1.50;(a=;b=true;)()"},
            {LR"({"t":[{"a":1}],"p":"x"})", "multi t*1 t[.a=1;]$p=x;"},
            {LR"({"u":[{"a":1},{"a":2}],"t":[]})", "multi t*0 u*2 u[.a=1;][.a=2;]t"},
            {LR"({"p":"\"\\\/\n\r\t\b\f\u4E2d\u0000","t":[]})", "multi t*0 $p=\"\\/\n\r\t\b\f中\\u0000;t"},
            {LR"({"p":"\u12G4","t":[]})", "failed"},
            {LR"({"p":{"x":[1]},"t":[{"a":{"s":"]}\""},"b":[[],2] ,"c":3}]})",
             R"(multi t*1 $p={"x":[1]};t[.a={"s":"]}\""};.b=[[],2];.c=3;])"},
            {LR"({"p\"q":1,"t":[{"\u0041\\":2}]})", R"(multi t*1 $p"q=1;t[.A\=2;])"},
            {LR"({"p":1})", "$p=1;"},
            {LR"({"id":0,})", "failed"},
            {LR"({"t":[{"a":1,}]})", "failed"},
            {LR"({"t":[{"a":1},]})", "failed"},
            {LR"({})", ""},
            {LR"({"t":[1,2],"u":[{"a":1}]})", "failed"},
            {LR"({"t":[{"a":"x\)", "failed"},
            {LR"({"t":[{"a":)" + std::wstring(200'000, L'[') + L"}", "failed"},
        });
}
}
}
