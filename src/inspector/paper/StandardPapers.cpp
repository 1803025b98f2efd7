// The table of the standard papers.
#include "inspector/paper/Papers.h"

namespace QVDesign
{
namespace
{
// The code, the name, and the width and height in micrometres.
// clang-format off
constexpr struct
{
    int Code;
    const wchar_t* Name;
    int Width;
    int Height;
} kStandardPapers[] = {
    {  1, L"Letter",                     215900,  279400},
    {  3, L"Tabloid",                    279400,  431800},
    {  4, L"Ledger",                     431800,  279400},
    {  5, L"Legal",                      215900,  355600},
    {  6, L"Statement",                  139700,  215900},
    {  7, L"Executive",                  184100,  266700},
    {  8, L"A3",                         297000,  420000},
    {  9, L"A4",                         210000,  297000},
    { 11, L"A5",                         148000,  210000},
    { 12, L"B4 (JIS)",                   257000,  364000},
    { 13, L"B5 (JIS)",                   182000,  257000},
    { 14, L"Folio",                      215900,  330200},
    { 15, L"Quarto",                     215000,  275000},
    { 16, L"10x14",                      254000,  355600},
    { 17, L"11x17",                      279400,  431800},
    { 18, L"Note",                       215900,  279400},
    { 19, L"Envelope #9",                 98400,  225400},
    { 20, L"Envelope #10",               104700,  241300},
    { 21, L"Envelope #11",               114300,  263500},
    { 22, L"Envelope #12",               120600,  279400},
    { 23, L"Envelope #14",               127000,  292100},
    { 24, L"C size sheet",               431800,  558800},
    { 25, L"D size sheet",               558800,  863600},
    { 26, L"E size sheet",               863600, 1117600},
    { 27, L"Envelope DL",                110000,  220000},
    { 28, L"Envelope C5",                162000,  229000},
    { 29, L"Envelope C3",                324000,  458000},
    { 30, L"Envelope C4",                229000,  324000},
    { 31, L"Envelope C6",                114000,  162000},
    { 32, L"Envelope C65",               114000,  229000},
    { 33, L"Envelope B4",                250000,  353000},
    { 34, L"Envelope B5",                176000,  250000},
    { 35, L"Envelope B6",                176000,  125000},
    { 36, L"Envelope",                   110000,  230000},
    { 37, L"Envelope Monarch",            98400,  190500},
    { 38, L"6 3/4 Envelope",              92000,  165100},
    { 39, L"US Std Fanfold",             377800,  279400},
    { 40, L"German Std Fanfold",         215900,  304800},
    { 41, L"German Legal Fanfold",       215900,  330200},
    { 42, L"B4 (ISO)",                   250000,  353000},
    { 43, L"Japanese Postcard",          100000,  148000},
    { 44, L"9x11",                       228600,  279400},
    { 45, L"10x11",                      254000,  279400},
    { 46, L"15x11",                      381000,  279400},
    { 47, L"Envelope Invite",            220000,  220000},
    { 50, L"Letter Extra",               241300,  304800},
    { 51, L"Legal Extra",                241300,  381000},
    { 53, L"A4 Extra",                   235400,  322300},
    { 57, L"Super A",                    227000,  356000},
    { 58, L"Super B",                    305000,  487000},
    { 59, L"Letter Plus",                215900,  322300},
    { 60, L"A4 Plus",                    210000,  330000},
    { 61, L"A5 Transverse",              148000,  210000},
    { 63, L"A3 Extra",                   322000,  445000},
    { 64, L"A5 Extra",                   174000,  235000},
    { 65, L"B5 (ISO) Extra",             201000,  276000},
    { 66, L"A2",                         420000,  594000},
    { 69, L"Japanese Double Postcard",   200000,  148000},
    { 70, L"A6",                         105000,  148000},
    { 71, L"Japanese Envelope Kaku #2",  240000,  332000},
    { 72, L"Japanese Envelope Kaku #3",  216000,  277000},
    { 73, L"Japanese Envelope Chou #3",  120000,  235000},
    { 74, L"Japanese Envelope Chou #4",   90000,  205000},
    { 88, L"B6 (JIS)",                   128000,  182000},
    { 89, L"B6 (JIS) Rotated",           182000,  128000},
    { 90, L"12x11",                      304900,  279500},
    { 91, L"Japan Envelope You #4",      105000,  235000},
    { 93, L"PRC 16K",                    146000,  215000},
    { 94, L"PRC 32K",                     97000,  151000},
    { 96, L"PRC Envelope #1",            102000,  165000},
    { 97, L"PRC Envelope #2",            102000,  176000},
    { 98, L"PRC Envelope #3",            125000,  176000},
    { 99, L"PRC Envelope #4",            110000,  208000},
    {100, L"PRC Envelope #5",            110000,  220000},
    {101, L"PRC Envelope #6",            120000,  230000},
    {102, L"PRC Envelope #7",            160000,  230000},
    {103, L"PRC Envelope #8",            120000,  309000},
    {104, L"PRC Envelope #9",            229000,  324000},
    {105, L"PRC Envelope #10",           324000,  458000},
};
// clang-format on
}

std::vector<PaperEntry> GetStandardPapers()
{
    std::vector<PaperEntry> papers;
    for (const auto& [code, name, width, height] : kStandardPapers)
        papers.push_back({code, name, width, height});
    return papers;
}
}
