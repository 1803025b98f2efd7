// Addresses, requests to a real HTTP server, and the decoding of what comes back.
#include <gtest/gtest.h>

#include <psapi.h>

#include <algorithm>
#include <cstring>

#include "data/Deflate.h"
#include "data/Discovery.h"
#include "data/RecordingAdaptor.h"
#include "data/Servers.h"
#include "data/fetch/ByteTransfer.h"
#include "data/fetch/DataLimits.h"
#include "data/fetch/DataLocation.h"
#include "data/fetch/DataRetrieval.h"
#include "data/fetch/Inflate.h"
#include "data/fetch/ResponseDecoding.h"
#include "kit/Desktop.h"
#include "platform/com/ComObject.h"
#include "resources/dialogs/DataSource.h"
#include "resources/strings/Common.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
using namespace std::string_literals;
using QVPlatform::ComObject;

TEST(DataLocations, AreResolvedAgainstTheHostingPage)
{
    // The slashes in the query must not count as part of the path: d.xml belongs beside page.html
    // in /app/, not below /x/.
    constexpr const wchar_t* kWebPage = L"https://example.com/app/page.html?next=/x/y";
    constexpr const wchar_t* kLocalPage = L"file:///C:/app/page.html";
    const struct
    {
        const wchar_t* Page;
        const wchar_t* Address;
        // The method and the address, or "local" and a path where no request is made.
        const char* Resolved;
    } cases[] = {
        {kWebPage, L"d.xml", "POST https://example.com/app/d.xml"},
        {kWebPage, L"../up/d.xml", "POST https://example.com/app/../up/d.xml"},
        {kWebPage, L"/d.xml", "POST https://example.com/d.xml"},
        {kWebPage, L"//other/d.xml", "POST https://other/d.xml"},
        {kWebPage, L"example.org/d.xml", "POST https://example.org/d.xml"},
        {kWebPage, L"GET::d.xml", "GET https://example.com/app/d.xml"},
        {kWebPage, L"file:///C:/d.xml", "POST file:///C:/d.xml"},
        {kLocalPage, L"d.xml", "local C:/app/d.xml"},
        {kLocalPage, L"/d.xml", "local C:/d.xml"},
        {kLocalPage, L"HTTP://other/d.xml", "POST HTTP://other/d.xml"},
        {kLocalPage, L"//server/share/d.xml", "local //server/share/d.xml"},
        {kLocalPage, L"file://server/share/d.xml", "local //server/share/d.xml"},
        {kLocalPage, L"FILE:///D:/d.xml", "local D:/d.xml"},
        {L"", L"d.xml", "local d.xml"},
        {L"", L"//other/d.xml", "local //other/d.xml"},
        {L"", L"example.org/d.xml", "local example.org/d.xml"},
        {L"", L"GET::http://other/d.xml", "GET http://other/d.xml"},
    };
    for (const auto& test : cases)
    {
        // POST is the default that applies when the address names no method; a prefix such as
        // GET:: replaces it and is dropped from the address. The same address can differ by page:
        // //other/d.xml is a host on a web page but a file share on a local one.
        const DataLocation location = ResolveRelativeUrl(test.Page, test.Address, L"POST");
        EXPECT_EQ(ToUtf8((location.IsLocal ? L"local" : location.Method) + L' ' + location.Address), test.Resolved);
    }
}

