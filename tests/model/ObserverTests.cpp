// What the controller's observers hear, and in which order.
#include <list>
#include <new>

#include "kit/Designer.h"
#include "kit/Faults.h"
#include "model/bands/ReportBands.h"

using namespace QVTest;

namespace
{
// Writes down one letter for each call.
struct Listener final : CObserverBase
{
    // Registration lasts as long as the object: the destructor takes it back through the same
    // controller, which therefore has to outlive the listener. The observer is registered by
    // reference, so a listener must not move in memory.
    Listener(CDesignerController& controller, DesignerEventMask events) : Controller(controller)
    {
        controller.Design().AddObserver(*this, events);
    }
    ~Listener() { Controller.Design().RemoveObserver(*this); }

    void OnSelectionChanged() override { Heard += 'S'; }
    void OnValuesChanged() override { Heard += 'V'; }
    void OnGeometryChanged() override
    {
        // The letter is written before the exception is thrown, so Heard shows that the call
        // arrived even when it fails.
        Heard += 'G';
        if (Fails)
            throw std::bad_alloc();
    }
    void OnReportReloaded() override { Heard += 'R'; }
    void OnObjectListChanged() override { Heard += 'L'; }
    void OnObjectRenamed() override
    {
        Heard += 'N';
        if (Evicted)
            Controller.Design().RemoveObserver(*Evicted);
    }

    CDesignerController& Controller;
    std::string Heard;
    Listener* Evicted = nullptr;
    bool Fails = false;
};

using Observers = DesignerTest;
}

TEST_F(Observers, HearOnlyWhatTheyAskedForAndOnlyWhileTheyAreRegistered)
{
    Load(R"({"ReportHeaders": [{"Name": "Head", "Height": 2, "Controls": [
             {"ControlType": 1, "Name": "A"}, {"ControlType": 1, "Name": "B"}]}]})");
    Listener names(Controller(), kEventObjectRenamed);
    Listener all(Controller(), kAllEvents);
    const auto heard = [&] { return std::exchange(all.Heard, {}); };

    // The order of the calls is fixed by the broadcast and not by the way the mask is put
    // together.
    Design().NotifyObservers(kEventObjectListChanged | kEventReportReloaded | kEventGeometryChanged);
    EXPECT_EQ(heard(), "GRL");
    {
        // Silenced events are dropped, not kept for later: nothing is heard after the scope has
        // ended.
        const SilenceScope silence(Design());
        Design().NotifyObservers(kAllEvents);
    }
    Selection().SelectReport();
    EXPECT_EQ(heard(), "");
    {
        // Two objects are selected, but the update scope gathers the changes into a single call,
        // made by the time it ends.
        const SelectionUpdate update(Selection());
        Select({L"A", L"B"});
    }
    EXPECT_EQ(heard(), "S");
    EXPECT_EQ(names.Heard, "");

    SetProperty(L"A", L"Name", L"C");
    // Throws away what the renaming itself brought, so that the next check sees the undo alone.
    heard();
    Undo();
    EXPECT_EQ(heard(), "NV");

    // names registered first, so it removes all in the middle of the broadcast, before all has had
    // its turn. The three letters are the renaming, its undo and this call. The destructor of all
    // removes it once more, so RemoveObserver must accept an observer that is no longer
    // registered.
    names.Evicted = &all;
    Find(L"A").ReapplyName();
    EXPECT_EQ(names.Heard, "NNN");
    EXPECT_EQ(heard(), "");
}

// More observers than a designer usually has, one of which fails: each hears every event all the same, and the
// caller hears of the failure.
TEST_F(Observers, EachHearsABroadcastThatOneOfThemFailsIn)
{
    Load("{}");
    // A list keeps its elements in place as it grows. A vector would move them and leave the
    // registered references dangling.
    std::list<Listener> listeners;
    for (int added = 0; added < 20; ++added)
        listeners.emplace_back(Controller(), kAllEvents);
    std::next(listeners.begin(), 2)->Fails = true;

    // The third of twenty listeners throws at the first of the two events. The exception has to
    // wait until all have heard both, the failing one included.
    EXPECT_THROW(Design().NotifyObservers(kEventGeometryChanged | kEventReportReloaded), std::bad_alloc);
    for (const Listener& listener : listeners)
        EXPECT_EQ(listener.Heard, "GR");

    // Nor does the broadcast itself need memory, which may have run out before it began.
    std::next(listeners.begin(), 2)->Fails = false;
    // One letter fits into the string's own buffer, so the listeners need no heap memory either
    // while every allocation fails.
    RunWithFaults(FaultSource::Heap, FaultMode::Persistent,
                  {.Prepare =
                       [&] {
                           for (Listener& listener : listeners)
                               listener.Heard.clear();
                       },
                   .Operation = [&] { return Design().NotifyObservers(kEventReportReloaded), true; },
                   .Check =
                       [&](bool) {
                           for (const Listener& listener : listeners)
                               EXPECT_EQ(listener.Heard, "R");
                       }});
}
