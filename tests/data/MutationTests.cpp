// Damaged data ends in a result or a clean failure. The checked build turns anything else into a crash.
#include <gtest/gtest.h>

#include <random>

#include "data/Deflate.h"
#include "data/extract/DesignerDataSourceAdaptor.h"
#include "data/extract/JsonExtraction.h"
#include "data/extract/XmlExtraction.h"
#include "data/fetch/Base64.h"
#include "data/fetch/Inflate.h"
#include "kit/Iterations.h"

namespace QVTest
{
namespace
{
using namespace QVDesign;

constexpr std::wstring_view kJson =
    LR"({"p":"a\u4e2d\n","t":[{"a":1,"b":"2024-03-01 08:30","c":{"d":["]"]}},{}],"u":[]})";

template <typename Text>
void Mutate(Text& text, std::mt19937& random)
{
    // One to three edits. An edit may empty the text, for example a cut at place 0, and the size
    // would then be a zero divisor, so the loop stops there.
    for (unsigned edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits)
    {
        const auto place = text.begin() + random() % text.size();
        // Copied, not referenced, because the insertion below may move the text's storage.
        const auto other = text[random() % text.size()];
        switch (random() % 5)
        {
        case 0: text.erase(place); break;
        case 1: text.insert(place, other); break;
        case 2: *place = other; break;
        case 3: *place = static_cast<Text::value_type>(random()); break;
        default: text.erase(place, text.end());
        }
    }
}

// Both outcomes must occur, or the mutations would prove little.
template <typename Text>
void ReadMutations(const std::vector<Text>& seeds, int count, auto read)
{
    // The fixed seed gives every run the same sequence of mutations, so a failure can be repeated.
    std::mt19937 random(7);
    int accepted = 0;
    for (int i = 0; i < count; ++i)
    {
        // A copy, so that edits do not pile up in the seeds, which take turns.
        Text text = seeds[i % seeds.size()];
        Mutate(text, random);
        CqvDesignerDataSourceAdaptor adaptor(true);
        // The result tells whether the text was taken, and true counts as 1.
        accepted += read(adaptor, text);
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, count);
}

TEST(Mutations, OfJson)
{
    ReadMutations<std::wstring>({std::wstring(kJson)}, Iterations(10'000, 100'000), TryExtractJsonData);
}

TEST(Mutations, OfCompressedBodies)
{
    const std::string_view base64 = "eJyrVipRsoquVkpUsjKsja0FACQSBKs=";
    // The same JSON as a zlib stream and as raw deflate, then a body in base64 letters, so that
    // the mutations start from each form that a body can have here.
    const std::vector<Bytes> seeds = {
        ZlibStream(ToUtf8(kJson)), RawDeflate(ToUtf8(kJson)), {base64.begin(), base64.end()}};
    ReadMutations(seeds, Iterations(10'000, 100'000), [](auto& adaptor, const Bytes& body) {
        // The choice is made on the mutated bytes, so damage can also send a body down the other
        // path.
        const DataBuffer text = InflateResponse(LooksLikeBase64(body) ? DecodeBase64Leniently(body) : body);
        return TryExtractJsonData(adaptor, FromUtf8({reinterpret_cast<const char*>(text.Bytes().data()), text.Size()}));
    });
}

TEST(Mutations, OfXml)
{
    const std::vector<std::wstring> seeds = {
        L"<?xml version='1.0' encoding='GB2312'?><r><o><a>1</a><b>中&amp;</b></o><p><a/></p></r>",
        L"<r xmlns:n='urn:n'><o a='1' n:b='2'/><!-- c --><o/></r>",
        L"<r><t><o><a><![CDATA[1]]></a></o></t><_qvparam><p>1</p></_qvparam></r>",
        L"<!DOCTYPE r [<!ENTITY e 'x'>]><r><_qvparam><p>&e;</p></_qvparam></r>",
    };
    ReadMutations(seeds, Iterations(1'000, 10'000), TryExtractXmlData);
}
}
}
