// The real engine for tests: available without registration, with templates as texts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/contract/EngineReport.h"

namespace QVTest
{
using namespace QVEngine;

// Serves the classes of the qvegn6.dll beside the test program to this process. The test main holds one.
class EngineServer
{
public:
    EngineServer();
    EngineServer(const EngineServer&) = delete;
    EngineServer& operator=(const EngineServer&) = delete;
    ~EngineServer();

private:
    std::vector<DWORD> m_registrations;
};

// A file in the temporary folder that is deleted again.
class TemplateFile
{
public:
    explicit TemplateFile(std::string_view content = {});
    TemplateFile(const TemplateFile&) = delete;
    TemplateFile& operator=(const TemplateFile&) = delete;
    ~TemplateFile();

    std::wstring Path() const { return m_path.wstring(); }
    std::string Content() const;

private:
    std::filesystem::path m_path;
};

// A new report without a file name, loaded from UTF-8 JSON. Throws with the engine's reason when it is refused.
EngineReport ReportFromText(std::string_view json);

// What the report's template file would hold. The report's own file name stays as it is.
std::string TemplateText(const EngineReport& report);
}
