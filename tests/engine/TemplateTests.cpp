// Template files: what is written, what is refused, and that a failure loses nothing.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Samples.h"
#include "kit/Iterations.h"
#include "kit/Leaks.h"
#include "platform/Handles.h"
#include "platform/Text.h"

using namespace QVTest;

namespace
{
// Loads and saves templates and compares the text, the error and the files left behind.
// ReportFromText, TemplateText and TemplateFile move a report between JSON text, memory and disk;
// TemplateText is also the measure of whether two reports are equal or a failed load has changed
// one. Nested repeats an opening and a closing piece around an empty object: depth 2 gives open,
// open, {}, close, close. The mutation test reuses one report over many loads, where leftovers of
// an earlier load would show.
std::string Nested(std::string_view open, std::string_view close, int depth)
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += open;
    text += "{}";
    for (int level = 0; level < depth; ++level)
        text += close;
    return text;
}
}

TEST(Template, WritesOnlyWhatDiffersInTheOrderOfTheSchema)
{
    // The byte order mark stands in an ordinary literal because raw ones do not process escapes.
    // The input lists members out of order and includes a default value and an empty pen, which
    // the output must drop. 255 is a COLORREF with the red byte set, hence #FF0000.
    const EngineReport report = ReportFromText("\xEF\xBB\xBF"
                                               R"({"ReportHeaders": [{"Controls": [
        {"Text": "订单", "Left": 1, "ControlType": 1, "Visible": true, "Border": {"Pen": {}}}]}],
        "BackColor": 255, "Title": "订单"})");
    EXPECT_EQ(TemplateText(report), R"({
  "FormatVersion": 1,
  "Title": "订单",
  "BackColor": "#FF0000",
  "ReportHeaders": [
    {
      "Controls": [
        {
          "ControlType": 1,
          "Left": 1.0,
          "Text": "订单"
        }
      ]
    }
  ]
}
)");
}

TEST(Template, LoadThenSaveGivesTheSameBytes)
{
    const TemplateFile first;
    const TemplateFile second;
    ASSERT_TRUE(SampleReport().SaveToFile(first.Path()));
    const auto report = EngineReport::Create();
    // Fetched before the load, to prove that loading updates the existing printer object instead
    // of replacing it.
    const EngineObject printer = report.Printer();
    ASSERT_TRUE(report.LoadFromFile(first.Path()));
    ASSERT_TRUE(report.SaveToFile(second.Path()));
    EXPECT_EQ(first.Content(), second.Content());
    EXPECT_EQ(report.FileName(), second.Path());

    const EngineCollection controls = report.ReportHeaders().Item(1).Collection(L"Controls");
    EXPECT_EQ(report.Get<std::wstring>(L"Title"), L"订单 \"甲\"\r\n😀");
    EXPECT_EQ(report.Get<COLORREF>(L"BackColor"), RGB(255, 255, 0xE0));
    EXPECT_EQ(printer.Get<int>(L"PaperOrientation"), 2);
    EXPECT_EQ(controls.Item(3).Get<EnginePicture>(L"Picture").Bytes(), SampleBytes(PictureType::Png));
    // Elements count from 0 while Item counts from 1: row 1 of [[], [1.5, 0, -2]] is the second
    // one, and its element 2 is -2.
    EXPECT_EQ(controls.Item(4).GetElement<double>(L"Values", 1, 2), -2);
    EXPECT_EQ(controls.Item(4).GetElement<std::wstring>(L"GroupLabels", 1), L"二");
    EXPECT_EQ(controls.Item(5).FindCell(1, 2).Get<int>(L"ColSpan"), 2);
    EXPECT_FALSE(controls.Item(5).FindRow(2).Get<bool>(L"Visible"));
    EXPECT_TRUE(controls.Item(6).Get<EngineReport>(L"Report").PageFooter());
    EXPECT_EQ(report.ImageList().Picture(1).Type(), PictureType::Wmf);
}

TEST(Template, DocumentedExamplesLoad)
{
    std::ostringstream stream;
    stream << std::ifstream(std::filesystem::path(QV_SOURCE_DIR) / "docs/template-format.md").rdbuf();
    const std::string document = stream.str();
    constexpr std::string_view kFence = "```json";
    // Without this check a document with no examples would pass, as the loop would not run.
    ASSERT_NE(document.find(kFence), std::string::npos);
    for (size_t start = 0; (start = document.find(kFence, start)) != std::string::npos;)
    {
        start += kFence.size();
        EXPECT_NO_THROW(ReportFromText(document.substr(start, document.find("```", start) - start)));
    }
}