// A container that is no web page, as a form or a dialog of the host is.
struct FormHost final : ComObject<IOleObject>
{
    STDMETHODIMP SetClientSite(IOleClientSite*) override { return E_NOTIMPL; }
    STDMETHODIMP GetClientSite(IOleClientSite** site) override
    {
        *site = nullptr;
        // Having no site to offer, the host clears the pointer before it fails, as COM asks of
        // output parameters.
        return E_NOTIMPL;
    }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP Close(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override { return E_NOTIMPL; }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return E_NOTIMPL; }
    STDMETHODIMP IsUpToDate() override { return E_NOTIMPL; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
};

TEST(DataLocations, PathsAreFilesInAnyContainer)
{
    const ComPtr<FormHost> host = MakeCom<FormHost>();
    const std::string content = "<r><o><a>1</a></o></r>";
    const DataFile file(content);
    // The same file must be found with either kind of slash, although this host has no page to
    // resolve against.
    for (const std::wstring& path : {file.Path(), ReplaceAll(file.Path(), L"\\", L"/")})
        EXPECT_EQ(LoadUrlOrFileBytes(host.Get(), path), Bytes(content.begin(), content.end())) << ToUtf8(path);

    for (const wchar_t* path : {L"\\\\server\\share\\d.xml", L"d.xml", L"//server/share/d.xml"})
    {
        // Shares and bare names stay as they were written. They are only resolved here, not
        // opened, so the server need not exist.
        const std::optional<DataLocation> location = ResolveDataLocation(host.Get(), path, L"POST");
        EXPECT_TRUE(location && location->IsLocal && location->Address == path) << ToUtf8(path);
    }
}

TEST(Inflating, GivesAllThatAStreamHolds)
{
    // The end of a long run is still pending when the last byte of raw data has been taken.
    for (size_t length = 65'530; length < 65'800; length += 3)
    {
        const std::string text(length, 'x');
        // Raw deflate and a zlib stream are both recognised without being told which one it is.
        ASSERT_EQ(InflateResponse(RawDeflate(text)).Size(), length);
        ASSERT_EQ(InflateResponse(ZlibStream(text)).Size(), length);
    }

    Bytes stream = ZlibStream("abcdefghijklmnopqrstuvwxyz");
    // This changes only the checksum. All the letters could still be inflated, but a damaged
    // stream gives nothing rather than text that may be wrong.
    stream.back() ^= 1;
    EXPECT_EQ(InflateResponse(stream).Size(), 0u);
    // Cut in the middle of the data; the part that could be inflated is not returned either.
    stream.resize(12);
    EXPECT_EQ(InflateResponse(stream).Size(), 0u);
    Bytes raw = RawDeflate("abcdefghijklmnopqrstuvwxyz");
    // Raw deflate has no checksum, so a missing end shows only in the stream never reaching its
    // final block's end.
    raw.pop_back();
    EXPECT_EQ(InflateResponse(raw).Size(), 0u);
}

// An answer held in memory, for decoding without a server. It records the offsets up to which the
// decoder gives the body back, but keeps the bytes, so a test can compare the two afterwards.
struct CannedResponse final : CBaseHTTPRequestXMLHelper
{
    std::wstring GetAllResponseHeaders() override { return {}; }
    std::wstring GetResponseHeader(std::wstring_view) override { return ZipEncoding; }
    // The span points into Body, so Body must not change while a response is being decoded.
    std::span<const std::uint8_t> LockBody() override { return Body; }
    void UnlockBody() override {}
    void ReleaseBodyBefore(size_t offset) override { Released.push_back(offset); }

