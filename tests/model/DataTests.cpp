// Parameters in queries, and fields and parameters generated from real sources.
#include <new>
#include <utility>

#include "data/Servers.h"
#include "data/fetch/DataLimits.h"
#include "kit/Designer.h"
#include "kit/Modal.h"
#include "model/data/DSField.h"
#include "model/data/DSParameter.h"
#include "model/data/DSRecordset.h"
#include "model/data/QueryLiterals.h"
#include "platform/ScopeExit.h"
#include "resources/dialogs/DataSource.h"
#include "resources/dialogs/DetailGrid.h"
#include "resources/strings/Data.h"
#include "support/util/ResourceStrings.h"

using namespace QVTest;

namespace
{
// Runs the designer's data actions against real sources and checks the fields and parameters that
// come out. A test loads a small template, sets the source, states the dialogs it expects and then
// starts the action, which returns once those dialogs are done. Results are compared as the text
// of FieldList or as the saved template; the latter also shows that one Undo, or a failed or
// cancelled run, leaves things as they were. The expectations must come before the action, because
// it blocks while a dialog is open.
void ExpectGeneration(int option)
{
    ExpectDialog([option](OpenDialog dialog) {
        dialog.Click(option);
        dialog.Click(IDOK);
    });
}

class ReportData : public DesignerTest
{
protected:
    // Needs a template with a DetailGrid, since the pointer is followed unchecked.
    CDSRecordset& Recordset() const { return *Report().DetailRecordset(); }

    // One entry for each field, as name/column/type with a space behind it, the last one included:
    // "Number/id/1 ".
    std::wstring FieldList() const
    {
        std::wstring list;
        for (const CDSField* field : Recordset().Fields)
            list += FormatText(L"%s/%s/%d ", field->Name, field->DBFieldName, static_cast<int>(field->Type));
        return list;
    }

    void SetUpSource(const std::wstring& connection, const std::wstring& query)
    {
        // Capturing by reference works because the script runs inside DoAction below, while the
        // arguments are still alive.
        ExpectDialog([&](OpenDialog dialog) {
            // The source's own connection is typed in next, so the report's must not be in use.
            if (dialog.IsChecked(IDC_USE_REPORT_CONNECTION))
                dialog.Click(IDC_USE_REPORT_CONNECTION);
            dialog.Type(IDC_CONNECTION_TEXT, connection);
            dialog.Type(IDC_QUERY_TEXT, query);
            // Stated before the click that opens the box. Being stated inside a script, it goes
            // ahead of whatever else is waiting.
            ExpectMessageBox(L"测试通过");
            dialog.Click(IDC_TEST_QUERY);
            dialog.Click(IDOK);
        });
        DoAction(qvdaSetupDBQuery);
    }
};
}

TEST_F(ReportData, AParameterValueStaysOneLiteral)
{
    Load(R"({"Parameters": [{"Name": "City"}]})");
    // An empty text gives the parameter's name as a sample. An integer that cannot be read gives
    // the same 987456 as an empty one, so "1 OR 1=1" does not reach the query. Quotes are doubled,
    // and backslashes too where the dialect escapes with them: \' becomes '\\'''. The integer
    // takes its format, 7 with 000 giving 007, while 1234.5 keeps its plain form, since a
    // thousands comma would split the literal in two.
    const struct
    {
        QVDataType Type;
        const wchar_t* Value;
        const wchar_t* Format;
        QueryDialect Dialect;
        const wchar_t* Literal;
    } cases[] = {
        {QVDataType::String, L"", L"", {}, L"'City'"},
        {QVDataType::String, L"O'Hara\\", L"", {}, L"'O''Hara\\'"},
        {QVDataType::String, L"\\'", L"", {.BackslashEscapes = true}, L"'\\\\'''"},
        {QVDataType::Integer, L"", L"", {}, L"987456"},
        {QVDataType::Integer, L"1 OR 1=1", L"", {}, L"987456"},
        {QVDataType::Integer, L"7", L"000", {}, L"007"},
        {QVDataType::Float, L"1234.5", L"#,##0.00", {}, L"1234.5"},
        {QVDataType::Float, L"-2", L"0;0", {}, L"-2"},
        {QVDataType::Boolean, L"no", L"", {}, L"False"},
        {QVDataType::DateTime, L"2024-03-01", L"yyyy-MM-dd", {}, L"'2024-03-01'"},
        {QVDataType::DateTime, L"2024-03-01", L"yyyy-MM-dd", {.HashDates = true}, L"#2024-03-01#"},
    };
    // One parameter serves all the rows. Type, value and format are set anew for each, so nothing
    // carries over but the name.
    auto& parameter = Find<CDSParameter>(L"City");
    for (const auto& test : cases)
    {
        parameter.DataType = test.Type;
        parameter.Value = test.Value;
        parameter.Format = test.Format;
        EXPECT_EQ(FormatParameterValueForQuery(parameter, test.Dialect, false), test.Literal);
    }
}

