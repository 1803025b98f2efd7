// Opens OLE DB data sources through the service components.
#include "data/source/OleDbSource.h"

#include "data/OleDb.h"
#include "data/source/ConnectionKind.h"
#include "data/source/OleDbSession.h"
#include "data/source/SourceErrors.h"
#include "platform/com/TaskMemory.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
namespace
{
// The result code is dropped on purpose of the null test: on failure the pointer stays null, and
// each caller checks it before use. COM must already be initialised on the calling thread.
ComPtr<IDataInitialize> CreateServices()
{
    ComPtr<IDataInitialize> services;
    CoCreateInstance(CLSID_MSDAINITIALIZE, nullptr, CLSCTX_INPROC_SERVER, IID_IDataInitialize, &services);
    return services;
}

// A session, with the data source that has to outlive it.
struct Connection
{
    // Members are destroyed in reverse order, so the session declared below is released before its
    // source. Keep this order.
    ComPtr<IDBInitialize> Source;
    ComPtr<IUnknown> Session;
};

// Connects without a message and leaves it to the caller to report a failure. The session comes
// from the source's IDBCreateSession interface.
std::optional<Connection> TryConnect(const std::wstring& connectionString)
{
    Connection connection{OpenOleDbDataSource(connectionString)};
    ComPtr<IDBCreateSession> sessions;
    // The order matters: a null source ends the chain before it is dereferenced, and `sessions` is
    // used only once the query for it has succeeded.
    if (connection.Source && SUCCEEDED(connection.Source->QueryInterface(IID_IDBCreateSession, &sessions)) &&
        SUCCEEDED(sessions->CreateSession(nullptr, IID_IUnknown, AsUnknownSlot(connection.Session))))
        return connection;
    return std::nullopt;
}

std::optional<Connection> Connect(const std::wstring& connectionString)
{
    std::optional<Connection> connection = TryConnect(connectionString);
    if (!connection)
        ShowMaskedConnectError(connectionString);
    return connection;
}
}

ComPtr<IDBInitialize> OpenOleDbDataSource(const std::wstring& connectionString)
{
    const ComPtr<IDataInitialize> services = CreateServices();
    ComPtr<IDBInitialize> source;
    const bool opened = services &&
                        SUCCEEDED(services->GetDataSource(nullptr, CLSCTX_INPROC_SERVER, connectionString.c_str(),
                                                          IID_IDBInitialize, AsUnknownSlot(source))) &&
                        source && SUCCEEDED(InitializeWithoutPrompt(*source.Get()));
    // When initialisation fails, `source` already holds an object, so the flag decides and not the
    // pointer; a caller may take non-null to mean initialised.
    return opened ? source : nullptr;
}

// The two failures are told apart here: Connect has already shown its own message when it returns
// nothing, so only a failed query is reported below.
std::optional<DataSchemeColumns> ListOleDbColumns(const std::wstring& connectionString, const std::wstring& query)
{
    const std::optional<Connection> connection = Connect(connectionString);
    if (!connection)
        return std::nullopt;

    std::optional<DataSchemeColumns> columns = DescribeOleDbQuery(*connection->Session.Get(), query);
    if (!columns)
        ShowQueryError(query);
    return columns;
}

bool ProviderUsesHashDateLiteral(const std::wstring& connectionString)
{
    if (GetConnectionKind(connectionString) != ConnectionKind::OleDb)
        return false;
    // Silent: the source is asked for the literals only on its way to being opened, which will say why it fails.
    const std::optional<Connection> connection = TryConnect(connectionString);
    return connection && HasHashDateType(*connection->Session.Get());
}

std::optional<std::wstring> RunDataLinkDialog()
{
    const ComPtr<IDataInitialize> services = CreateServices();
    ComPtr<IDBPromptInitialize> prompt;
    CoCreateInstance(CLSID_DataLinks, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&prompt));
    // Both are needed before the dialog opens, as the services turn the chosen source into a
    // string afterwards.
    if (!services || !prompt)
        throw CQVException(IDS_NO_DATA_LINK_DIALOG);

    ComPtr<IDBInitialize> source;
    const HRESULT answer = prompt->PromptDataSource(nullptr, GetActiveWindow(), DBPROMPTOPTIONS_PROPERTYSHEET, 0,
                                                    nullptr, nullptr, IID_IDBInitialize, AsUnknownSlot(source));
    // DB_E_CANCELED is itself a failure code, so it has to be tested before FAILED, or a cancelled
    // dialog would end in an exception.
    if (answer == DB_E_CANCELED)
        return std::nullopt;
    if (FAILED(answer))
        throw CQVException(IDS_NO_DATA_LINK_DIALOG);

    constexpr boolean kWithPassword = TRUE;
    LPOLESTR text = nullptr;
    ThrowIfFailed(services->GetInitializationString(source.Get(), kWithPassword, &text));
    // The caller has to free this string with the COM task allocator. The owner does so on return,
    // after the result has been copied out of it.
    const TaskMemory<OLECHAR> ownedText(text);
    // A null string gives an empty result, which differs from the nothing that stands for a
    // cancelled dialog.
    return text ? text : L"";
}
}