    Bytes Body;
    std::wstring ZipEncoding; // stands for both headers
    std::vector<size_t> Released;
};

std::wstring Decode(const std::string& body, const std::wstring& zipEncoding = {})
{
    RecordingAdaptor adaptor;
    CannedResponse response;
    // Naming an encoding also compresses the body, so those cases pass through inflating first.
    response.Body = zipEncoding.empty() ? Bytes(body.begin(), body.end()) : ZlibStream(body);
    response.ZipEncoding = zipEncoding;
    return DecodeHttpResponse(adaptor, response);
}

TEST(Responses, AreDecodedByTheirMarkTheirLookOrTheirHeader)
{
    // Valid UTF-8 is taken as such.
    EXPECT_EQ(Decode("中"), L"中");
    // These bytes are not valid UTF-8, so they are read in the ANSI code page, which has to be the
    // Chinese one.
    EXPECT_EQ(Decode("\xD6\xD0\xCE\xC4"), L"中文");
    // After a UTF-8 mark there is no falling back: the stray byte becomes a replacement character,
    // and the mark itself is dropped.
    EXPECT_EQ(Decode("\xEF\xBB\xBF中\xFF"), L"中\uFFFD");
    EXPECT_EQ(Decode("\xFF\xFE"), L"");
    EXPECT_EQ(Decode(""), L"");
    // Big-endian UTF-16 is refused with an exception. The s suffix keeps the NUL byte in the
    // literal.
    EXPECT_THROW(Decode("\xFE\xFF\0<"s), CQVException);
    EXPECT_EQ(Decode("\xFF\xFE<\0"s, L"utf-16"), L"<");
    // The header says UTF-8, but the bytes are not, and their look wins.
    EXPECT_EQ(Decode("\xD6\xD0", L"UTF-8"), L"中");
}

// A large body is decoded a piece at a time, and each piece goes once its text is there; the text is what the whole
// body decoded at once gives, wherever the pieces end.
TEST(Responses, LetALargeBodyGoAsItIsDecoded)
{
    // Repeats a unit after a head until the body has at least 3.5 million bytes, enough for
    // several pieces. A head of one byte shifts every character, so that the pieces end at other
    // places within them.
    const auto repeat = [](std::string_view unit, std::string head = {}) {
        while (head.size() < 3'500'000)
            head += unit;
        return head;
    };
    const auto fromUtf16 = [](std::string_view bytes) {
        std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
        // Copied bytewise, because the bytes inside a string need not be aligned for wchar_t.
        std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
        return text;
    };
    const std::wstring utf16Unit = L"中文, abc\n";
    const std::string utf16Bytes(reinterpret_cast<const char*>(utf16Unit.data()), utf16Unit.size() * sizeof(wchar_t));
    const struct
    {
        std::string Body;
        std::wstring Text; // of the whole, as before the pieces
    } cases[] = {
        {repeat("中文,abc\n"), FromUtf8(repeat("中文,abc\n"))},
        {repeat("中文", "a"), FromUtf8(repeat("中文", "a"))},
        {repeat("\xD6\xD0\xCE\xC4 "), ToWide(repeat("\xD6\xD0\xCE\xC4 "), CP_ACP)},
        {repeat("\xD6\xD0\xCE\xC4", "a"), ToWide(repeat("\xD6\xD0\xCE\xC4", "a"), CP_ACP)},
        {repeat("x", R"({"p":")") + R"("})", FromUtf8(repeat("x", R"({"p":")") + R"("})")},
        {repeat("中\xFF文 ", "\xEF\xBB\xBF"), FromUtf8(repeat("中\xFF文 ", "\xEF\xBB\xBF").substr(3))},
        {repeat("\xF0\x9F\x98\x80", "<") + ">", FromUtf8(repeat("\xF0\x9F\x98\x80", "<") + ">")},
        {repeat(utf16Bytes, "\xFF\xFE"), fromUtf16(repeat(utf16Bytes, "\xFF\xFE").substr(2))},
    };
    for (const auto& [body, text] : cases)
    {
        RecordingAdaptor adaptor;
        CannedResponse response;
        response.Body.assign(body.begin(), body.end());
        EXPECT_TRUE(DecodeHttpResponse(adaptor, response) == text) << body.substr(0, 8);
        // At least two releases prove that the body was not held until the end. The offsets may
        // not go back, and the last must be the full size, so nothing stays behind.
        EXPECT_GE(response.Released.size(), 2u);
        EXPECT_TRUE(std::ranges::is_sorted(response.Released));
        // A failed EXPECT does not stop the test, so an empty list has to be ruled out before
        // back() is called.
        EXPECT_EQ(response.Released.empty() ? 0 : response.Released.back(), body.size());
    }
}

TEST(Http, ColumnsComeFromEveryKindOfResponse)
{
    // Whatever way the answer is packed or labelled, the same two columns must come out.
    for (const wchar_t* path : {L"/plain.json", L"/plain.xml", L"/zlib", L"/raw", L"/base64", L"/get-only",
                                L"/gzip-encoded", L"/deflate-encoded", L"/raw-deflate-encoded", L"/gzip-zipped"})
        EXPECT_EQ(Discover(L"XML", HttpUrl(path)), "编号:integer 金额:float") << ToUtf8(path);
}

TEST(Http, AGenerationFetchesItsDataOnce)
{
    // Testing and retrieving go through one scheme object, which must reuse what it fetched. The
    // server counts the requests under this name, and the last line asks for that count.
    const auto scheme = CqvDataSchemeBase::Create(L"XML", HttpUrl(L"/counted/generation"));
    ASSERT_TRUE(scheme->TestOpen());
    ASSERT_TRUE(scheme->RetrieveColumns());
    EXPECT_EQ(Describe(scheme->Columns()), "编号:integer 金额:float");
    EXPECT_EQ(LoadUrlOrFileBytes(nullptr, HttpUrl(L"/count/generation")), Bytes{'1'});
}

TEST(Http, PostsItsDataAndKeepsTheAdaptorInformed)
{
    RecordingAdaptor adaptor;
    EXPECT_TRUE(FetchAndExtractData(adaptor, {.Address = HttpUrl(L"/echo"), .PostData = L"[值]"}));
    // The log fixes the order: a notice, the request, the response, another notice and only then
    // the text. The echo shows that the posted text survives encoding and decoding.
    EXPECT_EQ(adaptor.Log, "26057 request response 26058 text=[值];end");
}

// The message closes with one full stop, also after a reason that has its own.
TEST(Http, AFailureIsReportedWithItsUrlAndReason)
{
    const auto expectFailure = [](const std::wstring& address, const std::wstring& shown, const std::wstring& reason) {
        // The reason is passed without its full stop, and one is added here, so a doubled or
        // missing stop fails the comparison.
        const std::wstring message =
            L"未能从'" + shown + L"'载入报表数据，检查此URL及响应数据，错误提示：" + reason + L"。";
        ExpectDialog([=](OpenDialog box) {
            std::vector<std::wstring> texts;
            for (const WindowRef& label : FindChildren(box, WC_STATICW))
                texts.push_back(label.Text());
            // Counting the matching labels ignores any other text in the box but still demands
            // that the message appears exactly once.
            EXPECT_EQ(std::ranges::count(texts, message), 1) << ToUtf8(message);
            // The box may show its OK button or not, and it has to be closed either way.
            box.Click(IsWindowVisible(box.Item(IDOK)) ? IDOK : IDCANCEL);
        });
        EXPECT_FALSE(CqvDataSchemeBase::Create(L"XML", address)->TestOpen()) << ToUtf8(address);
    };
    const std::wstring missing = L"C:\\missing.xml";
    const std::wstring cannotOpen = L"打开文件 '" + missing + L"' 失败，检查文件名及文件路径是否正确";
    const std::tuple<std::wstring, std::wstring, std::wstring> cases[] = {
        {HttpUrl(L"/broken"), HttpUrl(L"/broken"), L"网络服务器响应不成功"},
        {HttpUrl(L"/empty-zip"), HttpUrl(L"/empty-zip"), L"解压缩报表数据不成功，请检查报表数据"},
        {HttpUrl(L"/truncated-zip"), HttpUrl(L"/truncated-zip"), L"解压缩报表数据不成功，请检查报表数据"},
        {HttpUrl(L"/gzip-broken"), HttpUrl(L"/gzip-broken"), L"解压缩报表数据不成功，请检查报表数据"},
        {HttpUrl(L"/utf16be"), HttpUrl(L"/utf16be"), L"数据是大端序的 UTF-16，请改用 UTF-8 或小端序的 UTF-16"},
        {L"http://127.0.0.1:1/", L"http://127.0.0.1:1/", L"网络数据传输不成功"},
        {missing, missing, cannotOpen},
        // A file's address names the file, which is read as any other.
        {L"file:///C:/missing.xml", missing, cannotOpen}};
    for (const auto& [address, shown, reason] : cases)
        expectFailure(address, shown, reason);
}

// Passing the limit of the product would take hundreds of megabytes, so the test lowers it.
class [[nodiscard]] LowerDataLimit
{
public:
    // The limit is global to the process and applies until the guard goes. A guard needs a name,
    // since a temporary would restore the limit at once.
    explicit LowerDataLimit(size_t bytes) { SetLargestDataSize(bytes); }
    LowerDataLimit(const LowerDataLimit&) = delete;
    LowerDataLimit& operator=(const LowerDataLimit&) = delete;
    // Restores the product's limit, not the one before, so these guards are meant to be used one
    // at a time.
    ~LowerDataLimit() { SetLargestDataSize(kLargestDataSize); }
};

std::wstring TooLargeMessage(const std::wstring& source, size_t limit)
{
    constexpr size_t kMebibyte = 1024 * 1024;
    // The message gives whole mebibytes: 1,048,576 bytes become "1".
    return FormatResString(IDS_CANNOT_LOAD_URL, source,
                           FormatResString(IDS_DATA_TOO_LARGE, std::to_wstring(limit / kMebibyte)));
}

TEST(DataLimit, RefusesWhatPassesItAsSentInflatedOrStored)
{
    constexpr size_t kMebibyte = 1024 * 1024;
    const LowerDataLimit limit(kMebibyte);
    // A body of exactly the limit still passes; the refusals start one byte beyond it.
    EXPECT_EQ(Discover(L"XML", HttpUrl(L"/mebibyte")), "a:integer");
    for (const std::wstring& url : {HttpUrl(L"/mebibyte-and-one"), HttpUrl(L"/bomb"), HttpUrl(L"/gzip-two-mebibytes")})
        ExpectFailure(L"XML", url, TooLargeMessage(url, kMebibyte));

    // One byte over the limit, 1,048,577 in all. The size alone must cause the refusal, because
    // blanks would otherwise fail as bad data with another message.
    const DataFile file(std::string(kMebibyte + 1, ' '));
    ExpectFailure(L"XML", file.Path(), TooLargeMessage(file.Path(), kMebibyte));
    // Loading plain bytes keeps to the same limit but reports nothing; the caller gets an empty
    // result.
    EXPECT_EQ(LoadUrlOrFileBytes(nullptr, HttpUrl(L"/mebibyte-and-one")), Bytes());
}

// The limits of a transfer, lowered so that a test passes them at once.
class [[nodiscard]] LowerTransferLimits
{
public:
    explicit LowerTransferLimits(const TransferLimits& limits) { SetTransferLimits(limits); }
    LowerTransferLimits(const LowerTransferLimits&) = delete;
    LowerTransferLimits& operator=(const LowerTransferLimits&) = delete;
    ~LowerTransferLimits() { SetTransferLimits(m_previous); }

private:
    // Members are initialised before the constructor's body runs, so this holds the limits from
    // before the change. Guards may therefore nest and undo themselves in reverse order.
    TransferLimits m_previous = CurrentTransferLimits();
};

// On a slow machine a transfer may take a moment; its progress shows only where a test asks for it.
struct NoProgressWindow : testing::Environment
{
    // Ten minutes, longer than a test should take, so no progress window appears unasked. Members
    // not named here keep their defaults.
    void SetUp() override { SetTransferLimits({.ProgressDelayMilliseconds = 600'000}); }
};
// Registered while statics are initialised, before the tests run. GoogleTest takes ownership of
// the object and deletes it.
const testing::Environment* const g_noProgressWindow = testing::AddGlobalTestEnvironment(new NoProgressWindow);

TEST(DataLimit, IsMetAsTheBodyArrives)
{
    // The source stalls after passing the limit; waiting for the rest would pass the time limit instead.
    constexpr size_t kMebibyte = 1024 * 1024;
    const LowerDataLimit limit(kMebibyte);
    // The limits are replaced as a whole, so the long progress delay has to be repeated here or
    // the window would come back at its default time.
    const LowerTransferLimits limits({.TransferMilliseconds = 3'000, .ProgressDelayMilliseconds = 600'000});
    ExpectFailure(L"XML", HttpUrl(L"/stalled-large"), TooLargeMessage(HttpUrl(L"/stalled-large"), kMebibyte));
}

TEST(TransferLimits, EndASourceThatNeverAnswersNeverEndsOrSendsInCircles)
{
    // The messages give whole seconds, rounded up: 300 ms reads as 1 and 1,500 ms as 2. A source
    // that trickles its headers does send something, so it meets the limit of the transfer and not
    // that of the answer.
    const LowerTransferLimits limits({.AnswerMilliseconds = 300,
                                      .TransferMilliseconds = 1'500,
                                      .Redirects = 3,
                                      .ProgressDelayMilliseconds = 600'000});
    const std::pair<const wchar_t*, std::wstring> cases[] = {
        {L"/silent", FormatResString(IDS_ANSWER_TIMED_OUT, L"1")},
        {L"/trickle-headers", FormatResString(IDS_TRANSFER_TIMED_OUT, L"2")},
        {L"/trickle-body", FormatResString(IDS_TRANSFER_TIMED_OUT, L"2")},
        {L"/loop/0", FormatResString(IDS_TOO_MANY_REDIRECTS, L"3")},
    };
    for (const auto& [path, reason] : cases)
        ExpectFailure(L"XML", HttpUrl(path), FormatResString(IDS_CANNOT_LOAD_URL, HttpUrl(path), reason));

    // Not one more redirect than the limit allows.
    const LowerTransferLimits exactly({.Redirects = 30, .ProgressDelayMilliseconds = 600'000});
    ExpectFailure(L"XML", HttpUrl(L"/loop/0"),
                  FormatResString(IDS_CANNOT_LOAD_URL, HttpUrl(L"/loop/0"), LoadResString(IDS_HTTP_BAD_STATUS)));
}

TEST(TransferProgress, ShowsAfterAMomentAndCancelsWithoutAMessage)
{
    // With no delay the window appears at once. The source never answers, so only the click on
    // Cancel can end the wait in this test.
    const LowerTransferLimits limits({.ProgressDelayMilliseconds = 0});
    ExpectDialog([](OpenDialog dialog) {
        EXPECT_EQ(dialog.ItemText(IDC_TRANSFER_TEXT), LoadResString(IDS_FETCHING_DATA));
        dialog.Click(IDCANCEL);
    });
    EXPECT_FALSE(CqvDataSchemeBase::Create(L"XML", HttpUrl(L"/silent"))->TestOpen());
}

// The reading of data that takes a while is waited for as its transfer is: the progress window says so, and its
// Cancel ends the reading without a message.
TEST(TransferProgress, CoversTheReadingAndCancelsIt)
{
    std::string json = R"({"t":[)";
    std::string xml = "<r>";
    // 300,000 records make about 4.8 MB of JSON and 6.9 MB of XML, so that reading lasts long
    // enough for the window to be cancelled.
    for (int i = 0; i < 300'000; ++i)
    {
        json += (i > 0 ? "," : "") + std::string(R"({"a":1,"b":"x"})");
        xml += "<o><a>1</a><b>x</b></o>";
    }
    json += "]}";
    xml += "</r>";
    const LowerTransferLimits limits({.ProgressDelayMilliseconds = 0});
    for (const std::string& content : {json, xml})
    {
        const DataFile file(content);
        // Collects the modals that no script expects. A message after Cancel would land here, and
        // the empty list below shows that none came.
        const CancelUnexpectedModals others(true);
        ExpectDialog([](OpenDialog dialog) {
            // The content is a local file, so the text must speak of reading and not of fetching.
            EXPECT_EQ(dialog.ItemText(IDC_TRANSFER_TEXT), LoadResString(IDS_PARSING_DATA));
            dialog.Click(IDCANCEL);
        });
        EXPECT_FALSE(CqvDataSchemeBase::Create(L"XML", file.Path())->TestOpen());
        EXPECT_EQ(others.Texts().size(), 0u);
    }
}

// A host that is asked to quit while the designer waits for a source gets its quit, at once and without a message.
TEST(TransferProgress, EndsWhenTheHostIsAskedToQuit)
{
    const CancelUnexpectedModals messages(true);
    // Posted before the wait begins, so the very first look at the message queue finds it.
    PostQuitMessage(3);
    EXPECT_FALSE(CqvDataSchemeBase::Create(L"XML", HttpUrl(L"/silent"))->TestOpen());
    EXPECT_EQ(messages.Texts().size(), 0u);
    MSG quit;
    // The wait must hand the quit back to the host with its exit code. Taking it out here also
    // keeps it from ending the message loops of later tests.
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 3u);
}

TEST(DataLimit, StopsInflatingWhereTheProductsLimitIsPassed)
{
    // The body of a few megabytes would inflate to 600 MiB, and take more than twice that as text.
    ExpectFailure(L"XML", HttpUrl(L"/bomb"), TooLargeMessage(HttpUrl(L"/bomb"), kLargestDataSize));
    // Windows wants the size of the structure filled in before the call.
    PROCESS_MEMORY_COUNTERS memory{.cb = sizeof(memory)};
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory)));
    // The peak covers the whole process since its start, so memory used by earlier tests counts as
    // well and the bound has to leave room for them.
    EXPECT_LT(memory.PeakWorkingSetSize, 1024u * 1024 * 1024);
}

TEST(ByteTransfer, SavesAndLoadsFilesAndUrls)
{
    // Two NULs, a byte beyond ASCII and a line feed would each be changed or cut off if the data
    // were handled as text.
    const Bytes bytes = {0, 1, 0xFF, 0, '\n'};
    // The old content is longer than the five new bytes, so a save that did not shorten the file
    // would leave a tail behind.
    const DataFile file("longer than the new content");
    for (const std::wstring& address : {file.Path(), HttpUrl(L"/uploads/picture")})
    {
        EXPECT_NO_THROW(SaveBytesToUrlOrFile(nullptr, address, bytes));
        EXPECT_EQ(LoadUrlOrFileBytes(nullptr, address), bytes);
    }
    // Reads what the loop has just saved, through the file's address instead of its path.
    EXPECT_EQ(LoadUrlOrFileBytes(nullptr, file.Url()), bytes);

    for (const std::wstring& address : {L""s, L"C:\\missing\\picture"s, HttpUrl(L"/broken")})
    {
        // A failed save throws, since the caller would otherwise believe the data stored. A failed
        // load only returns nothing.
        EXPECT_THROW(SaveBytesToUrlOrFile(nullptr, address, bytes), CQVException);
        EXPECT_EQ(LoadUrlOrFileBytes(nullptr, address), Bytes());
    }
}
}
}
