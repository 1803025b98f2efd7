// The papers that page setup offers: the standard sizes, and what a printer adds to them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Namespaces.h"

namespace QVDesign
{
// Two paper codes beside the system's DMPAPER codes.
inline constexpr int kPrinterCurrentPaper = 255;
inline constexpr int kCustomPaper = 256;

struct PaperEntry
{
    int Code = 0;
    std::wstring Name;
    // In micrometres.
    int Width = 0;
    int Height = 0;
};

struct PrinterPapers
{
    // Those that have no standard code.
    std::vector<PaperEntry> Own;
    // Without a name; none when the printer's settings cannot be read.
    std::optional<PaperEntry> Current;
};

std::vector<PaperEntry> GetStandardPapers();

// The local and the connected ones.
std::vector<std::wstring> GetPrinterNames();
// An empty name stands for the default printer. One that cannot be opened has no papers.
PrinterPapers GetPrinterPapers(std::wstring printerName);
}
