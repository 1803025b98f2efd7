// Field discovery through OLE DB: on SQLite behind the provider for ODBC, and on a fake session for what that
// provider lacks here, namely multiple results and schema rowsets.
#include <gtest/gtest.h>

#include <cstring>

#include "data/Discovery.h"
#include "data/OleDb.h"
#include "data/Servers.h"
#include "data/source/OleDbSession.h"
#include "data/source/OleDbSource.h"
#include "platform/com/TaskMemory.h"
#include "resources/strings/Data.h"
#include "support/util/ResourceStrings.h"

namespace QVTest
{
namespace
{
TEST(OleDb, ListsColumnsWithTheirTypes)
{
    EXPECT_EQ(Discover(OleDbConnectionString(), L"SELECT * FROM orders"),
              "id:integer customer:string amount:float placed:date note:string photo:binary");
}

TEST(OleDb, EachFailureShowsOneMessage)
{
    const std::wstring query = L"SELECT * FROM missing";
    ExpectFailure(OleDbConnectionString(), query, FormatResString(IDS_CANNOT_OPEN_QUERY, query));
    for (const std::wstring source : {L"Provider=MSDASQL;Data Source=missing", L"Provider=Missing"})
    {
        ExpectFailure(source + L";Password=secret", query,
                      FormatResString(IDS_CANNOT_CONNECT, source + L";Password=******"));
    }
}

TEST(OleDb, AFailedConnectionIsReportedOnceAlsoWithADateParameter)
{
    // The parameter's literal depends on the provider, which is asked first.
    const std::wstring connection = L"Provider=MSDASQL;Data Source=missing;Password=secret";
    // Filling :Since already asks the provider, before the query itself could be opened. The same
    // missing source could thus be reported twice, but only one message box is expected.
    const auto lookup = [&](const QueryParameterReference&) -> std::optional<std::wstring> {
        return ProviderUsesHashDateLiteral(connection) ? L"#2024-03-01#" : L"'2024-03-01'";
    };
    ExpectMessageBox(FormatResString(IDS_CANNOT_CONNECT, L"Provider=MSDASQL;Data Source=missing;Password=******"));
    EXPECT_FALSE(
        CqvDataSchemeBase::Create(connection, L"SELECT * FROM orders WHERE placed > :Since", lookup)->TestOpen());
}

// Writes down what a provider's data source is told.
struct FakeDataSource final : IDBInitialize, IDBProperties
{
    // One word per event in order of arrival, so a single comparison checks both what was set and
    // that it came before Initialize.
    std::string Log;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        if (id == IID_IDBProperties)
            *object = static_cast<IDBProperties*>(this);
        else if (id == IID_IDBInitialize || id == IID_IUnknown)
            *object = static_cast<IDBInitialize*>(this);
        else
            return E_NOINTERFACE;
        return S_OK;
    }
    // The object lives on the test's stack, so the counts are constant and no Release destroys it.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP Initialize() override
    {
        Log += "initialize";
        return S_OK;
    }
    STDMETHODIMP SetProperties(ULONG count, DBPROPSET sets[]) override
    {
        for (const DBPROPSET& set : std::span(sets, count))
        {
            for (const DBPROP& property : std::span(set.rgProperties, set.cProperties))
            {
                const bool isPrompt =
                    set.guidPropertySet == DBPROPSET_DBINIT && property.dwPropertyID == DBPROP_INIT_PROMPT;
                // iVal is read only when the variant holds a VT_I2. Anything else is logged as
                // other, which makes the comparison in the test fail.
                Log += isPrompt && property.vValue.vt == VT_I2 ? "prompt=" + std::to_string(property.vValue.iVal) + ' '
                                                               : "other ";
            }
        }
        return S_OK;
    }
    STDMETHODIMP Uninitialize() override { return E_NOTIMPL; }
    STDMETHODIMP GetProperties(ULONG, const DBPROPIDSET[], ULONG*, DBPROPSET**) override { return E_NOTIMPL; }
    STDMETHODIMP GetPropertyInfo(ULONG, const DBPROPIDSET[], ULONG*, DBPROPINFOSET**, OLECHAR**) override
    {
        return E_NOTIMPL;
    }
};

TEST(OleDb, ADataSourceIsToldNeverToPromptBeforeItIsInitialised)
{
    FakeDataSource source;
    EXPECT_EQ(InitializeWithoutPrompt(source), S_OK);
    EXPECT_EQ(source.Log, "prompt=" + std::to_string(DBPROMPT_NOPROMPT) + " initialize");
}

TEST(OleDb, ASourceOpensWithoutPromptWhateverItsConnectionStringAsks)
{
    // Prompt=2 asks the provider to complete what the string lacks, in a dialog of its own.
    const ComPtr<IDBInitialize> source = OpenOleDbDataSource(OleDbConnectionString() + L";Prompt=2");
    ASSERT_TRUE(source);
    ComPtr<IDBProperties> properties;
    ASSERT_HRESULT_SUCCEEDED(source->QueryInterface(IID_IDBProperties, &properties));

    DBPROPID prompt = DBPROP_INIT_PROMPT;
    DBPROPIDSET wanted{&prompt, 1, DBPROPSET_DBINIT};
    ULONG count = 0;
    DBPROPSET* sets = nullptr;
    ASSERT_HRESULT_SUCCEEDED(properties->GetProperties(1, &wanted, &count, &sets));
    // The caller owns the array of sets and, separately, the array of properties within a set. The
    // second is reached through the first, so the count is checked before sets is followed.
    const TaskMemory<DBPROPSET> ownedSets(sets);
    ASSERT_EQ(count, 1u);
    const TaskMemory<DBPROP> ownedProperties(sets->rgProperties);
    ASSERT_EQ(sets->cProperties, 1u);
    EXPECT_EQ(sets->rgProperties->vValue.vt, VT_I2);
    EXPECT_EQ(sets->rgProperties->vValue.iVal, DBPROMPT_NOPROMPT);
}

TEST(OleDb, OtherSourcesHaveNoHashDatesAndSayNothing)
{
    for (const std::wstring& connection : {std::wstring(L"XML"), MysqlConnectionString(), OleDbConnectionString()})
        EXPECT_FALSE(ProviderUsesHashDateLiteral(connection));
}

// One object is the session, its command, the command's results and every rowset.
struct FakeSession final : IDBCreateCommand,
                           IDBSchemaRowset,
                           ICommandText,
                           IMultipleResults,
                           IColumnsInfo,
                           IAccessor,
                           IRowset
{
    // One entry for each result of the command, in order: true for a rowset, false for a mere row
    // count.
    std::vector<bool> ResultIsRowset;
    std::vector<DBCOLUMNINFO> Columns;
    std::vector<std::pair<DBTYPE, std::wstring>> ProviderTypes;
    // Copied by CreateAccessor and followed by GetData. No accessor handle is written, so the
    // latest bindings apply.
    std::vector<DBBINDING> Bindings;
    size_t NextResult = 0;
    size_t NextRow = 0;
    // Starts at 0 and must be back at 0 at the end of a test, which shows that the interfaces
    // handed out were released. Reaching 0 deletes nothing, as the tests own the object.
    ULONG References = 0;

    IUnknown& Unknown() { return static_cast<IRowset&>(*this); }
    HRESULT Give(REFIID id, IUnknown** object) { return QueryInterface(id, reinterpret_cast<void**>(object)); }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        // Each interface has its own address within the object, hence a cast for each. The keys
        // are addresses of identifiers, so the search compares what they point at and not the
        // pointers.
        const std::map<const IID*, void*> interfaces = {{&IID_IDBCreateCommand, static_cast<IDBCreateCommand*>(this)},
                                                        {&IID_IDBSchemaRowset, static_cast<IDBSchemaRowset*>(this)},
                                                        {&IID_ICommandText, static_cast<ICommandText*>(this)},
                                                        {&IID_IMultipleResults, static_cast<IMultipleResults*>(this)},
                                                        {&IID_IColumnsInfo, static_cast<IColumnsInfo*>(this)},
                                                        {&IID_IAccessor, static_cast<IAccessor*>(this)},
                                                        {&IID_IRowset, static_cast<IRowset*>(this)}};
        const auto found = std::ranges::find_if(interfaces, [&](const auto& entry) { return *entry.first == id; });
        if (found == interfaces.end())
            return E_NOINTERFACE;
        *object = found->second;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++References; }
    STDMETHODIMP_(ULONG) Release() override { return --References; }