// Were the literal left, the rest of the query would be a comment and its second column would be lost.
TEST_F(ReportData, AHostileValueDoesNotChangeAQueryOnTheRealServer)
{
    // JSON reads the two backslashes as one, so the value starts with a backslash and a quote. To
    // a server that escapes with backslashes, doubling the quote alone would still end the
    // literal.
    Load(R"({"DetailGrid": {}, "Parameters": [{"Name": "Who", "Value": "\\' OR 1=1 -- "}]})");
    SetUpSource(MysqlConnectionString(), L"SELECT :Who AS first, 1.5e0 AS second");
    // No choice of a way is expected here: the recordset has no fields yet, and a dialog that
    // asked would fail the test as unexpected.
    DoAction(qvdaAutoGenField);
    EXPECT_EQ(FieldList(), L"first/first/1 second/second/3 ");
}

TEST_F(ReportData, FieldsComeFromOleDb)
{
    Load(R"({"DetailGrid": {}})");
    SetUpSource(OleDbConnectionString(), L"SELECT 1 AS id, 'a' AS name");
    DoAction(qvdaAutoGenField);
    // Just the number is checked, not the names or types.
    EXPECT_EQ(Recordset().Fields.Count(), 2);
}

TEST_F(ReportData, FieldsAreGeneratedInThreeWaysEachAsOneStep)
{
    const TemplateFile data(R"({"Orders": [{"Id": 1, "Price": 2.5}]})");
    // Number is tied to a column that differs from Id in case alone, and Price to a column that
    // the data does not have. The three ways treat these two differently.
    Load(R"({"DetailGrid": {"Recordset": {"Fields": [
             {"Name": "Number", "DBFieldName": "id"}, {"Name": "Price", "DBFieldName": "Old"}]}}})");
    SetUpSource(L"XML", data.Path());
    // Taken after the source is set up, so that the single Undo below has to take back the
    // generation and nothing else.
    const std::string before = Saved();

    // Updating keeps Number, because id matches Id without regard to case, and puts a new Price in
    // place of the one whose column is gone. Regenerating drops both and builds from the columns,
    // so Id gets type 2, where the kept Number had 1. Supplementing keeps both and adds the column
    // Price under the name Field1, as the name Price is taken.
    const std::pair<int, const wchar_t*> cases[] = {
        {IDC_AUTO_GEN_UPDATE, L"Number/id/1 Price/Price/3 "},
        {IDC_AUTO_GEN_REGENERATE, L"Id/Id/2 Price/Price/3 "},
        {IDC_AUTO_GEN_SUPPLEMENT, L"Number/id/1 Price/Old/1 Field1/Price/3 "},
    };
    for (const auto& [button, fields] : cases)
    {
        ExpectGeneration(button);
        DoAction(qvdaAutoGenField);
        EXPECT_EQ(FieldList(), fields);
        Undo();
        // This also means that the next way starts from the same fields.
        EXPECT_EQ(Saved(), before);
    }
}

