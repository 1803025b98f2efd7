// The control of the real library, as the tests of this folder use it.
#pragma once

#include <gtest/gtest.h>

#include "designer/com/DispatchIds.h"
#include "kit/Desktop.h"
#include "kit/Engine.h"
#include "kit/Events.h"
#include "platform/com/Automation.h"
#include "resources/qvdes6.h"

namespace QVTest
{
namespace EventId = QVDesign::EventId;
namespace PropertyId = QVDesign::PropertyId;

inline constexpr const wchar_t* kDesignerLibrary = L"qvdes6.dll";

// The full path of a file of the repository.
std::wstring SourcePath(const wchar_t* relativePath);

// Without a site or a window.
ComPtr<IQVDesigner> NewDesigner();

// Has the designer show samples/orders.qvf, and answers the report.
EngineReport OpenSample(IQVDesigner& designer);

// Fails a test that leaves an object of the library alive.
class HostTest : public testing::Test
{
    void TearDown() override { EXPECT_EQ(CallLibrary(kDesignerLibrary, "DllCanUnloadNow"), S_OK); }
};
}
