// Fetches the report data behind a file name or URL and hands it to the reader of its format.
#include "data/fetch/DataRetrieval.h"

#include "data/dialogs/TransferProgressDlg.h"
#include "data/extract/DataText.h"
#include "data/extract/JsonExtraction.h"
#include "data/extract/XmlExtraction.h"
#include "data/fetch/ByteTransfer.h"
#include "data/fetch/DataLocation.h"
#include "data/fetch/HttpRequest.h"
#include "platform/Boundary.h"
#include "platform/ScopeExit.h"
#include "platform/Text.h"
#include "resources/strings/Common.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
namespace
{
// A file that holds no text, not even a byte-order mark's worth, is an empty text.
std::wstring ReadDataFile(const std::wstring& fileName)
{
    DataBuffer bytes = ReadDataFileBytes(fileName);
    return DecodeDataBytes(bytes);
}

std::wstring RequestDataText(IqvTextDataAdaptorBase& adaptor, const DataLocation& location, std::wstring_view postData)
{
    adaptor.BeforeRequest(location.Address);
    CXMLHTTPRequestXMLHelper request;
    const std::string body = ToUtf8(postData);
    request.Send(location.Method, location.Address, {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    if (request.MethodWasRefused())
        request.Send(L"GET", location.Address);
    request.RequireOk();
    return DecodeHttpResponse(adaptor, request);
}

// Says why an address could not be loaded. The message closes with a full stop of its own, which the reason drops.
void ShowLoadFailure(const std::wstring& address, std::wstring_view reason)
{
    constexpr wchar_t kFullStop = L'。';
    if (reason.ends_with(kFullStop))
        reason.remove_suffix(1);
    ShowFormattedError(IDS_CANNOT_LOAD_URL, address, reason);
}

DataTextFormat DetectFormat(std::wstring_view text)
{
    text = TrimDataWhiteSpace(text);
    if (text.starts_with(L'<'))
        return DataTextFormat::Xml;
    // Whatever follows the object is the JSON reader's to refuse: garbage, a second document or a NUL.
    return text.starts_with(L'{') ? DataTextFormat::Json : DataTextFormat::PlainText;
}
}

bool FetchAndExtractData(IqvTextDataAdaptorBase& adaptor, const DataRequest& request, DataTextFormat format)
{
    if (request.Address.empty())
        return false;

    adaptor.ShowProgress(IDS_FETCHING_DATA);
    const ScopeExit endProgress([&] { adaptor.EndProgress(); });
    // One wait, with one progress window, for the transfer and the reading, and for what is built of them when the
    // caller waits already.
    std::optional<DataWait> ownWait;
    if (!DataWait::Current())
        ownWait.emplace();
    try
    {
        const std::optional<FetchedText> fetched = FetchDataText(adaptor, request);
        return fetched && DispatchDataText(adaptor, fetched->Text, format, fetched->Source);
    }
    catch (const TransferCancelled&)
    {
        return false;
    }
}

std::optional<FetchedText> FetchDataText(IqvTextDataAdaptorBase& adaptor, const DataRequest& request)
{
    const std::optional<DataLocation> location = ResolveDataLocation(request.Host, request.Address, L"POST");
    if (!location)
        return std::nullopt;

    try
    {
        std::wstring text =
            location->IsLocal ? ReadDataFile(location->Address) : RequestDataText(adaptor, *location, request.PostData);
        return FetchedText{std::move(text), location->Address};
    }
    catch (const TransferCancelled&)
    {
    }
    catch (const CQVException& failure)
    {
        ShowLoadFailure(location->Address, failure.Message());
    }
    catch (const std::exception&)
    {
        const UINT cause = IsOutOfMemory() ? IDS_OUT_OF_MEMORY : IDS_UNKNOWN_CAUSE;
        ShowLoadFailure(location->Address, LoadResString(cause));
    }
    return std::nullopt;
}

bool DispatchDataText(IqvTextDataAdaptorBase& adaptor, std::wstring_view text, DataTextFormat format,
                      std::wstring_view source)
{
    adaptor.ShowProgress(IDS_PARSING_DATA);
    if (DataWait* const wait = DataWait::Current())
        wait->SetStage(IDS_PARSING_DATA);
    switch (format == DataTextFormat::Detect ? DetectFormat(text) : format)
    {
    case DataTextFormat::Xml: return ExtractXmlData(adaptor, text, source);
    case DataTextFormat::PlainText: return adaptor.LoadText(text);
    default: return ExtractJsonData(adaptor, text, source);
    }
}
}
