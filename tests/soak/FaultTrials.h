// What the fault loops share: the sample templates, the kinds of fault that each is tried under, and a folder of
// its own for what a save leaves behind.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Soak.h"
#include "designer/window/DesignerWnd.h"
#include "kit/Designer.h"
#include "kit/Engine.h"
#include "kit/Faults.h"

namespace QVTest
{
inline const std::filesystem::path kSamples = QV_SOURCE_DIR "/samples";
inline const std::filesystem::path kTemplates[] = {kSamples / "blank.qvf", kSamples / "orders.qvf",
                                                   kSamples / "templates/controls.qvf", kSamples / "templates/form.qvf",
                                                   kSamples / "templates/orders.qvf"};

struct Trial
{
    FaultSource Source;
    FaultMode Mode;
    const char* Name;
};
inline constexpr Trial kTrials[] = {
    {FaultSource::Heap, FaultMode::Transient, "heap, transient"},
    {FaultSource::Heap, FaultMode::Persistent, "heap, persistent"},
    {FaultSource::Files, FaultMode::Transient, "files, transient"},
};

inline void Tell(const std::string& operation, const Trial& trial, const FaultRuns& runs)
{
    std::cout << operation << " (" << trial.Name << "): " << runs.Tried << " fault positions, " << runs.Failed
              << " failed the operation" << std::endl;
}

// A failed answer of a COM method says why in the thread's error information; each run begins without any.
inline void ExpectErrorInformation()
{
    EXPECT_FALSE(LastErrorText().empty()) << "A failed answer without error information.";
}

// After a failed operation the design still counts as changed, so that a host that asks before closing still asks.
inline void ExpectStillChanged(const TestDesigner& test)
{
    EXPECT_TRUE(test.Designer().IsDirty()) << "A failure left the design looking saved.";
}

// And the next Post delivers it: the edits are not lost. Post clears the history, so this comes last in a check.
inline void ExpectTheNextPostDelivers(const TestDesigner& test)
{
    ExpectStillChanged(test);
    const std::string design = test.Saved();
    ASSERT_EQ(test.Control().Post(), S_OK);
    EXPECT_EQ(TemplateText(test.Designer().HostReport()), design) << "The next Post did not deliver the design.";
}

// Loads the design and makes one step after it, the checkpoint that a failure must leave the history at; answers the
// design as saved then.
inline std::string LoadAtCheckpoint(TestDesigner& test, std::string_view design)
{
    test.Load(design);
    test.SetProperty(test.Report(), L"Title", L"checkpoint");
    return test.Saved();
}

// A failed change leaves the design byte for byte as `before`, with the history at the checkpoint that `before` was
// saved after: one undo takes back that checkpoint, not a step of the failure. The design is still changed and the
// next Post delivers it. `what` names the change in the message.
inline void ExpectTheCheckpoint(TestDesigner& test, const std::string& before, const std::string& what)
{
    EXPECT_EQ(test.Saved(), before) << what << " changed the design.";
    test.Undo();
    EXPECT_NE(test.Saved(), before) << "A failure left a step.";
    test.Redo();
    EXPECT_EQ(test.Saved(), before);
    ExpectTheNextPostDelivers(test);
}

// A change that succeeded is the same each time, `done` holding the first, and one undo gives `before` back.
inline void ExpectOneWholeStep(TestDesigner& test, const std::string& before, std::optional<std::string>& done)
{
    if (!done)
        done = test.Saved();
    EXPECT_EQ(test.Saved(), *done);
    EXPECT_NE(*done, before);
    test.Undo();
    EXPECT_EQ(test.Saved(), before) << "One undo does not take the change back.";
}

inline std::string FileText(const std::filesystem::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// A folder of its own, so that whatever a save leaves beside its file can be seen.
class Folder
{
public:
    Folder() : m_path(std::filesystem::temp_directory_path() / ("qv-faults-" + std::to_string(GetCurrentProcessId())))
    {
        // Wine gives out the same process ids again, so a run that crashed may have left it behind.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { std::filesystem::remove_all(m_path); }

    const std::filesystem::path& Path() const { return m_path; }
    std::vector<std::filesystem::path> Files() const
    {
        std::vector<std::filesystem::path> files;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_path))
            files.push_back(entry.path().filename());
        return files;
    }

private:
    std::filesystem::path m_path;
};
}
