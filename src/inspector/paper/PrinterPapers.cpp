// Asks the print spooler for its printers and their papers.
#include "inspector/paper/Papers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "platform/Handles.h"

#include <winspool.h>

namespace QVDesign
{
namespace
{
constexpr int kMicrometresPerTenthMillimetre = 100;

using PaperName = std::array<wchar_t, 64>;

void ReleasePrinter(HANDLE printer)
{
    ClosePrinter(printer);
}

// Runs a spooler call once for the size of its answer and once for the answer. Empty when it fails.
std::vector<BYTE> QuerySpooler(auto call)
{
    DWORD size = 0;
    call(nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (buffer.empty() || !call(buffer.data(), size, &size))
        buffer.clear();
    return buffer;
}

std::wstring GetDefaultPrinterName()
{
    std::array<wchar_t, 1024> entry{};
    GetProfileStringW(L"windows", L"device", L",,,", entry.data(), entry.size());
    const std::wstring_view device = entry.data();
    return std::wstring(device.substr(0, device.find(L',')));
}

template <typename Item>
std::vector<Item> GetCapability(const PRINTER_INFO_2W& printer, WORD capability)
{
    const auto ask = [&](void* items) {
        return DeviceCapabilitiesW(printer.pPrinterName, printer.pPortName, capability, static_cast<LPWSTR>(items),
                                   nullptr);
    };
    std::vector<Item> items(std::max(ask(nullptr), 0));
    if (!items.empty() && ask(items.data()) < 0)
        items.clear();
    return items;
}

std::vector<PaperEntry> GetOwnPapers(const PRINTER_INFO_2W& printer)
{
    const auto names = GetCapability<PaperName>(printer, DC_PAPERNAMES);
    const auto codes = GetCapability<WORD>(printer, DC_PAPERS);
    const auto sizes = GetCapability<POINT>(printer, DC_PAPERSIZE);
    std::vector<PaperEntry> papers;
    for (size_t index = 0; index < std::min({names.size(), codes.size(), sizes.size()}); ++index)
    {
        if (codes[index] <= DMPAPER_PENV_10_ROTATED)
            continue;
        // A name that fills its buffer has no closing NUL.
        const PaperName& name = names[index];
        papers.push_back({codes[index], std::wstring(name.begin(), std::ranges::find(name, L'\0')),
                          sizes[index].x * kMicrometresPerTenthMillimetre,
                          sizes[index].y * kMicrometresPerTenthMillimetre});
    }
    return papers;
}
}

std::vector<std::wstring> GetPrinterNames()
{
    constexpr DWORD kNamesOnly = 4;
    DWORD count = 0;
    const std::vector<BYTE> buffer = QuerySpooler([&](BYTE* data, DWORD size, DWORD* needed) {
        return EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, kNamesOnly, data, size, needed,
                             &count);
    });
    std::vector<std::wstring> names;
    for (const auto& printer :
         std::span(reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data()), buffer.empty() ? 0 : count))
        names.emplace_back(printer.pPrinterName);
    return names;
}

PrinterPapers GetPrinterPapers(std::wstring printerName)
{
    if (printerName.empty())
        printerName = GetDefaultPrinterName();
    HANDLE handle = nullptr;
    if (printerName.empty() || !OpenPrinterW(printerName.data(), &handle, nullptr))
        return {};
    const UniqueHandleOf<HANDLE, ReleasePrinter> opened(handle);

    constexpr DWORD kAllSettings = 2;
    const std::vector<BYTE> buffer = QuerySpooler(
        [&](BYTE* data, DWORD size, DWORD* needed) { return GetPrinterW(handle, kAllSettings, data, size, needed); });
    if (buffer.empty())
        return {};
    const auto& printer = *reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    PrinterPapers papers{GetOwnPapers(printer)};
    if (const void* const stored = printer.pDevMode)
    {
        // It may lie unaligned among the texts, and an old driver's is shorter than today's.
        DEVMODEW mode{};
        std::memcpy(&mode, stored, offsetof(DEVMODEW, dmScale));
        papers.Current = PaperEntry{.Code = kPrinterCurrentPaper,
                                    .Width = mode.dmPaperWidth * kMicrometresPerTenthMillimetre,
                                    .Height = mode.dmPaperLength * kMicrometresPerTenthMillimetre};
    }
    return papers;
}
}
