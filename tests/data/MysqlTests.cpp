// Field discovery through the adapter library on a real MariaDB server.
#include <gtest/gtest.h>

#include "data/Discovery.h"
#include "data/Servers.h"
#include "resources/strings/Data.h"
#include "support/util/ResourceStrings.h"

namespace QVTest
{
namespace
{
TEST(Mysql, ListsColumnsWithTheirTypes)
{
    // The sequence table has 100 billion rows, so its case can finish only if discovery does not
    // read the result to the end. With LIMIT 10000 every value is small and the type is still
    // float: it comes from the column, not from the values.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"SELECT * FROM 订单", "编号:integer 客户:string 金额:float 已付:boolean 日期:date 照片:binary"},
        {L"SELECT * FROM kinds", "big:float nine:integer unsigned_ten:float ten:float tiny:integer flag:boolean "
                                 "bits:binary note:string raw:binary at:date ratio:float"},
        {L"SELECT '', NULL AS nothing", "Exp01:string nothing:string"},
        {L"CALL list_orders()", "编号:integer 客户:string"},
        {L"SELECT seq FROM seq_1_to_100000000000", "seq:float"},
        {L"SELECT seq FROM seq_1_to_100000000000 LIMIT 10000", "seq:float"},
    };
    for (const auto& [query, columns] : cases)
        EXPECT_EQ(Discover(MysqlConnectionString(), query), columns);
}

TEST(Mysql, TakesItsKeysInAnyCase)
{
    // A newline parts port from user just as a semicolon would, and the password holds an equals
    // sign itself, so only the first one in a pair separates key from value.
    const std::wstring connection =
        L"mysql; SERVER = 127.0.0.1;port=" + ServerSetting(L"QV_MYSQL_PORT") + L"\nuser=designer;passWord=口令=42";
    EXPECT_EQ(Discover(connection, L"SELECT 编号 FROM shop.订单"), "编号:integer");
}

TEST(Mysql, KeepsTheBlanksAroundAPassword)
{
    // The blanks around server and user are dropped; those around the password belong to it.
    const std::wstring connection = L"MYSQL;\r\nPassword= 两端 有空格 ;\r\nPort=" + ServerSetting(L"QV_MYSQL_PORT") +
                                    L";\r\nServer= 127.0.0.1 ;\r\nUser= spaced;";
    EXPECT_EQ(Discover(connection, L"SELECT 1 AS one"), "one:integer");
}

TEST(Mysql, AFailedConnectionShowsOneMessageWithoutSecrets)
{
    const std::wstring masked = ReplaceAll(MysqlConnectionString(L"******"), L"designer", L"******");
    ExpectFailure(MysqlConnectionString(L"wrong"), L"SELECT 1", FormatResString(IDS_CANNOT_CONNECT, masked));
    ExpectFailure(MysqlConnectionString() + L"Port=1x", L"SELECT 1", masked + L"Port=1x");
}

TEST(Mysql, AQueryWithoutColumnsIsReported)
{
    for (const std::wstring query : {L"SELECT * FROM missing", L"DO 1", L"SELECT 1; SELECT 2"})
        ExpectFailure(MysqlConnectionString(), query, FormatResString(IDS_CANNOT_OPEN_QUERY, query));
}

TEST(Mysql, GivesTheServerNoLocalFile)
{
    const DataFile file("1\n");
    // In a MySQL string literal a backslash starts an escape, so the path goes in with slashes.
    const std::wstring path = ReplaceAll(file.Path(), L"\\", L"/");
    const std::wstring query = L"LOAD DATA LOCAL INFILE '" + path + L"' INTO TABLE kinds (big)";
    ExpectFailure(MysqlConnectionString(), query, query);
    // Discover returns only column names and types, so the state of the table after the refused
    // load is read from a column name.
    EXPECT_EQ(Discover(MysqlConnectionString(), L"CALL name_count_of_kinds()"), "rows0:integer");
}
}
}
