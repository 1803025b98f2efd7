// The grid of dark and light modules that the two-dimensional encoders produce.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZERudov
{
// Row 0 is the top row; a new matrix is all light.
class ModuleMatrix
{
public:
    ModuleMatrix(int rows, int columns)
        : m_rows(rows), m_columns(columns), m_modules(static_cast<std::size_t>(rows) * columns)
    {
    }

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    bool IsDark(int row, int column) const { return m_modules[IndexOf(row, column)] != 0; }
    void Set(int row, int column, bool dark) { m_modules[IndexOf(row, column)] = dark; }

    bool operator==(const ModuleMatrix&) const = default;

private:
    std::size_t IndexOf(int row, int column) const { return static_cast<std::size_t>(row) * m_columns + column; }

    int m_rows;
    int m_columns;
    std::vector<std::uint8_t> m_modules;
};
}
