// Damaged templates given to the designer as a host gives them: each is designed, painted, posted and saved, or
// refused with a reason. What the designer saves must read back as it was written.
#include <random>

#include "kit/Designer.h"
#include "kit/EveryObject.h"
#include "kit/Iterations.h"
#include "kit/Modal.h"
#include "kit/Mutation.h"
#include "platform/Boundary.h"
#include "soak/Soak.h"

namespace QVTest
{
namespace
{
using MutatedTemplates = DesignerTest;

// Throws the stored exception again so that DescribeCurrentException can look at it from inside a
// handler. The pointer must not be null, since std::rethrow_exception requires an exception; the
// caller tests it first.
std::wstring Describe(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (...)
    {
        return DescribeCurrentException();
    }
}

void Paint(HWND window)
{
    // RDW_UPDATENOW paints the window and its children before the call returns, so a crash in
    // painting falls under the step logged last. The pump then handles what painting has posted.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
}

TEST_F(MutatedTemplates, AreDesignedPaintedPostedAndSavedOrRefusedWithAReason)
{
    const unsigned seed = Seed(2);
    std::mt19937 random(seed);
    StepLog log("mutated templates", seed);
    const CancelUnexpectedModals modals;
    const std::string original = TemplateText(ReportFromText(kEveryObject));
    int designed = 0, refused = 0, partly = 0;
    const int runs = Iterations(1000, 10'000);

    for (int run = 0; run < runs; ++run)
    {
        // Each run damages the original text, never the previous result, so damage does not pile
        // up. The generator runs on from one run to the next, though: repeating run 300 takes the
        // same seed and the 300 runs before it.
        const std::string mutated = Mutated(original, random);
        log.Begin(run, "load");
        const EngineReport report = EngineReport::Create();
        if (!report.LoadFromFile(TemplateFile(mutated).Path()))
        {
            ASSERT_NE(report.LastError(), L"") << log.Where();
            ++refused;
            continue;
        }
        if (const HRESULT result = Control().put_Report(report.Dispatch().Get()); FAILED(result))
        {
            ASSERT_NE(LastErrorText(), L"") << log.Where();
            ++refused;
            continue;
        }
        if (const std::exception_ptr failure = Designer().AttachFailure())
        {
            // The designer then works on as much of the template as it could build.
            ASSERT_NE(Describe(failure), L"") << log.Where();
            // Such a template goes on through all the steps below and is counted among the
            // designed ones too.
            ++partly;
        }

        log.Begin(run, "paint");
        Paint(Designer());
        // Runs 0, 50 and 100 look at the display preview, runs 25, 75 and 125 at the print
        // preview.
        if (run % 25 == 0)
        {
            log.Begin(run, "preview");
            ASSERT_EQ(Control().put_ViewMode(run % 50 ? qvvmInPrint : qvvmInDisplay), S_OK) << log.Where();
            Paint(Designer());
            ASSERT_EQ(Control().put_ViewMode(qvvmInNormalDesign), S_OK) << log.Where();
        }

        log.Begin(run, "post and save");
        // Nothing above has edited the design, so it is marked as changed by hand before the Post.
        ASSERT_EQ(Control().put_Dirty(VARIANT_TRUE), S_OK) << log.Where();
        ASSERT_EQ(Control().Post(), S_OK) << log.Where() << ": " << ToUtf8(LastErrorText());
        const TemplateFile saved;
        ASSERT_TRUE(report.SaveToFile(saved.Path())) << log.Where() << ": " << ToUtf8(report.LastError());

        log.Begin(run, "read back");
        const std::string written = saved.Content();
        const EngineReport again = EngineReport::Create();
        ASSERT_TRUE(again.LoadFromFile(saved.Path())) << log.Where() << ": " << ToUtf8(again.LastError());
        ASSERT_EQ(Control().put_Report(again.Dispatch().Get()), S_OK) << log.Where();
        // Here no failure is let pass, even if the damaged template could be built only in part:
        // what was saved must attach whole.
        ASSERT_EQ(Designer().AttachFailure(), nullptr) << log.Where();
        ASSERT_EQ(Control().put_Dirty(VARIANT_TRUE), S_OK) << log.Where();
        ASSERT_EQ(Control().Post(), S_OK) << log.Where();
        ASSERT_EQ(TemplateText(again), written) << log.Where();
        // An EXPECT that fails in a helper does not end the test by itself; this stops at the run
        // that caused it.
        ASSERT_FALSE(HasFailure()) << log.Where();
        ++designed;
    }
    std::cout << runs << " templates from seed " << seed << ": " << designed << " designed (" << partly
              << " of them in part), " << refused << " refused; " << modals.Cancelled() << " dialogs cancelled\n";
    // If every template were refused, the loop would pass without having designed one.
    EXPECT_GT(designed, 0);
}
}
}
