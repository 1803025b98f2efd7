// Sizes a PDF417 symbol, adds its error correction and lays out its rows.
#include "support/barcode/Pdf417Encoder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/barcode/Pdf417Compaction.h"
#include "support/barcode/Pdf417SymbolCharacters.h"

namespace ZERudov
{
namespace
{
// The data are compacted, a grid of columns and rows is chosen to hold them with the least error
// correction wanted, and cells left over raise the error level or become padding. The length
// descriptor goes in front and the padding behind before the error codewords are computed, because
// these cover both. Only then is each row turned into widths and painted into the matrix.
constexpr std::size_t kMaxTextBytes = 5420;
constexpr int kMaxCells = 928;
constexpr int kMaxDataCodewords = 926;
constexpr int kMinRows = 3;
constexpr int kMaxRows = 90;
constexpr int kMaxColumns = 30;
constexpr int kMaxErrorLevel = 8;
constexpr int kPadCodeword = 900;
constexpr int kFieldSize = 929;
constexpr int kFieldGenerator = 3;
constexpr int kClusterCount = 3;

constexpr int kModulesPerCodeword = 17;
// Start pattern, left and right indicator take 17 modules each and the stop pattern 18; truncated,
// 17 + 17 + 1 remain.
constexpr int kFrameModules = 69;
constexpr int kTruncatedFrameModules = 35;
constexpr int kQuietZoneModules = 4;
constexpr double kRowHeightInModules = 3.0;
constexpr std::string_view kStartPattern = "81111113";
constexpr std::string_view kStopPattern = "711311121";
constexpr std::string_view kTruncatedStopPattern = "1";

struct Grid
{
    int Columns;
    int Rows;

