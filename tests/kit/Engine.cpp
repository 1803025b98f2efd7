// Loads the engine library and moves templates through temporary files.
#include "kit/Engine.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Text.h"
#include "platform/com/HResult.h"

namespace QVTest
{
EngineServer::EngineServer()
{
    // The library stays loaded, because static objects of a test may outlive this one.
    const HMODULE library = LoadLibraryExW(L"qvegn6.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (!library)
        ThrowLastError();
    const auto getClassObject =
        reinterpret_cast<LPFNGETCLASSOBJECT>(reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
    for (const CLSID& classId : {CLSID_QVReport, CLSID_QVPrintViewer, CLSID_QVDisplayViewer})
    {
        ComPtr<IUnknown> factory;
        ThrowIfFailed(getClassObject(classId, IID_IUnknown, reinterpret_cast<void**>(factory.GetAddressOf())));
        ThrowIfFailed(CoRegisterClassObject(classId, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                            &m_registrations.emplace_back()));
    }
}

EngineServer::~EngineServer()
{
    for (const DWORD registration : m_registrations)
        CoRevokeClassObject(registration);
}

TemplateFile::TemplateFile(std::string_view content)
{
    static int count = 0;
    m_path = std::filesystem::temp_directory_path() / FormatText(L"qv%u-%d.qvf", GetCurrentProcessId(), ++count);
    std::ofstream(m_path, std::ios::binary) << content;
}

TemplateFile::~TemplateFile()
{
    SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(m_path.c_str());
}

std::string TemplateFile::Content() const
{
    std::ostringstream content;
    content << std::ifstream(m_path, std::ios::binary).rdbuf();
    return content.str();
}

EngineReport ReportFromText(std::string_view json)
{
    EngineReport report = EngineReport::Create();
    const EngineReport loaded = EngineReport::Create();
    if (!loaded.LoadFromFile(TemplateFile(json).Path()))
        throw std::runtime_error(ToUtf8(loaded.LastError()));
    report.CopyFrom(loaded);
    return report;
}

std::string TemplateText(const EngineReport& report)
{
    const TemplateFile file;
    const EngineReport copy = EngineReport::Create();
    copy.CopyFrom(report);
    if (!copy.SaveToFile(file.Path()))
        throw std::runtime_error(ToUtf8(copy.LastError()));
    return file.Content();
}
}
