// The page settings to and from the engine report's printer.
#include "model/report/PageSettings.h"

#include "model/core/EngineExchange.h"

namespace QVDesign
{
namespace
{
// Copies the page settings to or from the engine's printer and converts their lengths between
// units. Both jobs loop over this one table, so a length added here is exchanged and converted
// alike.
constexpr struct
{
    const wchar_t* Name;
    // A pointer to member, so the shared constant table serves every PageSettings object.
    GeometryPair PageSettings::* Field;
    Axis Direction;
} kLengths[] = {
    {L"PaperWidth", &PageSettings::PaperWidth, Axis::X},     {L"PaperLength", &PageSettings::PaperLength, Axis::Y},
    {L"LeftMargin", &PageSettings::LeftMargin, Axis::X},     {L"TopMargin", &PageSettings::TopMargin, Axis::Y},
    {L"RightMargin", &PageSettings::RightMargin, Axis::X},   {L"BottomMargin", &PageSettings::BottomMargin, Axis::Y},
    {L"PrintOffsetX", &PageSettings::PrintOffsetX, Axis::X}, {L"PrintOffsetY", &PageSettings::PrintOffsetY, Axis::Y},
};
}

void PageSettings::Exchange(EngineExchange printer)
{
    printer.Value(L"PrinterName", PrinterName);
    printer.Value(L"PaperName", PaperName);
    printer.Value(L"PaperSize", PaperSize);
    printer.Value(L"PaperOrientation", PaperOrientation);
    for (const auto& length : kLengths)
        printer.Length(length.Name, this->*length.Field, length.Direction);
    printer.Value(L"PrintOffsetSaveToLocal", PrintOffsetSaveToLocal);
}

void PageSettings::ConvertLengths(const UnitChange& change)
{
    // Only Units changes; Pixels, which PrintableWidth reads, is left alone because the physical
    // length stays the same.
    for (const auto& length : kLengths)
        change.Convert((this->*length.Field).Units);
}
}
