// Data sources: their dialogs, their progress and their failures.
#pragma once

#include "resources/StringTable.h"

// Defines the ids and Chinese texts for choosing, testing and loading a data source. QV_STRING
// drops the text in C++, so code has only the id and must load the words from the resources.
// Inserts are filled by position: IDS_CANNOT_LOAD_URL takes the source first and the reason
// second, so a translation has to keep their number and order. The HTTP failures and
// IDS_DATA_TOO_LARGE end without a full stop, which lets them stand as that reason, since the
// sentence around it brings its own. The doubled ampersand in IDS_SOURCE_XML_JSON shows as one
// where a control treats a single one as a mnemonic mark.
QV_STRING(IDS_DATA_SOURCE_CAPTION, 28066, "设置数据源")
QV_STRING(IDS_CONNECTION_STRING_LABEL, 28067, "数据源连接串：")
QV_STRING(IDS_QUERY_LABEL, 28068, "数据库查询SQL / 数据URL或文件名：")
QV_STRING(IDS_CREATE_CONNECTION_STRING, 28069, "创建数据源连接串...")
QV_STRING(IDS_TEST_CONNECTION, 28224, "测试")
QV_STRING(IDS_USE_REPORT_CONNECTION, 28233, "应用报表中已设连接串")
QV_STRING(IDS_SOURCE_OLEDB, 28271, "OLE DB 数据源")
QV_STRING(IDS_SOURCE_MYSQL, 28272, "MySQL 数据库")
QV_STRING(IDS_SOURCE_XML_JSON, 28273, "XML&&JSON 文件或URL")
QV_STRING(IDS_ASK_SAVE_CHANGES, 26039, "数据已经被修改，是否保存？")
QV_STRING(IDS_QUERY_TEST_PASSED, 26060, "数据库连接串与查询SQL语句测试通过。")
QV_STRING(IDS_NO_DATA_LINK_DIALOG, 40400, "无法打开系统的“数据链接属性”对话框，请直接输入 OLE DB 连接串。")

QV_STRING(IDS_MYSQL_CAPTION, 28274, "连接Mysql数据库")
QV_STRING(IDS_MYSQL_SERVER, 28275, "服务器(TCP/IP):")
QV_STRING(IDS_MYSQL_PORT, 28276, "端口:")
QV_STRING(IDS_MYSQL_USER, 28277, "用户:")
QV_STRING(IDS_MYSQL_PASSWORD, 28278, "密码:")
QV_STRING(IDS_MYSQL_DATABASE, 28279, "数据库:")
QV_STRING(IDS_MYSQL_FIELD_CANNOT_HOLD, 40403, "“%s”中不能有分号或换行，连接串无法保存它们。")
QV_STRING(IDS_LIBRARY_MISSING, 29021, "没有找到 RavovizOridiz 开发时需要的 %s 文件，请重新安装 VudirorIvoduz6！")

QV_STRING(IDS_FETCHING_DATA, 26057, "正在从WEB服务器获取报表数据...")
QV_STRING(IDS_PARSING_DATA, 26058, "正在解析从WEB服务器获取的报表数据...")

QV_STRING(IDS_BAD_XML_DATA, 26041, "解析报表 XML 数据不成功，数据不符合约定格式，%s数据如下：\r\n%s")
QV_STRING(IDS_BAD_JSON_DATA, 26077, "解析报表 JSON 数据不成功，数据不符合约定格式，来自 %s 的数据如下：\r\n%s")
QV_STRING(IDS_NO_CONNECTION_OR_QUERY, 26061, "没有定义数据库连接串或查询 SQL 语句。")
QV_STRING(IDS_CANNOT_CONNECT, 26062, "未能用指定的连接串 '%s' 连接到数据源，连接串中的用户名与密码已隐藏。\r\n\r\n注意：连接串中需包含密码，在用向导创建连接串时，应该勾选“允许保存密码”项。")
QV_STRING(IDS_CANNOT_OPEN_QUERY, 26063, "未能用指定的查询 SQL 语句 '%s' 打开数据。 ")
QV_STRING(IDS_QUERY_PARAMETER_UNDEFINED, 26064, "没有定义参数‘%s’，打开查询SQL失败。")
QV_STRING(IDS_CANNOT_LOAD_URL, 26066, "未能从'%s'载入报表数据，检查此URL及响应数据，错误提示：%s。")
QV_STRING(IDS_HTTP_OPEN_FAILED, 26067, "初始化网络连接不成功")
QV_STRING(IDS_HTTP_CREATE_FAILED, 26068, "创建网络连接组件不成功")
QV_STRING(IDS_HTTP_SEND_FAILED, 26069, "网络数据传输不成功")
QV_STRING(IDS_HTTP_BAD_STATUS, 26070, "网络服务器响应不成功")
QV_STRING(IDS_INFLATE_FAILED, 26080, "解压缩报表数据不成功，请检查报表数据。")
QV_STRING(IDS_DATA_TOO_LARGE, 40401, "数据超过了 %s MB 的上限")
QV_STRING(IDS_NO_TABLE_IN_DATA, 40402, "未能从'%s'载入报表数据，数据中没有找到记录表。")