    STDMETHODIMP CreateCommand(IUnknown*, REFIID id, IUnknown** command) override { return Give(id, command); }
    STDMETHODIMP SetCommandText(REFGUID, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Execute(IUnknown*, REFIID id, DBPARAMS*, DBROWCOUNT*, IUnknown** result) override
    {
        // A caller that asks for a rowset directly gets one only if the first result is a rowset.
        // Otherwise the call succeeds and leaves result untouched, so the caller's pointer must
        // start out null.
        return id == IID_IMultipleResults || ResultIsRowset.front() ? Give(id, result) : S_OK;
    }
    STDMETHODIMP GetResult(IUnknown*, DBRESULTFLAG, REFIID id, DBROWCOUNT*, IUnknown** rowset) override
    {
        // DB_S_NORESULT is a success code, so a caller has to compare for it; a test for failure
        // alone would loop on.
        if (NextResult == ResultIsRowset.size())
            return DB_S_NORESULT;
        // The position moves on for row counts too. With false, false, true the first two calls
        // succeed without a rowset and the third gives one.
        return ResultIsRowset[NextResult++] ? Give(id, rowset) : S_OK;
    }
    // The caller frees the array with CoTaskMemFree, so it is allocated to match. The names still
    // point at the test's literals, and the string buffer is not set.
    STDMETHODIMP GetColumnInfo(DBORDINAL* count, DBCOLUMNINFO** columns, OLECHAR**) override
    {
        *count = Columns.size();
        *columns = static_cast<DBCOLUMNINFO*>(CoTaskMemAlloc(Columns.size() * sizeof(DBCOLUMNINFO)));
        std::ranges::copy(Columns, *columns);
        return S_OK;
    }

    STDMETHODIMP GetRowset(IUnknown*, REFGUID schema, ULONG, const VARIANT[], REFIID id, ULONG, DBPROPSET[],
                           IUnknown** rowset) override
    {
        return schema == DBSCHEMA_PROVIDER_TYPES ? Give(id, rowset) : E_INVALIDARG;
    }
    STDMETHODIMP CreateAccessor(DBACCESSORFLAGS, DBCOUNTITEM count, const DBBINDING bindings[], DBLENGTH, HACCESSOR*,
                                DBBINDSTATUS[]) override
    {
        Bindings.assign(bindings, bindings + count);
        return S_OK;
    }
    // Gives one row at a time, whatever the count asked for, and uses the row's index as its
    // handle. The handle goes into an array that the caller supplies. The call past the end also
    // advances NextRow.
    STDMETHODIMP GetNextRows(HCHAPTER, DBROWOFFSET, DBROWCOUNT, DBCOUNTITEM* obtained, HROW** rows) override
    {
        *obtained = NextRow < ProviderTypes.size();
        **rows = NextRow++;
        return *obtained ? S_OK : DB_S_ENDOFROWSET;
    }
    STDMETHODIMP GetData(HROW row, HACCESSOR, void* data) override
    {
        const auto& [type, prefix] = ProviderTypes.at(row);
        // Ordinals 2 and 4 of the provider types are DATA_TYPE and LITERAL_PREFIX. The text
        // includes its terminator, so # takes 4 bytes. A binding to any other column makes at()
        // throw.
        const std::map<DBORDINAL, std::span<const std::byte>> values = {
            {2, std::as_bytes(std::span(&type, 1))}, {4, std::as_bytes(std::span(prefix.c_str(), prefix.size() + 1))}};
        for (const DBBINDING& binding : Bindings)
        {
            const auto value = values.at(binding.iOrdinal);
            // A value longer than the buffer is cut and marked. The prefix ## needs 6 bytes with
            // its terminator; a buffer of 4 would receive both signs, no terminator and
            // DBSTATUS_S_TRUNCATED.
            const DBSTATUS status = value.size() > binding.cbMaxLen ? DBSTATUS_S_TRUNCATED : DBSTATUS_S_OK;
            std::memcpy(static_cast<char*>(data) + binding.obValue, value.data(),
                        std::min(value.size(), binding.cbMaxLen));
            std::memcpy(static_cast<char*>(data) + binding.obStatus, &status, sizeof(status));
        }
        return S_OK;
    }
    STDMETHODIMP ReleaseRows(DBCOUNTITEM, const HROW[], DBROWOPTIONS[], DBREFCOUNT[], DBROWSTATUS[]) override
    {
        return S_OK;
    }
    STDMETHODIMP ReleaseAccessor(HACCESSOR, DBREFCOUNT*) override { return S_OK; }

    STDMETHODIMP GetSchemas(ULONG*, GUID**, ULONG**) override { return E_NOTIMPL; }
    STDMETHODIMP Cancel() override { return E_NOTIMPL; }
    STDMETHODIMP GetDBSession(REFIID, IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP GetCommandText(GUID*, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP MapColumnIDs(DBORDINAL, const DBID[], DBORDINAL[]) override { return E_NOTIMPL; }
    STDMETHODIMP AddRefAccessor(HACCESSOR, DBREFCOUNT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetBindings(HACCESSOR, DBACCESSORFLAGS*, DBCOUNTITEM*, DBBINDING**) override { return E_NOTIMPL; }
    STDMETHODIMP AddRefRows(DBCOUNTITEM, const HROW[], DBREFCOUNT[], DBROWSTATUS[]) override { return E_NOTIMPL; }
    STDMETHODIMP RestartPosition(HCHAPTER) override { return E_NOTIMPL; }

    void AddColumn(const wchar_t* name, DBTYPE type, BYTE precision = 0, BYTE scale = 0)
    {
        // The ordinal is the number of columns added before, so the first column gets 0, which OLE
        // DB keeps for the bookmark.
        Columns.push_back({.pwszName = const_cast<wchar_t*>(name),
                           .iOrdinal = Columns.size(),
                           .wType = type,
                           .bPrecision = precision,
                           .bScale = scale});
    }
};

TEST(OleDb, DescribesTheFirstRowsetAfterRowCounts)
{
    FakeSession session;
    session.ResultIsRowset = {false, false, true};
    session.AddColumn(L"bookmark", DBTYPE_UI4);
    // Nine digits fit a 32-bit integer, as 999,999,999 is below 2,147,483,647. Ten digits may not,
    // so n10 becomes float, and so do a scale of 2 and DBTYPE_I8.
    session.AddColumn(L"n9", DBTYPE_NUMERIC, 9);
    session.AddColumn(L"any", DBTYPE_VARIANT);
    session.AddColumn(L"", DBTYPE_GUID);
    session.AddColumn(nullptr, DBTYPE_I4);
    session.AddColumn(L"n10", DBTYPE_NUMERIC, 10);
    session.AddColumn(L"n92", DBTYPE_DECIMAL, 9, 2);
    session.AddColumn(L"big", DBTYPE_I8);
    session.AddColumn(L"money", DBTYPE_CY);
    session.AddColumn(L"blob", DBTYPE_BYTES | DBTYPE_BYREF);
    // The bookmark, the variant and the column whose name is null are left out. The column at
    // ordinal 3 is called Exp03, so the skipped variant at 2 still counts.
    EXPECT_EQ(Describe(DescribeOleDbQuery(session.Unknown(), L"EXEC p")),
              "n9:integer Exp03:string n10:float n92:float big:float money:currency blob:binary");

    session.NextResult = 0;
    // Without the last entry there are only row counts, and running out of results is a failure.
    session.ResultIsRowset.pop_back();
    EXPECT_EQ(Describe(DescribeOleDbQuery(session.Unknown(), L"EXEC p")), "failed");
    EXPECT_EQ(session.References, 0u);
}

TEST(OleDb, FindsHashDatesInTheProvidersTypes)
{
    FakeSession session;
    // None of these rows counts: the first has the sign but is text, the second is a date with a
    // quote, the third has two signs.
    session.ProviderTypes = {{DBTYPE_WSTR, L"#"}, {DBTYPE_DBTIMESTAMP, L"'"}, {DBTYPE_DBDATE, L"##"}};
    EXPECT_FALSE(HasHashDateType(session.Unknown()));

    // Reading three rows to the end leaves NextRow at 4, so without this reset the row added at
    // index 3 would not be seen.
    session.NextRow = 0;
    session.ProviderTypes.emplace_back(DBTYPE_DATE, L"#");
    EXPECT_TRUE(HasHashDateType(session.Unknown()));
    EXPECT_EQ(session.References, 0u);
}
}
}
