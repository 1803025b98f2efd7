// Field discovery on files, the parameters of a query, and connection strings in messages.
#include <optional>

#include <gtest/gtest.h>

#include "data/Discovery.h"
#include "data/Servers.h"
#include "data/fetch/DataLocation.h"
#include "data/fetch/ResponseDecoding.h"
#include "data/source/SourceErrors.h"
#include "platform/Handles.h"
#include "platform/ScopeExit.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
using namespace std::string_literals;

TEST(FileDiscovery, ListsColumnsInTheOrderOfTheRecords)
{
    constexpr UINT kGb2312 = 936;
    const std::pair<std::string, const char*> cases[] = {
        {"<r><o><c>1</c><a>x</a></o><o><a>y</a><b>1.5</b></o></r>", "c:integer a:string b:float"},
        {"<r><a><x>1</x></a><b><y>t</y></b><b><y>f</y></b></r>", "y:boolean"},
        {"<r><t><o><on>2024-03-01</on></o></t><_qvparam><p>1</p></_qvparam></r>", "on:date"},
        {"\n\n<r><o z='1' y='x'/></r>", "z:integer y:string"},
        {"<r><o/></r>", ""},
        {"{\"t\":[{}]}", ""},
        {"\xEF\xBB\xBF{\"p\":1,\"t\":[{\"名\":\"😀\",\"n\":1},{\"名\":null,\"n\":2.5}]}\r\n", "名:string n:float"},
        {ToBytes(L"<?xml version='1.0' encoding='GB2312'?><表><行><客户>张三</客户></行></表>", kGb2312),
         "客户:string"},
    };
    for (const auto& [content, columns] : cases)
    {
        const DataFile file(content);
        EXPECT_EQ(Discover(L"xml", file.Path()), columns) << content;
        EXPECT_EQ(Discover(L"Txt", file.Url()), columns) << content;
    }
}

