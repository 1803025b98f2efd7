// Fetches the report data behind a file name or URL and hands it to the reader of its format.
#pragma once

#include <optional>
#include <string>

#include "data/extract/DataAdaptor.h"

namespace ZERudov
{
enum class DataTextFormat
{
    Detect = 0,
    Xml = 1,
    PlainText = 2,
    Json = 3,
};

struct DataRequest
{
    std::wstring_view Address;
    std::wstring_view PostData;
    IOleObject* Host = nullptr; // the control, when addresses may be relative to the page that hosts it
};

struct FetchedText
{
    std::wstring Text;
    std::wstring Source; // the resolved URL or file name
};

// These block until the server has answered, and report their failures in a message themselves. FetchAndExtractData
// waits for the transfer and the reading of the data in one wait, with one progress window; a cancelled one fails
// without a message.
bool FetchAndExtractData(IqvTextDataAdaptorBase& adaptor, const DataRequest& request,
                         DataTextFormat format = DataTextFormat::Detect);
std::optional<FetchedText> FetchDataText(IqvTextDataAdaptorBase& adaptor, const DataRequest& request);
bool DispatchDataText(IqvTextDataAdaptorBase& adaptor, std::wstring_view text, DataTextFormat format,
                      std::wstring_view source);
}
