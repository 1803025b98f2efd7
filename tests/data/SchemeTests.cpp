// Field discovery on files, the parameters of a query, and connection strings in messages.
#include <optional>

#include <gtest/gtest.h>

#include "data/Discovery.h"
#include "data/Servers.h"
#include "data/fetch/DataLocation.h"
#include "data/source/SourceErrors.h"
#include "platform/Handles.h"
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

TEST(UrlAddresses, NeverShowTheirPassword)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"http://u:p@h/x:y@z", L"http://u:******@h/x:y@z"},
        {L"HTTPS://u:p:q@h:1?a@b", L"HTTPS://u:******@h:1?a@b"},
        {L"file://u:p@h/d.xml", L"file://u:******@h/d.xml"},
        {L"http://u@h/", L"http://u@h/"},
        {L"http://u:@h/", L"http://u:@h/"},
        {L"http://h:80/u:p@h", L"http://h:80/u:p@h"},
        {L"C:\\u:p@h", L"C:\\u:p@h"},
        {L"http:\\\\u:p@h\\d.xml", L"http:\\\\u:******@h\\d.xml"},
        {L"http://h/?to=http://u:p@g/&cc=ftp://v:q@k/", L"http://h/?to=http://u:******@g/&cc=ftp://v:******@k/"},
        {L"http://u:p/q?r#s@h/d.xml", L"http://u:******@h/d.xml"},
        {L"http://[::1]:80/u:p@h", L"http://[::1]:80/u:p@h"},
        {L"u:p@h/d.xml", L"u:******@h/d.xml"},
        {L"打开文件 'ftp://u:p@h/d.xml' 失败", L"打开文件 'ftp://u:******@h/d.xml' 失败"},
    };
    for (const auto& [address, masked] : cases)
        EXPECT_EQ(MaskUrlPassword(address), masked);

    // The password is no parameter of the query either.
    const std::wstring port = ServerSetting(L"QV_HTTP_PORT");
    const auto lookup = [](const QueryParameterReference& reference) -> std::optional<std::wstring> {
        EXPECT_EQ(reference.Name, L"ID");
        return L"7";
    };
    ExpectMessageBox(L"'http://user:******@127.0.0.1:" + port + L"/broken?id=7'");
    EXPECT_FALSE(CqvDataSchemeBase::Create(L"XML", L"http://user:secret@127.0.0.1:" + port + L"/broken?id=:ID", lookup)
                     ->TestOpen());
}

// Each failure shows one message, which holds no password; a success shows none. Colons in user information, in a
// host in brackets or before a file's stream begin no parameter.
TEST(UrlAddresses, GiveOneMessageWithoutTheirPassword)
{
    const auto noLookup = [](const QueryParameterReference& reference) -> std::optional<std::wstring> {
        ADD_FAILURE() << "looked up " << ToUtf8(reference.Name);
        return std::nullopt;
    };
    const std::wstring port = ServerSetting(L"QV_HTTP_PORT");
    for (const std::wstring& address :
         {L"http://[::ffff:127.0.0.1]:" + port + L"/plain.json", L"http:\\\\ann:pw@127.0.0.1:" + port + L"\\plain.json",
          L" http://ann:pw@127.0.0.1:" + port + L"/plain.json"})
    {
        const auto scheme = CqvDataSchemeBase::Create(L"XML", address, noLookup);
        EXPECT_TRUE(scheme->RetrieveColumns()) << ToUtf8(address);
    }

    for (const std::wstring& address : {L"http:\\\\ann:pw@127.0.0.1:1\\d.xml"s, L"ftp://ann:pw@127.0.0.1/d.xml"s,
                                        L" ann:pw@host/d.xml"s, L"http://127.0.0.1:1/?to=http://bob:pw@host/"s,
                                        L"http://ann:p/w@127.0.0.1:1/d.xml"s, L"C:\\missing\\orders.xml:stream"s})
    {
        const CancelUnexpectedModals messages(true);
        EXPECT_FALSE(CqvDataSchemeBase::Create(L"XML", address, noLookup)->TestOpen()) << ToUtf8(address);
        ASSERT_EQ(messages.Texts().size(), 1u) << ToUtf8(address);
        EXPECT_EQ(messages.Texts()[0].find(L"pw"), std::wstring::npos) << ToUtf8(messages.Texts()[0]);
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
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(MaskCredentials(text), ReplaceAll(masked, L"#", L"******"));
}
}
}