// A data file is text as other text files are, in the code page of the thread's locale where it is not UTF-8; the
// system's may differ. A character of two bytes that straddles the end of a piece is read whole.
TEST(FileDiscovery, ReadsTextInTheThreadsCodePage)
{
    constexpr UINT kShiftJis = 932;
    const LCID before = GetThreadLocale();
    ASSERT_TRUE(SetThreadLocale(MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT)));
    const ScopeExit restore([&] { SetThreadLocale(before); });

    // Half-width katakana are single bytes here and lead bytes in the system's code page of the tests.
    std::wstring value;
    while (value.size() < 800'000)
        value += L"ｱア";
    const std::wstring document = L"<r><o><名前>" + value + L"</名前><住所>東京</住所></o></r>";
    const std::string bytes = ToBytes(document, kShiftJis);
    ASSERT_NE(ToWide(bytes, CP_ACP), document);

    const DataFile file(bytes);
    EXPECT_EQ(Discover(L"XML", file.Path()), "名前:string 住所:string");
    DataBuffer buffer;
    buffer.Append({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_TRUE(DecodeDataBytes(buffer) == document);
}

TEST(FileDiscovery, DataWithoutATableSaysSo)
{
    for (const char* content : {"[{\"a\":1}]", "{\"p\":1}", "{}", "<r/>",
                                "<r><_qvparam><p>1</p></_qvparam><o><a>1</a></o></r>", "编号,金额\n1,2.5\n", ""})
    {
        const DataFile file(content);
        ExpectFailure(L"XML", file.Path(), FormatResString(IDS_NO_TABLE_IN_DATA, file.Path()));
    }
    for (const std::wstring& url : {HttpUrl(L"/empty"), HttpUrl(L"/csv")})
        ExpectFailure(L"XML", url, FormatResString(IDS_NO_TABLE_IN_DATA, url));
    const DataFile empty("{\"a\":[]}");
    ExpectFailure(L"XML", empty.Path(), FormatResString(IDS_EMPTY_TABLE, empty.Path()));
}

// A file that another program has open is read; a device, a pipe or a folder is no data, and says so.
TEST(FileDiscovery, ReadsFilesInUseAndRefusesWhatIsNoFile)
{
    const DataFile file("<r><o><a>1</a></o></r>");
    const UniqueHandle writer =
        OwnFile(CreateFileW(file.Path().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writer);
    EXPECT_EQ(Discover(L"XML", file.Path()), "a:integer");

    const DataFile bigEndian("\xFE\xFF\0<\0r\0/\0>"s);
    ExpectFailure(L"XML", bigEndian.Path(),
                  FormatResString(IDS_CANNOT_LOAD_URL, bigEndian.Path(), LoadResString(IDS_UTF16_BIG_ENDIAN)));

    // A named pipe and a FIFO that nobody writes to: reading them would wait for ever.
    const std::wstring pipeName = L"\\\\.\\pipe\\qv-data-without-writer";
    const UniqueHandle pipe =
        OwnFile(CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr));
    ASSERT_TRUE(pipe);
    const std::wstring fifo = ServerSetting(L"QV_DATA_FIFO");
    // Each is refused as what it is, by the name that the message shows; a folder cannot be opened at all.
    const std::pair<std::wstring, std::optional<std::wstring>> cases[] = {
        {L"NUL", L"NUL"},
        {L"COM1", L"COM1"},
        {L"AUX", L"AUX"},
        {L"COM1.xml", L"COM1.xml"},
        {L"C:\\windows\\NUL", L"C:\\windows\\NUL"},
        {L"/dev/zero", L"/dev/zero"},
        {L"file:///dev/zero", L"\\dev\\zero"},
        {pipeName, pipeName},
        {fifo, fifo},
        {L"C:\\windows", std::nullopt},
    };
    for (const auto& [address, shown] : cases)
    {
        const CancelUnexpectedModals messages(true);
        EXPECT_FALSE(CqvDataSchemeBase::Create(L"XML", address)->TestOpen()) << ToUtf8(address);
        ASSERT_EQ(messages.Texts().size(), 1u) << ToUtf8(address);
        if (shown)
        {
            EXPECT_NE(messages.Texts()[0].find(FormatResString(IDS_NOT_A_DATA_FILE, *shown)), std::wstring::npos)
                << ToUtf8(messages.Texts()[0]);
        }
    }
}

// Texts that quote addresses among other words: each address ends where a blank or a quote ends it.
TEST(UrlAddresses, AreMaskedInAnyText)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"http://u:p@h/x:y@z", L"http://u:******@h/x:y@z"},
        {L"HTTPS://u:p:q@h:1?a@b", L"HTTPS://u:******@h:1?a@b"},
        {L"http://u@h/", L"http://u@h/"},
        {L"http://u:@h/", L"http://u:@h/"},
        {L"http://h:80/u:p@h", L"http://h:80/u:p@h"},
        {L"C:\\u:p@h", L"C:\\u:p@h"},
        {L"http://h/?to=http://u:p@g/&cc=ftp://v:q@k/", L"http://h/?to=http://u:******@g/&cc=ftp://v:******@k/"},
        {L"http://[::1]:80/u:p@h", L"http://[::1]:80/u:p@h"},
        {L"打开文件 'ftp://u:p@h/d.xml' 失败", L"打开文件 'ftp://u:******@h/d.xml' 失败"},
        {L"打开文件 '\\\\u:p@h\\s\\d.xml' 失败", L"打开文件 '\\\\u:******@h\\s\\d.xml' 失败"},
        {L"see http:/u:p@h/ and http:\\/v:q@k/", L"see http:/u:******@h/ and http:\\/v:******@k/"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(MaskUrlPassword(text), masked);
}

// The parameters of an address are looked up, beside its user information.
TEST(UrlAddresses, KeepTheirParameters)
{
    const std::wstring port = ServerSetting(L"QV_HTTP_PORT");
    const auto lookup = [](const QueryParameterReference& reference) -> std::optional<std::wstring> {
        EXPECT_EQ(reference.Name, L"ID");
        return L"7";
    };
    ExpectMessageBox(L"'http://user:******@127.0.0.1:" + port + L"/broken?id=7'");
    EXPECT_FALSE(CqvDataSchemeBase::Create(L"XML", L"http://user:se cret@127.0.0.1:" + port + L"/broken?id=:ID", lookup)
                     ->TestOpen());
}

// Every form of address, as the mask quotes it and as the fetch takes it: found by the fetcher, or refused with one
// message that quotes it masked. None of its user information is taken for a parameter.
TEST(UrlAddresses, AreQuotedMaskedAndFetchedAsTheFetcherReadsThem)
{
    const std::wstring port = ServerSetting(L"QV_HTTP_PORT");
    const std::wstring server = L"127.0.0.1:" + port;
    const DataFile file("<r><o><a>1</a></o></r>");
    const std::wstring filePath = ReplaceAll(file.Path(), L"\\", L"/");
    const std::wstring longPath(9'000, L'a');
    const std::wstring longQuote = (L"http://ann:******@127.0.0.1:1/" + longPath).substr(0, 200) + L"\u2026";
    const struct
    {
        std::wstring Address;
        std::wstring Quoted;
        std::wstring Secret;
        std::optional<std::wstring> Shown; // in the one message; nothing when the columns are found
    } cases[] = {
        // A blank, a quote or an angle bracket in the password.
        {L"http://ann:SeKr1t x@127.0.0.1:1/d.xml", L"http://ann:******@127.0.0.1:1/d.xml", L"SeKr1t",
         L"http://ann:******@127.0.0.1:1/d.xml"},
        {L"http://ann:SeKr1t'x@127.0.0.1:1/d.xml", L"http://ann:******@127.0.0.1:1/d.xml", L"SeKr1t",
         L"http://ann:******@127.0.0.1:1/d.xml"},
        {L"http://ann:SeKr1t\"x@127.0.0.1:1/d.xml", L"http://ann:******@127.0.0.1:1/d.xml", L"SeKr1t",
         L"http://ann:******@127.0.0.1:1/d.xml"},
        {L"http://ann:SeKr1t<x@127.0.0.1:1/d.xml", L"http://ann:******@127.0.0.1:1/d.xml", L"SeKr1t",
         L"http://ann:******@127.0.0.1:1/d.xml"},
        {L"http://ann:Se Kr1t@" + server + L"/plain.json", L"http://ann:******@" + server + L"/plain.json", L"Kr1t",
         std::nullopt},
        // A file's URL names a file, which no user information reaches.
        {L"file://ann:SeKr1t@127.0.0.1/share/d.xml", L"file://ann:******@127.0.0.1/share/d.xml", L"SeKr1t",
         L"\\\\127.0.0.1\\share\\d.xml"},
        {L"file://ann:pw@localhost/" + filePath, L"file://ann:******@localhost/" + filePath, L"pw", std::nullopt},
        // Slashes of any number and kind after the scheme, as browsers take them.
        {L"http:/ann:pw@" + server + L"/plain.json", L"http:/ann:******@" + server + L"/plain.json", L"pw",
         std::nullopt},
        {L"http:///ann:pw@" + server + L"/plain.json", L"http:///ann:******@" + server + L"/plain.json", L"pw",
         std::nullopt},
        {L"http:\\/ann:pw@" + server + L"/plain.json", L"http:\\/ann:******@" + server + L"/plain.json", L"pw",
         std::nullopt},
        {L"http:\\\\ann:pw@" + server + L"\\plain.json", L"http:\\\\ann:******@" + server + L"\\plain.json", L"pw",
         std::nullopt},
        {L"http:/ann:pw@127.0.0.1:1/d.xml", L"http:/ann:******@127.0.0.1:1/d.xml", L"pw",
         L"http:/ann:******@127.0.0.1:1/d.xml"},
        {L"\\\\ann:pw@localhost\\share\\d.xml", L"\\\\ann:******@localhost\\share\\d.xml", L"pw",
         L"\\\\ann:******@localhost\\share\\d.xml"},
        // What does not parse is hidden from its scheme to the last "@" before its host.
        {L"http://ann:p/w@127.0.0.1:1/d.xml", L"http://******@127.0.0.1:1/d.xml", L"p/w",
         L"http://******@127.0.0.1:1/d.xml"},
        {L"http://u:p/q?r#s@h/d.xml", L"http://******@h/d.xml", L"q?r", L"http://******@h/d.xml"},
        // The forms of the round before.
        {L"http://[::ffff:127.0.0.1]:" + port + L"/plain.json", L"http://[::ffff:127.0.0.1]:" + port + L"/plain.json",
         L"", std::nullopt},
        {L" http://ann:pw@" + server + L"/plain.json", L" http://ann:******@" + server + L"/plain.json", L"pw",
         std::nullopt},
        {L"http:\\\\ann:pw@127.0.0.1:1\\d.xml", L"http:\\\\ann:******@127.0.0.1:1\\d.xml", L"pw",
         L"http:\\\\ann:******@127.0.0.1:1\\d.xml"},
        {L"ftp://ann:pw@127.0.0.1/d.xml", L"ftp://ann:******@127.0.0.1/d.xml", L"pw",
         L"ftp://ann:******@127.0.0.1/d.xml"},
        {L" ann:pw@host/d.xml", L" ann:******@host/d.xml", L"pw", L"ann:******@host/d.xml"},
        {L"http://127.0.0.1:1/?to=http://bob:pw@host/", L"http://127.0.0.1:1/?to=http://bob:******@host/", L"pw",
         L"http://127.0.0.1:1/?to=http://bob:******@host/"},
        {L"C:\\missing\\orders.xml:stream", L"C:\\missing\\orders.xml:stream", L"", L"C:\\missing\\orders.xml:stream"},
        // A long address is quoted as data is.
        {L"http://ann:pw@127.0.0.1:1/" + longPath, longQuote, L"pw", longQuote},
    };
    const auto noLookup = [](const QueryParameterReference& reference) -> std::optional<std::wstring> {
        ADD_FAILURE() << "looked up " << ToUtf8(reference.Name);
        return std::nullopt;
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(ToUtf8(test.Address.substr(0, 80)));
        EXPECT_EQ(QuoteAddress(test.Address), test.Quoted);
        const CancelUnexpectedModals messages(true);
        EXPECT_EQ(CqvDataSchemeBase::Create(L"XML", test.Address, noLookup)->TestOpen(), !test.Shown);
        ASSERT_EQ(messages.Texts().size(), test.Shown ? 1u : 0u);
        if (!test.Shown)
            continue;
        const std::wstring& message = messages.Texts()[0];
        EXPECT_NE(message.find(L"'" + *test.Shown + L"'"), std::wstring::npos) << ToUtf8(message);
        if (!test.Secret.empty())
        {
            EXPECT_EQ(message.find(test.Secret), std::wstring::npos) << ToUtf8(message);
        }
    }
}

TEST(FileDiscovery, ReportsABadDocumentWithItsBeginning)
{
    const DataFile xml("<r><o>");
    ExpectFailure(L"XML", xml.Path(), FormatResString(IDS_BAD_XML_DATA, xml.Path(), std::wstring(L"<r><o>")));

    // A quote fits on the screen: a few lines of a few words, and no half of a character.
    std::wstring lines = L"{";
    for (int line = 0; line < 20; ++line)
        lines += L"\"a\":\n";
    lines += L'}';
    const std::pair<std::wstring, std::wstring> quotes[] = {
        {L"{" + std::wstring(10'000, L'%') + L"}", L"{" + std::wstring(199, L'%') + L"\u2026"},
        {L"{" + std::wstring(198, L'%') + L"😀}", L"{" + std::wstring(198, L'%') + L"\u2026"},
        {lines, lines.substr(0, lines.find(L"\n", 46)) + L"\u2026"}, // up to its tenth line break
        {L"{:}", L"{:}"},
    };
    for (const auto& [text, quote] : quotes)
    {
        const DataFile json(ToUtf8(text));
        ExpectFailure(L"XML", json.Path(), FormatResString(IDS_BAD_JSON_DATA, json.Path(), quote));
    }

    ExpectFailure(L"XML", L"missing.xml", L"打开文件 'missing.xml' 失败");
}

// The kinds of document that the JSON grammar refuses, each in a document that holds a table, and the kinds that it
// takes. The place of the fault is counted from 1, by lines and by characters.
TEST(FileDiscovery, RefusesWhatTheJsonGrammarRefusesAndSaysWhere)
{
    const auto inRecord = [](std::string value) { return R"({"t":[{"a":1},{"a":)" + value + "}]}"; };
    const std::string refused[] = {
        // Strings.
        inRecord(R"("\x")"),
        inRecord(R"("\u12")"),
        inRecord(R"("\uZZZZ")"),
        inRecord("\"a\tb\""),
        inRecord("\"a\nb\""),
        inRecord("\"a\x01\""),
        inRecord("'a'"),
        inRecord(R"("a\)"),
        // Literals and numbers.
        inRecord("tru"),
        inRecord("True"),
        inRecord("nul"),
        inRecord("NaN"),
        inRecord("Infinity"),
        inRecord("-Infinity"),
        inRecord("1."),
        inRecord(".5"),
        inRecord("01"),
        inRecord("-01"),
        inRecord("0x1"),
        inRecord("+1"),
        inRecord("-"),
        inRecord("1e"),
        inRecord("1e+"),
        inRecord("1.e3"),
        inRecord("0.1.2"),
        inRecord("1 2"),
        inRecord("- 1"),
        inRecord("\xEF\xBC\x91"),
        inRecord("truex"),
        // Values inside values.
        inRecord("[1,]"),
        inRecord("[1 2]"),
        inRecord(R"({"b"})"),
        inRecord(R"({"b":1,})"),
        inRecord("[[["),
        inRecord("{\"b\":tru}"),
        // Members and elements.
        R"({"t":[{"a":1}{"a":2}]})",
        R"({"t":[{"a":1 "b":2}]})",
        R"({"t":[{"a":1},]})",
        R"({"t":[{"a":1},,{"a":2}]})",
        R"({"t":[{"a" 1}]})",
        R"({"t":[{"a"::1}]})",
        R"({"t":[{a:1}]})",
        R"({"t":[{'a':1}]})",
        R"({"p":tru,"t":[{"a":1}]})",
        R"({"t":[{"a":1}/*c*/]})",
        R"({"t":[{"a":1}]]})",
        // After the end, and an end that never comes.
        R"({"t":[{"a":1}]}})",
        R"({"t":[{"a":1}]}{"t":[{"a":2}]})",
        R"({"t":[{"a":1}]}x)",
        R"({"t":[{"a":1}]}])",
        R"({"t":[{"a":1}]}/*c*/)",
        R"({"t":[{"a":1}]}//c)",
        std::string(R"({"t":[{"a":1}]})") + '\0' + '\0',
        R"({"t":[{"a":1},{"a":)",
        R"({"t":[{"a":1},{"a":"x)",
    };
    for (const std::string& content : refused)
    {
        const DataFile file(content);
        ExpectFailure(L"XML", file.Path(), FormatResString(IDS_BAD_JSON_DATA, file.Path(), L""));
    }

    const std::pair<std::string, std::wstring> places[] = {
        {inRecord("tru"), L"1 行第 20 个"},
        {"{\"t\":[\r\n  {\"a\":1}\r\n  {\"a\":2}]}", L"3 行第 3 个"},
        {R"({"t":[{"a":1}]}x)", L"1 行第 16 个"},
        {R"({"t":[{"a":1},{"a":)", L"1 行第 20 个"},
    };
    for (const auto& [content, place] : places)
    {
        const DataFile file(content);
        ExpectFailure(L"XML", file.Path(), place);
    }

    for (const std::string& content :
         {inRecord("-0"), inRecord("1E+2"), inRecord("-1.5e-7"), inRecord("0.5"), inRecord(R"("\/\b\f\u00e9\"\\")"),
          inRecord(R"({"x":[1,{"y":null}],"z":[],"w":{}})"), inRecord("[]"), inRecord("\"😀\""), inRecord("null"),
          std::string(" {\r\n \"p\" : true ,\t\"t\" : [ { \"a\" : false } , { \"a\" : 2 } ] }\r\n")})
    {
        const DataFile file(content);
        EXPECT_EQ(Discover(L"XML", file.Path()).substr(0, 2), "a:") << content;
    }
}

TEST(QueryParameters, AreReplacedWhereTheyResolve)
{
    const struct
    {
        const wchar_t* Query;
        const char* Expanded;
        const char* Unresolved; // outside quotes, where the user would be told
    } cases[] = {
        {L"a=:ID and f(:D,:客户)=::ID", "a=<ID> and f(<D>,<客户>)=raw<ID>", ""},
        {L"'12:30' C:\\x a:.b : ::1 :", "'12:30' C:\\x a:.b : ::1 :", ""},
        {L"x::int, :y_1", "x::int, :y_1", "int y_1 "},
        {L"'hh:mm' || \"hh:mm:ss\" || :z", "'hh:mm' || \"hh:mm:ss\" || :z", "z "},
        {L":ID:D ::a:D ::a:b :ID::int :D:", "<ID><D> ::araw<D> ::a:b <ID>::int <D>:", "a a b int "},
    };
    for (const auto& test : cases)
    {
        std::string unresolved;
        const auto lookup = [&](const QueryParameterReference& reference) -> std::optional<std::wstring> {
            if (reference.Name == L"ID" || reference.Name == L"D" || reference.Name == L"客户")
                return (reference.TwoColons ? L"raw<" : L"<") + std::wstring(reference.Name) + L'>';
            if (!reference.InsideQuotes)
                unresolved += ToUtf8(reference.Name) + ' ';
            return std::nullopt;
        };
        EXPECT_EQ(ToUtf8(SubstituteQueryParameters(test.Query, lookup)), test.Expanded);
        EXPECT_EQ(unresolved, test.Unresolved) << ToUtf8(test.Query);
    }
}

TEST(QueryParameters, AFailingLookupIsShownAndLeavesTheQuery)
{
    const auto lookup = [](const QueryParameterReference& reference) -> std::wstring {
        return reference.Name == L"a" ? L"1" : throw CQVException(L"refused");
    };
    ExpectMessageBox(L"refused");
    EXPECT_EQ(SubstituteQueryParameters(L":a :b", lookup), L":a :b");
}

TEST(ConnectionStrings, LoseTheirCredentials)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Password=p;User ID=u;Data Source=C:\\Users\\a", L"Password=#;User ID=#;Data Source=C:\\Users\\a"},
        {L"User=;uid = u; Pwd=p=q", L"User=;uid = #; Pwd=#"},
        {L"Password=a;Jet OLEDB:Database Password=b", L"Password=#;Jet OLEDB:Database Password=#"},
        {LR"(Password="a;""b;c";PWD={a;}};b};UID='a;b';X=1)", L"Password=#;PWD=#;UID=#;X=1"},
        {LR"(Extended Properties="Driver={A;B};PWD=""a;b"";UID=u";X=1)",
         LR"(Extended Properties="Driver={A;B};PWD=#;UID=#";X=1)"},
        {L"MYSQL\r\nServer=s\r\nPWD=p;Port=1", L"MYSQL\r\nServer=s\r\nPWD=#;Port=1"},
        {L"X=\"open;Password='open;too", L"X=\"open;Password=#"},
        {L"X=a Password=p;Y=PWD=p", L"X=a Password=#;Y=PWD=#"},
        // The blanks that the providers skip, and the keys that they read.
        {L"A=1;\vPWD=p;\u00A0PWD=q;PWD\u00A0=r;\u3000Password\f=s",
         L"A=1;\vPWD=#;\u00A0PWD=#;PWD\u00A0=#;\u3000Password\f=#"},
        {L"MYSQL;\r\nPasswd=p;\r\nUser=u", L"MYSQL;\r\nPasswd=#;\r\nUser=#"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(MaskCredentials(text), ReplaceAll(masked, L"#", L"******"));
}
}
}
