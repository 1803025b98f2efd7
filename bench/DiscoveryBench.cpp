// Field discovery on large data files, against what merely parsing the same file costs.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Measure.h"
#include "StreamingServer.h"
#include "data/extract/SaxReader.h"
#include "data/fetch/ByteTransfer.h"
#include "data/fetch/DataLimits.h"
#include "data/source/DataScheme.h"
#include "kit/Designer.h"
#include "kit/Engine.h"
#include "kit/Modal.h"
#include "model/data/DSRecordset.h"
#include "platform/ScopeExit.h"
#include "support/draw/UiGlobals.h"

using namespace QVBench;
using namespace QVDesign;
using namespace QVTest;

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

// Seconds for generating the fields of a record of that many fields in a designer with its panes, as a user asks for
// it, the painting that follows included.
double GenerateThroughTheControl(const std::filesystem::path& path, int fields)
{
    TestDesigner designer(kAllBits);
    designer.Load(R"({"DetailGrid": {"Recordset": {}}})");
    PumpMessages();
    CDSRecordset& recordset = *designer.Report().DetailRecordset();
    recordset.ConnectionString = L"XML";
    recordset.QuerySQL = path.wstring();
    const double seconds = Seconds(
        [&] {
            designer.DoAction(qvdaAutoGenField);
            PumpMessages();
        },
        1);
    Require(recordset.Fields.Count() == fields, "the fields are generated");
    return seconds;
}

constexpr size_t kLimitMegabytes = 128;
constexpr std::string_view kRefuseNamed = "--refuse-a-body-of-named-length";
constexpr std::string_view kRefuseUnnamed = "--refuse-a-body-of-unnamed-length";
constexpr std::string_view kTakeAtLimit = "--take-a-body-at-the-limit";

// In a process of its own, so that its peak is its own: the most that the process has held while a body of twice the
// data limit was refused, above what it held before, in megabytes.
double RefuseABody(bool namesLength)
{
    SetLargestDataSize(kLimitMegabytes * 1024 * 1024);
    const double before = PeakMegabytes();
    const StreamingServer server(2 * LargestDataSize(), namesLength);
    const CancelUnexpectedModals message;
    Require(!CqvDataSchemeBase::Create(L"XML", server.Url())->TestOpen(), "the body is refused");
    return PeakMegabytes() - before;
}

// The same for a document of exactly the limit, which is taken, at a limit of so many megabytes: a body as it is
// sent, a body compressed in the transfer, or a file.
constexpr std::string_view kPlainBody = "plain";
constexpr std::string_view kGzipBody = "gzip";
constexpr std::string_view kDataFile = "file";

double TakeADocumentAtTheLimit(size_t limitMegabytes, std::string_view form)
{
    SetLargestDataSize(limitMegabytes * 1024 * 1024);
    if (form == kDataFile)
    {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "discovery-limit.json";
        {
            std::ofstream file(path, std::ios::binary);
            const std::string opening = R"({"t":[{"a":1},{"a":2}],"p":")";
            const std::string closing = R"("})";
            // In pieces, so that the peak before the discovery stays low.
            const std::string piece(64 * 1024, 'x');
            file << opening;
            for (size_t left = LargestDataSize() - opening.size() - closing.size(); left > 0;)
            {
                const size_t count = std::min(left, piece.size());
                file.write(piece.data(), static_cast<std::streamsize>(count));
                left -= count;
            }
            file << closing;
        }
        const ScopeExit remove([&] { std::filesystem::remove(path); });
        const double before = PeakMegabytes();
        Require(CqvDataSchemeBase::Create(L"XML", path.wstring())->TestOpen(), "the file is taken");
        return PeakMegabytes() - before;
    }
    const double before = PeakMegabytes();
    const StreamingServer server(LargestDataSize(), false,
                                 form == kGzipBody ? StreamingServer::Encoding::Gzip
                                                   : StreamingServer::Encoding::Plain);
    Require(CqvDataSchemeBase::Create(L"XML", server.Url())->TestOpen(), "the body is taken");
    return PeakMegabytes() - before;
}

// The measuring process writes its figure here, for an exit code has too few bits.
std::filesystem::path PeakFile()
{
    return std::filesystem::temp_directory_path() / "discovery-peak.txt";
}