TEST(Template, NumbersComeBackExactly)
{
    std::mt19937_64 random(1);
    const EngineReport report = ReportFromText(R"({"Controls": [{"ControlType": 11}]})");
    std::vector<double> values(1000);
    for (int index = 0; double& value : values)
    {
        // Odd entries are pixels at 96 per inch in centimetres; 3 gives 0.079375. Even ones are
        // random bit patterns with the lowest exponent bit cleared. Infinities and NaN need all
        // exponent bits set, so they cannot occur; NaN would not even compare equal to itself.
        value = index % 2 ? index * 2.54 / 96 : std::bit_cast<double>(random() & ~(1ULL << 52));
        report.Collection(L"Controls").Item(1).PutElement(L"Values", 0, index++, value);
    }
    const EngineObject chart = ReportFromText(TemplateText(report)).Collection(L"Controls").Item(1);
    for (int index = 0; const double value : values)
        ASSERT_EQ(chart.GetElement<double>(L"Values", 0, index++), value);
}

TEST(Template, FailedLoadSaysWhatAndWhereAndChangesNothing)
{
    // Each reason is a fragment of LastError. Columns count characters, not bytes: the x after 订单
    // is the 16th. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; 1001 rows of 1000
    // columns exceed a million cells by 1000. The depth of 20000 would expose recursion that has
    // no limit.
    const std::pair<std::string, const wchar_t*> cases[] = {
        {"", L"第 1 行第 1 列"},
        {"{\n \"Title\": \"订单\" x}", L"第 2 行第 16 列"},
        {"[]", L"Report 必须是 JSON 对象"},
        {R"({"FormatVersion": 2, "New": 1})", L"FormatVersion 为 2"},
        {R"({"Title": 1})", L"Title 的值类型不正确"},
        {R"({"Unit": 1.5})", L"Unit 的值类型不正确"},
        {R"({"Unit": 4294967297})", L"Unit 的值类型不正确"},
        {R"({"BackColor": "#12345G"})", L"BackColor 的值类型不正确"},
        {R"({"ShowMoneyWidth": 1e999})", L"过大的数"},
        {R"({"Watermark": "AAAA"})", L"Watermark：数据不是可以识别的图像"},
        {R"({"Title": "x", "ReportHeaders": [{}, {"Controls": [{"ControlType": 1, "Txet": ""}]}]})",
         L"ReportHeaders[2].Controls[1]：StaticBox 没有名为 Txet 的属性"},
        {R"({"Controls": [{"Left": 1}]})", L"Controls[1]：ControlType"},
        {R"({"Controls": [{"ControlType": 13, "RowCount": 1001, "ColumnCount": 1000}]})", L"1000000"},
        {R"({"Controls": [{"ControlType": 13, "Rows": [{"Row": 1}, {"Row": 1}]}]})", L"Rows[2]：同一行"},
        {R"({"Controls": [{"ControlType": 13, "Cells": [{"Row": 1}]}]})", L"Column 的值必须在"},
        {Nested(R"({"Controls": [{"ControlType": 9, "Report": )", "}]}", 20000), L"嵌套超过了 32 层"},
        {R"({"DetailGrid": {"ColumnTitle": )" + Nested(R"({"TitleCells": [)", "]}", 20000) + "}}", L"嵌套超过了"},
        {Nested(R"({"Controls": [{"ControlType": 13, "Cells": [{"Row": 1, "Column": 1, "Tag": )", "}]}]}", 20000),
         L"Tag 的值类型不正确"},
    };
    const EngineReport report = SampleReport();
    const std::string before = TemplateText(report);
    for (const auto& [text, reason] : cases)
    {
        EXPECT_FALSE(report.LoadFromFile(TemplateFile(text).Path()));
        EXPECT_NE(report.LastError().find(reason), std::wstring::npos) << ToUtf8(report.LastError());
    }
    EXPECT_FALSE(report.LoadFromFile(L"C:\\no such folder\\a.qvf"));
    EXPECT_TRUE(report.LastError().starts_with(L"不能读取文件："));
    EXPECT_EQ(TemplateText(report), before);
    EXPECT_EQ(report.FileName(), L"");

    // Success must clear the error, and an empty template must reset the report instead of merging
    // into it.
    EXPECT_TRUE(report.LoadFromFile(TemplateFile("{}").Path()));
    EXPECT_EQ(report.LastError(), L"");
    EXPECT_EQ(TemplateText(report), TemplateText(EngineReport::Create()));
}

TEST(Template, FailedSaveLeavesTheOldFileAndNothingElse)
{
    const EngineReport report = SampleReport();
    const TemplateFile file("old");
    const auto expectRefusal = [&](const std::wstring& path) {
        EXPECT_FALSE(report.SaveToFile(path));
        EXPECT_TRUE(report.LastError().starts_with(L"不能写入文件："));
        EXPECT_EQ(file.Content(), "old");
        // A temporary file would be named as long as the target, with a mark in front.
        WIN32_FIND_DATAW found{};
        const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
        EXPECT_EQ(FindFirstFileW((folder + L"~*").c_str(), &found), INVALID_HANDLE_VALUE);
    };
    // Three ways to fail: a file stands where a folder is needed, a reader denies writing and
    // deleting, or the target is read-only.
    expectRefusal(file.Path() + L"\\below a file.qvf");
    {
        const UniqueHandle reader = OwnFile(
            CreateFileW(file.Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        expectRefusal(file.Path());
    }
    SetFileAttributesW(file.Path().c_str(), FILE_ATTRIBUTE_READONLY);
    expectRefusal(file.Path());
    EXPECT_EQ(report.FileName(), L"");
}

// Any name that a template can have, from one letter to the longest that the file system takes, saves back over
// itself and leaves nothing beside it.
TEST(Template, SavesBackUnderAnyLegalName)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qv-names-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const EngineReport report = SampleReport();
    for (const size_t length : {size_t{1}, size_t{243}, size_t{255}})
    {
        SCOPED_TRACE(length);
        // Four characters go to the extension: 243 becomes 239 letters and .qvf. Lengths below 5
        // leave no room for it, so 1 gives a bare letter. At 255 the full path exceeds the classic
        // limit of 260.
        const std::wstring name = length < 5 ? std::wstring(length, L'a') : std::wstring(length - 4, L'n') + L".qvf";
        const std::wstring path = (folder / name).wstring();
        ASSERT_TRUE(report.SaveToFile(path)) << ToUtf8(report.LastError());
        const EngineReport loaded = EngineReport::Create();
        ASSERT_TRUE(loaded.LoadFromFile(path));
        EXPECT_TRUE(loaded.SaveToFile(path)) << ToUtf8(loaded.LastError());
        EXPECT_EQ(TemplateText(loaded), TemplateText(report));
        std::vector<std::wstring> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path().filename().wstring());
        // Compares the whole listing, so a leftover temporary file would show under whatever name.
        EXPECT_EQ(files, std::vector<std::wstring>{name});
        std::filesystem::remove(path);
    }
    std::filesystem::remove_all(folder);
}

// A report that lives on, as the host's does, keeps the reason of a failure only until a load or save succeeds.
TEST(Template, ASuccessGivesBackTheReasonOfAFailure)
{
    const EngineReport report = SampleReport();
    const TemplateFile file("old");
    // Saves once before counting, so that memory kept after a first success is already in the
    // baseline.
    ASSERT_TRUE(report.SaveToFile(file.Path()));
    const size_t blocks = CountHeapBlocks().OfNew;
    EXPECT_FALSE(report.SaveToFile(file.Path() + L"\\below a file.qvf"));
    EXPECT_FALSE(report.LoadFromFile(file.Path() + L"\\below a file.qvf"));
    EXPECT_TRUE(report.LoadFromFile(file.Path()));
    // The successful load must release what the two failures stored. Fewer blocks are fine, more
    // are not.
    EXPECT_LE(CountHeapBlocks().OfNew, blocks);
}

TEST(Template, MutationsLoadOrAreRefusedCleanly)
{
    const std::string original = TemplateText(SampleReport());
    std::mt19937 random(2);
    const auto report = EngineReport::Create();
    std::string current = TemplateText(report);
    int accepted = 0;
    for (int run = Iterations(200, 10000); run > 0; --run)
    {
        if (report.LoadFromFile(TemplateFile(Mutated(original, random)).Path()))
        {
            ++accepted;
            current = TemplateText(report);
            // Saved text must be a fixed point: loading it and writing it again changes nothing.
            ASSERT_EQ(TemplateText(ReportFromText(current)), current) << run;
        }
        else
        {
            ASSERT_NE(report.LastError(), L"") << run;
            // The expected text is that of the last accepted load, so a refused one that got
            // halfway would show.
            ASSERT_EQ(TemplateText(report), current) << run;
        }
    }
    RecordProperty("Accepted", accepted);
    // If nothing were accepted, the run would have exercised refusals alone.
    EXPECT_GT(accepted, 0);
}
