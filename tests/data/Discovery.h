// Field discovery with its outcome as one text, and the files to run it on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/source/DataScheme.h"
#include "kit/Modal.h"

namespace QVTest
{
using namespace QVDesign;

// As "id:integer name:string", or "failed".
inline std::string Describe(const std::optional<DataSchemeColumns>& columns)
{
    // An empty list of columns gives an empty text, which keeps a source without fields apart from
    // one that failed.
    if (!columns)
        return "failed";

    // Indexed by the number of the column's type, so the order must follow that enum, and a new
    // type needs its name here.
    constexpr const char* kTypes[] = {"", "string", "integer", "float", "currency", "boolean", "date", "binary"};
    std::string text;
    for (const DataSchemeColumn& column : *columns)
        text += (text.empty() ? "" : " ") + ToUtf8(column.Name) + ':' + kTypes[static_cast<int>(column.Type)];
    return text;
}

inline std::string Discover(std::wstring_view connectionString, std::wstring_view query)
{
    const auto scheme = CqvDataSchemeBase::Create(connectionString, query);
    // The columns are read only after retrieval has succeeded; otherwise the outcome is "failed".
    return Describe(scheme->RetrieveColumns() ? std::optional(scheme->Columns()) : std::nullopt);
}

// Testing the source must fail, with this message and no other.
inline void ExpectFailure(std::wstring_view connectionString, std::wstring_view query, std::wstring message)
{
    ExpectMessageBox(std::move(message));
    EXPECT_FALSE(CqvDataSchemeBase::Create(connectionString, query)->TestOpen()) << ToUtf8(query);
}

// Owns a file in the temporary folder from construction to destruction, so it must outlive
// whatever reads its path.
class DataFile
{
public:
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the constructor returns. Binary mode keeps line breaks and marks as given.
    explicit DataFile(std::string_view bytes) { std::ofstream(m_path, std::ios::binary) << bytes; }
    ~DataFile() { DeleteFileW(m_path.c_str()); }

    std::wstring Path() const { return m_path.wstring(); }
    std::wstring Url() const { return L"file:///" + m_path.generic_wstring(); }

private:
    // Counts up for each file, so several can exist at once within a run: data1, data2 and so on.
    static inline int s_count = 0;
    std::filesystem::path m_path = std::filesystem::temp_directory_path() / ("data" + std::to_string(++s_count));
};
}