double PeakInAProcessOfItsOwn(std::string_view option)
{
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(program) + L"\" " + FromUtf8(option);
    STARTUPINFOW startup{.cb = sizeof(startup)};
    PROCESS_INFORMATION process{};
    Require(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process),
            "the measuring process starts");
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    double megabytes = 0;
    Require(static_cast<bool>(std::ifstream(PeakFile()) >> megabytes), "the measuring process gives its figure");
    std::filesystem::remove(PeakFile());
    return megabytes;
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

int main(int argc, char** argv)
{
    OleInitialize(nullptr);
    InitUiGlobals();
    WatchModalWindows();
    // A progress window would be a dialog that nobody expects.
    SetTransferLimits({.ProgressDelayMilliseconds = 600'000});
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == kRefuseNamed || option == kRefuseUnnamed || option == kTakeAtLimit)
    {
        const double megabytes = option == kTakeAtLimit ? TakeADocumentAtTheLimit(argc > 2 ? std::stoul(argv[2]) : 0,
                                                                                  argc > 3 ? argv[3] : kPlainBody)
                                                        : RefuseABody(option == kRefuseNamed);
        std::ofstream(PeakFile()) << megabytes;
        return EXIT_SUCCESS;
    }
    const EngineServer engine;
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
    // The limit is lowered in those processes, so that the peak stands well above what they held before.
    scorecard.Ratio("a body refused, length named: peak MB / limit MB", PeakInAProcessOfItsOwn(kRefuseNamed),
                    kLimitMegabytes, 1.2);
    scorecard.Ratio("a body refused, no length: peak MB / limit MB", PeakInAProcessOfItsOwn(kRefuseUnnamed),
                    kLimitMegabytes, 1.2);
    // The text of two bytes a character, into which the body goes as it is decoded; at the lowered limit and at the
    // real one.
    for (const size_t limit : {kLimitMegabytes, kLargestDataSize / (1024 * 1024)})
    {
        const std::string megabytes = std::to_string(limit);
        scorecard.Ratio(("a body at a limit of " + megabytes + " MiB taken: peak MB / limit MB").c_str(),
                        PeakInAProcessOfItsOwn(std::string(kTakeAtLimit) + " " + megabytes), limit, 2.3);
    }
    // A document that comes compressed, or from a file, is held once as well.
    for (const std::string_view form : {kGzipBody, kDataFile})
    {
        const std::string megabytes = std::to_string(kLimitMegabytes);
        scorecard.Ratio(("a " + std::string(form == kGzipBody ? "gzip body" : "file") + " at a limit of " + megabytes +
                         " MiB taken: peak MB / limit MB")
                            .c_str(),
                        PeakInAProcessOfItsOwn(std::string(kTakeAtLimit) + " " + megabytes + " " + std::string(form)),
                        kLimitMegabytes, 2.3);
    }

    const double jsonSeconds = Seconds([&] { Discover(json); });
    scorecard.Ratio("JSON discovery: peak MB / file MB", PeakMegabytes(), kFileMegabytes, 4);
    const double xmlSeconds = Seconds([&] { Discover(xml); });
    scorecard.Ratio("XML discovery: peak MB / file MB", PeakMegabytes(), kFileMegabytes, 4);
    scorecard.Ratio("JSON discovery: seconds / nlohmann-json's", jsonSeconds, Seconds([&] { ParseJson(json); }), 1);
    scorecard.Ratio("XML discovery: seconds / one bare SAX pass", xmlSeconds, Seconds([&] { PassOverXml(xml); }), 3);
    // Linear would be 10.
    const WideRecordSeconds wideRecords = DiscoverWideRecords(wide, 40'000, narrow, 4'000);
    scorecard.Ratio("40,000 fields in a record: seconds / 4,000's", wideRecords.Wide, wideRecords.Narrow, 15);

    // Linear would be 10 again; the narrow record is generated as many times, in turns with the wide one.
    constexpr int kTurns = 3;
    WriteWideRecord(wide, 100'000);
    WriteWideRecord(narrow, 10'000);
    std::vector<double> wideTimes;
    std::vector<double> narrowTimes;
    for (int turn = 0; turn < kTurns; ++turn)
    {
        wideTimes.push_back(GenerateThroughTheControl(wide, 100'000));
        double narrowSeconds = 0;
        for (int i = 0; i < 10; ++i)
            narrowSeconds += GenerateThroughTheControl(narrow, 10'000);
        narrowTimes.push_back(narrowSeconds / 10);
    }
    scorecard.Ratio("100,000 fields generated: seconds / 10,000's", Median(wideTimes), Median(narrowTimes), 12);
    return scorecard.ExitCode();
}
