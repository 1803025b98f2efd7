// Field discovery on large data files, against what merely parsing the same file costs.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Measure.h"
#include "data/extract/SaxReader.h"
#include "data/fetch/ByteTransfer.h"
#include "data/source/DataScheme.h"
#include "platform/ScopeExit.h"

using namespace QVBench;
using namespace QVDesign;

namespace
{
constexpr double kFileMegabytes = 50;

struct DocumentForm
{
    const char* Opening;
    const wchar_t* Record;
    const char* Separator;
    const char* Closing;
};

constexpr DocumentForm kJson = {
    "{\"orders\":[\n",
    LR"({"id":%d,"customer":"客户 %d","amount":%d.25,"placed":"2024-03-%02d 08:30:00","paid":true,"note":"a\tb"})",
    ",\n", "]}"};
constexpr DocumentForm kXml = {"<data>\n",
                               L"<order><id>%d</id><customer>客户 %d</customer><amount>%d.25</amount>"
                               L"<placed>2024-03-%02d 08:30:00</placed><paid>true</paid><note>a&amp;b</note></order>",
                               "\n", "</data>"};

void WriteDocument(const std::filesystem::path& path, const DocumentForm& form)
{
    std::ofstream file(path, std::ios::binary);
    file << form.Opening;
    size_t size = 0;
    for (int i = 0; static_cast<double>(size) < kFileMegabytes * kMegabyte; ++i)
    {
        const std::string record =
            (i > 0 ? form.Separator : "") + ToUtf8(FormatText(form.Record, i, i % 977, i, 1 + i % 28));
        file << record;
        size += record.size();
    }
    file << form.Closing;
}

void Discover(const std::filesystem::path& path)
{
    using enum QVFieldType;
    const DataSchemeColumns expected = {{L"id", Integer},      {L"customer", String}, {L"amount", Float},
                                        {L"placed", DateTime}, {L"paid", Boolean},    {L"note", String}};
    const auto scheme = CqvDataSchemeBase::Create(L"XML", path.wstring());
    Require(scheme->RetrieveColumns() && scheme->Columns() == expected, "discovery");
}

// A JSON document whose one table has one record of that many fields, each with a name of its own.
void WriteWideRecord(const std::filesystem::path& path, int fields)
{
    std::ofstream file(path, std::ios::binary);
    file << "{\"t\":[{";
    for (int i = 0; i < fields; ++i)
        file << (i > 0 ? "," : "") << "\"field" << i << "\":" << i;
    file << "}]}";
}

void DiscoverWideRecord(const std::filesystem::path& path, int fields)
{
    const auto scheme = CqvDataSchemeBase::Create(L"XML", path.wstring());
    Require(scheme->RetrieveColumns() && scheme->Columns().size() == static_cast<size_t>(fields),
            "discovery of a wide record");
}

struct WideRecordSeconds
{
    double Wide;
    double Narrow;
};

// Seconds for the discovery of a record of `wide` fields and of one of `narrow` fields. The two are timed in turns,
// so that what the rest of the machine does weighs on both alike, and each turn of the narrow record discovers it
// as many times as it is narrower, so that no turn is short enough for a disturbance to decide it.
WideRecordSeconds DiscoverWideRecords(const std::filesystem::path& widePath, int wide,
                                      const std::filesystem::path& narrowPath, int narrow)
{
    constexpr int kTurns = 15;
    const int repeats = wide / narrow;
    WriteWideRecord(widePath, wide);
    WriteWideRecord(narrowPath, narrow);
    std::vector<double> wideTimes;
    std::vector<double> narrowTimes;
    for (int turn = 0; turn < kTurns; ++turn)
    {
        wideTimes.push_back(Seconds([&] { DiscoverWideRecord(widePath, wide); }, 1));
        narrowTimes.push_back(Seconds(
                                  [&] {
                                      for (int i = 0; i < repeats; ++i)
                                          DiscoverWideRecord(narrowPath, narrow);
                                  },
                                  1) /
                              repeats);
    }
    return {Median(wideTimes), Median(narrowTimes)};
}

void ParseJson(const std::filesystem::path& path)
{
    Require(nlohmann::json::parse(ReadFileBytes(path)).is_object(), "the JSON parse");
}

void PassOverXml(const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    const std::wstring text = FromUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    Require(SAXContentHandlerImpl().Parse(text), "the SAX pass");
}
}

int main()
{
    OleInitialize(nullptr);
    const std::filesystem::path json = std::filesystem::temp_directory_path() / "discovery.json";
    const std::filesystem::path xml = std::filesystem::temp_directory_path() / "discovery.xml";
    const std::filesystem::path wide = std::filesystem::temp_directory_path() / "discovery-wide.json";
    const std::filesystem::path narrow = std::filesystem::temp_directory_path() / "discovery-narrow.json";
    const ScopeExit removeFiles([&] {
        std::filesystem::remove(json);
        std::filesystem::remove(xml);
        std::filesystem::remove(wide);
        std::filesystem::remove(narrow);
    });
    WriteDocument(json, kJson);
    WriteDocument(xml, kXml);

    Scorecard scorecard;
    const double jsonSeconds = Seconds([&] { Discover(json); });
    scorecard.Ratio("JSON discovery: peak MB / file MB", PeakMegabytes(), kFileMegabytes, 4);
    const double xmlSeconds = Seconds([&] { Discover(xml); });
    scorecard.Ratio("XML discovery: peak MB / file MB", PeakMegabytes(), kFileMegabytes, 4);
    scorecard.Ratio("JSON discovery: seconds / nlohmann-json's", jsonSeconds, Seconds([&] { ParseJson(json); }), 1);
    scorecard.Ratio("XML discovery: seconds / one bare SAX pass", xmlSeconds, Seconds([&] { PassOverXml(xml); }), 3);
    // Linear would be 10.
    const WideRecordSeconds wideRecords = DiscoverWideRecords(wide, 40'000, narrow, 4'000);
    scorecard.Ratio("40,000 fields in a record: seconds / 4,000's", wideRecords.Wide, wideRecords.Narrow, 15);
    return scorecard.ExitCode();
}