// Regenerating takes the old fields out inside a journal that puts them back should the generation fail; the undo
// groups of the single deletions must leave that to the journal, or a field comes back twice.
TEST_F(ReportData, AGenerationThatFailsWhileTakingAFieldOutKeepsEachFieldOnce)
{
    struct FailsOnce final : CObserverBase
    {
        void OnObjectListChanged() override
        {
            // Disarmed before the throw, so that the changes that put the fields back can notify
            // without failing again.
            if (std::exchange(Armed, false))
                throw std::bad_alloc();
        }
        bool Armed = true;
    };
    const TemplateFile data(R"({"Orders": [{"Id": 1, "Price": 2.5}]})");
    Load(R"({"DetailGrid": {"Recordset": {"Fields": [
             {"Name": "Number", "DBFieldName": "id"}, {"Name": "Price", "DBFieldName": "Old"}]}}})");
    SetUpSource(L"XML", data.Path());
    const std::string before = Saved();

    FailsOnce observer;
    Design().AddObserver(observer, kEventObjectListChanged);
    ExpectGeneration(IDC_AUTO_GEN_REGENERATE);
    EXPECT_ANY_THROW(DoAction(qvdaAutoGenField));
    // The observer is a local object, so it has to be taken off before it goes out of scope. The
    // check above does not end the test when it fails, so this line is reached.
    Design().RemoveObserver(observer);
    // Should the action fail before its dialog opens, the expectation would still wait and fail
    // the test for the wrong reason.
    ForgetModalExpectations();
    // Shows that the exception did come from the observer and not from something earlier.
    EXPECT_FALSE(observer.Armed);
    EXPECT_EQ(FieldList(), L"Number/id/1 Price/Old/1 ");
    EXPECT_EQ(Saved(), before);
}

TEST_F(ReportData, ParametersAreGeneratedFromTheReportsQuery)
{
    // Gone has no column in the query and is to be removed. The name city differs from the column
    // City in case, and must keep its value.
    Load(R"({"Parameters": [{"Name": "Gone"}, {"Name": "city", "Value": "上海"}]})");
    Report().ConnectionString = MysqlConnectionString();
    // One column each of text, decimal and date, so that the types of the new parameters can be
    // told apart.
    Report().QuerySQL = L"SELECT 'a' AS City, CAST(1.5 AS DECIMAL(19,4)) AS Price, CURDATE() AS Day";
    const std::string before = Saved();

    ExpectGeneration(IDC_AUTO_GEN_UPDATE);
    DoAction(qvdaAutoGenParameter);
    EXPECT_EQ(TryFind(L"Gone"), nullptr);
    EXPECT_EQ(Find<CDSParameter>(L"city").Value, L"上海");
    EXPECT_EQ(Find<CDSParameter>(L"Price").DataType, QVDataType::Float);
    EXPECT_EQ(Find<CDSParameter>(L"Day").DataType, QVDataType::DateTime);
    Undo();
    EXPECT_EQ(Saved(), before);
}

