/* The plain C interface of qvmysql6x64.dll: all that the designer sees of the MySQL adapter. */
#pragma once

#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C"
{
#endif

    typedef struct MysqlConnectionHandle MysqlConnectionHandle;
    typedef struct MysqlQueryHandle MysqlQueryHandle;

    /* The settings of a connection, in the order in which MysqlBuildNameValues takes their fields. */
    enum MysqlSetting
    {
        MysqlSettingServer,
        MysqlSettingPort,
        MysqlSettingUser,
        MysqlSettingPassword,
        MysqlSettingDatabase,
        MysqlSettingCount
    };

    typedef void (*MysqlBindKeyFn)(void* map, const wchar_t* key, void* field);

    /* Connects by "Key=Value" items separated by ";" or line breaks. Null on failure. */
    MysqlConnectionHandle* MysqlConnect(const wchar_t* connectionString);
    void MysqlDisconnect(MysqlConnectionHandle* connection);

    /* Runs one statement and keeps the description of its columns. Null when it fails or yields no rows to describe. */
    MysqlQueryHandle* MQ_Open(MysqlConnectionHandle* connection, const wchar_t* sql);
    void MQ_Close(MysqlQueryHandle* query);
    int32_t MQ_FieldCount(const MysqlQueryHandle* query);

    /* Valid until MQ_Close. Null for an index out of range. */
    const wchar_t* MQ_FieldName(const MysqlQueryHandle* query, int32_t index);

    /* The report's field type code, 1 (string) to 7 (binary). 0 for an index out of range. */
    int32_t MQ_FieldType(const MysqlQueryHandle* query, int32_t index);

    /* Calls `bind` once for each setting, with its key and the caller's field. Fields and map are opaque here. */
    void MysqlBuildNameValues(void* const fields[MysqlSettingCount], MysqlBindKeyFn bind, void* map);

#ifdef __cplusplus
}
#endif
