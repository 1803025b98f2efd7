// The designer window: loading, posting and sub-reports.
#include "kit/Designer.h"
#include "model/bands/ReportBands.h"

namespace QVTest
{
namespace
{
// Checks that an edit stays in the designer until it is posted to the host's report, and that
// posting clears the dirty mark and the undo history.
constexpr std::string_view kTwoBands = R"({"FormatVersion": 1, "Title": "Orders",
    "ReportHeaders": [{"Name": "Head", "Height": 2}], "ReportFooters": [{"Name": "Foot", "Height": 1}]})";

class DesignerWindow : public DesignerTest
{
protected:
    DesignerWindow() { Load(kTwoBands); }
    std::string HostTemplate() const { return TemplateText(Designer().HostReport()); }
};

TEST_F(DesignerWindow, PostWritesOnlyWhatIsDirtyAndClearsTheHistory)
{
    const std::string before = HostTemplate();
    EXPECT_EQ(Saved(), before);
    SetProperty(L"Head", L"Height", L"3");
    EXPECT_EQ(HostTemplate(), before);
    EXPECT_EQ(Events().Take(), (std::vector{EventId::DataChange, EventId::InspectorChange}));

    Designer().Post();
    EXPECT_NE(HostTemplate(), before);
    EXPECT_EQ(HostTemplate(), Saved());
    EXPECT_FALSE(Designer().IsDirty());
    EXPECT_FALSE(History().CanUndo());

    // The host changes its report directly, so the designer has nothing dirty. If Post wrote its
    // own design regardless, the title would go back to Orders.
    Designer().HostReport().Put(L"Title", std::wstring(L"By the host"));
    Designer().Post();
    EXPECT_EQ(Designer().HostReport().Get<std::wstring>(L"Title"), L"By the host");
    Screenshot().Keep(L"designer-first");
}
}
}