    int Cells() const { return Columns * Rows; }
};

int DivideRoundingUp(int dividend, int divisor)
{
    return (dividend - 1) / divisor + 1;
}

int ErrorCodewordCount(int level)
{
    return 2 << level;
}

int HighestLevelWithin(int spareCells)
{
    int level = kMaxErrorLevel;
    // Level 0 comes back even when its two codewords do not fit, so callers must leave at least
    // two spare cells. The limit kMaxDataCodewords sees to that.
    while (level > 0 && ErrorCodewordCount(level) > spareCells)
        --level;
    return level;
}

int RecommendedLevel(int dataCodewords)
{
    if (dataCodewords <= 40)
        return 2;
    if (dataCodewords <= 160)
        return 3;
    return dataCodewords <= 320 ? 4 : 5;
}

// Replaces a grid that is too large by the nearer of the two that have exactly the most cells allowed.
Grid WithinCellLimit(Grid grid)
{
    constexpr Grid kTallest{16, 58};
    constexpr Grid kWidest{29, 32};
    if (grid.Cells() <= kMaxCells)
        return grid;
    return grid.Columns < (kTallest.Columns + kWidest.Columns) / 2 ? kTallest : kWidest;
}

Grid GridWithColumns(int columns, int codewords)
{
    // 200 codewords in 2 columns would need 100 rows, so the grid becomes 3 columns by 90 rows.
    const int rows = std::max(DivideRoundingUp(codewords, columns), kMinRows);
    return rows <= kMaxRows ? Grid{columns, rows} : Grid{DivideRoundingUp(codewords, kMaxRows), kMaxRows};
}

Grid GridWithRows(int rows, int codewords)
{
    const int columns = DivideRoundingUp(codewords, rows);
    return columns <= kMaxColumns ? Grid{columns, rows} : Grid{kMaxColumns, DivideRoundingUp(codewords, kMaxColumns)};
}

int ColumnsForAspectRatio(double aspectRatio, int codewords)
{
    // Solves ratio * (17c + 69 + 4) = 3n / c + 4 for the columns c, where n is the number of
    // codewords and the ratio is height to width. For 0.5 and 40 codewords the positive root is
    // about 2.3, so 2 columns. The clamp keeps the divisor above zero.
    const double ratio = std::clamp(aspectRatio, 0.001, 1000.0);
    const double linear = ratio * (kFrameModules + kQuietZoneModules) - kQuietZoneModules;
    const double quadratic = ratio * kModulesPerCodeword;
    const double root = std::sqrt(linear * linear + 4 * quadratic * codewords * kRowHeightInModules);
    return std::clamp(static_cast<int>((root - linear) / (2 * quadratic) + 0.5), 1, kMaxColumns);
}

Grid ChooseGrid(const Pdf417Params& params, int codewords)
{
    const int columns = std::clamp(params.CodeColumns.value_or(1), 1, kMaxColumns);
    const int rows = std::clamp(params.CodeRows.value_or(kMinRows), kMinRows, kMaxRows);
    if (params.CodeColumns && params.CodeRows)
    {
        const Grid wanted = WithinCellLimit({columns, rows});
        // A wanted size that is too small keeps its columns and gains rows: 10 columns by 3 rows
        // becomes 10 by 5 for 45 codewords.
        return wanted.Cells() >= codewords ? wanted : GridWithColumns(wanted.Columns, codewords);
    }
    if (params.CodeRows)
        return GridWithRows(rows, codewords);
    return GridWithColumns(params.CodeColumns ? columns : ColumnsForAspectRatio(params.AspectRatio, codewords),
                           codewords);
}

// The coefficients of (x - 3)(x - 3^2)...(x - 3^degree), highest power first.
std::vector<int> GeneratorPolynomial(int degree)
{
    std::vector<int> polynomial{1};
    for (int root = kFieldGenerator; std::ssize(polynomial) <= degree; root = root * kFieldGenerator % kFieldSize)
    {
        // Each pass multiplies by (x - root). Going from the end down reads polynomial[i - 1]
        // before it changes; degree 2 gives 1, 917, 27.
        polynomial.push_back(0);
        for (std::size_t i = polynomial.size() - 1; i > 0; --i)
            polynomial[i] = (polynomial[i] + polynomial[i - 1] * (kFieldSize - root)) % kFieldSize;
    }
    return polynomial;
}

void AppendErrorCorrection(std::vector<int>& codewords, int count)
{
    const std::vector<int> generator = GeneratorPolynomial(count);
    // Long division that keeps only the remainder. The extra last entry stays 0 and is what shifts
    // in at the end.
    std::vector<int> remainder(count + 1);
    for (const int codeword : codewords)
    {
        const int factor = (codeword + remainder[0]) % kFieldSize;
        for (int i = 0; i < count; ++i)
            remainder[i] = (remainder[i + 1] + (kFieldSize - factor) * generator[i + 1]) % kFieldSize;
    }
    // Negated modulo 929, so that the whole sequence is divisible by the generator.
    for (int i = 0; i < count; ++i)
        codewords.push_back((kFieldSize - remainder[i]) % kFieldSize);
}

// The widths of the bars and spaces of one row, bar first.
std::string RowWidths(const std::vector<int>& codewords, Grid grid, int level, int row, bool truncated)
{
    constexpr int kIndicatorsPerRowGroup = 30;
    const int cluster = row % kClusterCount;
    const int rowGroup = kIndicatorsPerRowGroup * (row / kClusterCount);
    // Three successive rows tell a reader the rows, error level and columns, and the right side
    // gives them in another order than the left. For 10 rows, 4 columns and level 2 the values are
    // 3, 6, 3, so row 4 has 36 on the left and 33 on the right.
    const int indicators[] = {(grid.Rows - 1) / 3, level * 3 + (grid.Rows - 1) % 3, grid.Columns - 1};
    const auto widthsOf = [cluster](int codeword) {
        return std::to_string(kPdf417SymbolCharacters[codeword][cluster]);
    };

    std::string widths(kStartPattern);
    widths += widthsOf(rowGroup + indicators[cluster]);
    for (int column = 0; column < grid.Columns; ++column)
        widths += widthsOf(codewords[row * grid.Columns + column]);
    if (!truncated)
        widths += widthsOf(rowGroup + indicators[(cluster + 2) % kClusterCount]);
    return widths += truncated ? kTruncatedStopPattern : kStopPattern;
}

ModuleMatrix LayOutRows(const std::vector<int>& codewords, Grid grid, int level, bool truncated)
{
    ModuleMatrix modules(grid.Rows,
                         kModulesPerCodeword * grid.Columns + (truncated ? kTruncatedFrameModules : kFrameModules));
    for (int row = 0; row < grid.Rows; ++row)
    {
        int column = 0;
        // Each row begins with a bar. Its widths must add up to the matrix columns, or Set would
        // write outside the row.
        bool dark = true;
        for (const char width : RowWidths(codewords, grid, level, row, truncated))
        {
            for (const int end = column + width - '0'; column < end; ++column)
                modules.Set(row, column, dark);
            dark = !dark;
        }
    }
    return modules;
}
}

std::optional<Pdf417Symbol> EncodePdf417(std::string_view text, const Pdf417Params& params)
{
    if (text.size() > kMaxTextBytes)
        return std::nullopt;
    std::vector<int> codewords = CompactPdf417(text);
    const int count = static_cast<int>(codewords.size()) + 1;
    if (count > kMaxDataCodewords)
        return std::nullopt;

    const int leastLevel =
        std::clamp(params.ErrorLevel.value_or(RecommendedLevel(count)), 0, HighestLevelWithin(kMaxCells - count));
    // Rounding up to full rows can pass the limit: 928 codewords in 30 columns take 31 rows, 930
    // cells, and become 29 by 32.
    const Grid grid = WithinCellLimit(ChooseGrid(params, count + ErrorCodewordCount(leastLevel)));
    const int level = HighestLevelWithin(grid.Cells() - count);

    // The descriptor counts itself, the data and the padding. With a count of 10 and a grid of 4
    // by 5 the level is 2; its 8 codewords leave 12, so two pads are added.
    const int lengthDescriptor = grid.Cells() - ErrorCodewordCount(level);
    codewords.insert(codewords.begin(), lengthDescriptor);
    codewords.resize(lengthDescriptor, kPadCodeword);
    AppendErrorCorrection(codewords, ErrorCodewordCount(level));
    return Pdf417Symbol{LayOutRows(codewords, grid, level, params.Truncated), grid.Columns, level};
}
}
