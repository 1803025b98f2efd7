// One request over WinHTTP: each step has a time limit, redirects are followed a bounded number of times, and the
// body is counted as it arrives, so that no source can hold the designer or its memory.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/extract/ReadingProgress.h"
#include "data/fetch/DataBuffer.h"
#include "resources/strings/Data.h"
#include "support/util/QVException.h"

namespace ZERudov
{
struct HttpResponse
{
    DWORD Status = 0;
    std::wstring Headers; // as the server sent them, one a line
    DataBuffer Body;
};

// The value of a header in the headers of a response, whatever the case of its name; empty when it is missing.
std::wstring FindHeader(std::wstring_view headers, std::wstring_view name);

// Throws CQVException with the text of `stringId`, which names the limit in seconds.
[[noreturn]] void ThrowTimedOut(UINT stringId, DWORD milliseconds);

// Run may be called on any thread, and Abort on another while it runs.
class HttpTransfer
{
public:
    HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // Throws CQVException for an address that cannot be reached or a limit that is passed, TransferCancelled after
    // Abort.
    HttpResponse Run(std::wstring_view method, std::wstring_view url, std::span<const std::uint8_t> body);

    // Makes Run end soon; what it has read is dropped.
    void Abort();

private:
    HttpResponse Exchange(const std::wstring& method, const std::wstring& url, std::span<const std::uint8_t> body);
    void SendAndReceive(void* request, std::span<const std::uint8_t> body);
    void ReadBody(void* request, HttpResponse& response);
    // Takes a new handle into the care of Abort; throws for one that could not be made.
    void* Keep(void* handle);
    void CloseAll();
    void RequireNotAborted() const;
    // For a WinHTTP call that has failed: TransferCancelled after an abort, the time limit (`timeoutId`, with its
    // value) for a call that waited too long, else a failed transfer.
    [[noreturn]] void ThrowFailure(UINT timeoutId, DWORD milliseconds) const;

    std::mutex m_mutex;
    std::vector<void*> m_open; // what Abort closes
    std::atomic<bool> m_aborted = false;
};
}