// The fields are built under the wait of the transfer: Cancel in its window, here while the fields that the source
// no longer has are taken out, leaves them as they were and says nothing. Without it every field comes.
TEST_F(ReportData, AGenerationCancelledWhileItBuildsChangesNothing)
{
    // Fields F0 to F29999, tied to Old0 to Old29999. None of these columns is in the data, so the
    // update has 30,000 fields to take out, time enough for Cancel to arrive.
    std::string fields;
    for (int i = 0; i < 30'000; ++i)
    {
        const std::string n = std::to_string(i);
        fields += (i > 0 ? R"(,{"Name": "F)" : R"({"Name": "F)") + n + R"(", "DBFieldName": "Old)" + n + R"("})";
    }
    Load(R"({"DetailGrid": {"Recordset": {"Fields": [)" + fields + "]}}}");
    // Read within a moment, so that the window shows once the building has begun.
    const TemplateFile narrow(R"({"Orders": [{"Id": 1}]})");
    Recordset().ConnectionString = L"XML";
    Recordset().QuerySQL = narrow.Path();
    const std::string before = Saved();
    {
        const TransferLimits previous = CurrentTransferLimits();
        // With no delay the window shows at once instead of after the usual wait.
        SetTransferLimits({.ProgressDelayMilliseconds = 0});
        const ScopeExit restore([&] { SetTransferLimits(previous); });
        // Collects the text of a message that nobody expected, so that the check below can show
        // that there was none.
        const CancelUnexpectedModals messages(true);
        ExpectGeneration(IDC_AUTO_GEN_UPDATE);
        // Second in the queue, because the transfer's window comes after the choice of the way.
        ExpectDialog([](OpenDialog dialog) {
            EXPECT_EQ(dialog.ItemText(IDC_TRANSFER_TEXT), LoadResString(IDS_PARSING_DATA));
            dialog.Click(IDCANCEL);
        });
        DoAction(qvdaAutoGenField);
        EXPECT_EQ(messages.Texts(), std::vector<std::wstring>());
    }
    // Not EXPECT_EQ, which would print both templates, with 30,000 fields each, on a failure.
    EXPECT_TRUE(Saved() == before) << "the fields are as they were";

    std::string columns;
    // One row with the columns C0 to C29999.
    for (int i = 0; i < 30'000; ++i)
        columns += (i > 0 ? ",\"C" : "\"C") + std::to_string(i) + "\": 1";
    const TemplateFile wide(R"({"Orders": [{)" + columns + "}]}");
    Recordset().QuerySQL = wide.Path();
    // However slow the machine, the window does not come here, since nobody is to press its Cancel.
    const TransferLimits previous = CurrentTransferLimits();
    TransferLimits patient = previous;
    // Ten minutes.
    patient.ProgressDelayMilliseconds = 600'000;
    SetTransferLimits(patient);
    const ScopeExit restore([&] { SetTransferLimits(previous); });
    ExpectGeneration(IDC_AUTO_GEN_REGENERATE);
    DoAction(qvdaAutoGenField);
    // An assertion that ends the test, because the next line reads the last field by its index.
    ASSERT_EQ(Recordset().Fields.Count(), 30'000);
    EXPECT_EQ(Recordset().Fields[29'999].DBFieldName, L"C29999");
}

// A host that closes while the designer waits for a source goes at once; the transfer ends with it, nothing more is
// said, and another designer generates its fields as before.
TEST(HostClosing, EndsTheTransferWithoutAMessage)
{
    const TemplateFile data(R"({"Orders": [{"Id": 1}, {"Id": 2}]})");
    {
        TestDesigner designer;
        designer.Load(R"({"DetailGrid": {"Recordset": {}}})");
        CDSRecordset& recordset = *designer.Report().DetailRecordset();
        recordset.ConnectionString = L"XML";
        recordset.QuerySQL = HttpUrl(L"/silent");
        // Kept as a plain handle, since the host's window is gone by the time it is checked.
        const HWND frame = designer.Host().Handle();
        SetActiveWindow(frame);
        const CancelUnexpectedModals messages(true);
        // Posted, so that it waits in the queue until the action pumps messages during its
        // transfer. Sent, it would close the frame before the transfer began.
        PostMessageW(frame, WM_CLOSE, 0, 0);
        designer.DoAction(qvdaAutoGenField);
        // From here on the recordset of this designer is not touched; the test looks at the handle
        // and the collected messages.
        EXPECT_FALSE(IsWindow(frame));
        EXPECT_EQ(messages.Texts(), std::vector<std::wstring>());
    }
    // A new designer in the same process, which would show whether the ended transfer left
    // something behind that blocks the next.
    TestDesigner designer;
    designer.Load(R"({"DetailGrid": {"Recordset": {}}})");
    CDSRecordset& recordset = *designer.Report().DetailRecordset();
    recordset.ConnectionString = L"XML";
    recordset.QuerySQL = data.Path();
    designer.DoAction(qvdaAutoGenField);
    // The two rows share the one column Id, so a single field is due.
    ASSERT_EQ(recordset.Fields.Count(), 1);
    EXPECT_EQ(recordset.Fields[0].Name, L"Id");
}
