// Loads and saves the raw bytes behind a file name or URL, for pictures and rich text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/fetch/DataBuffer.h"

struct IOleObject;

namespace ZERudov
{

// The bytes behind an address; empty when there are none or they cannot be had. Never shows a message; memory that
// runs out is thrown.
// With a host (the control's OLE object), the address may be relative to the page that hosts the control.
std::vector<std::uint8_t> LoadUrlOrFileBytes(IOleObject* host, std::wstring_view address);

// Writes the bytes to a file or posts them to a URL. A file is replaced whole or keeps what it held. Throws
// CQVException, with the reason, when the target cannot take the bytes.
void SaveBytesToUrlOrFile(IOleObject* host, std::wstring_view address, std::span<const std::uint8_t> bytes);

// The whole file, read while other programs may have it open, also for writing. Throws CQVException when it is
// missing, is no file on a disk (a device, a pipe), is beyond LargestDataSize or cannot be read to its end.
DataBuffer ReadDataFileBytes(const std::wstring& fileName);

// The same as a vector; empty where that throws.
std::vector<std::uint8_t> ReadFileBytes(const std::wstring& fileName);

// The body of a successful response; empty after any other failure than memory that ran out.
std::vector<std::uint8_t> HttpFetchBytes(const std::wstring& url, const std::wstring& method);

}
