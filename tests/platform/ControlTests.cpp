// A control made from the platform layer, as containers, script hosts and the registry see it.
#include <gtest/gtest.h>

#include "kit/Desktop.h"
#include "kit/Events.h"
#include "kit/Hosting.h"
#include "kit/Image.h"
#include "kit/Input.h"
#include "kit/Modal.h"
#include "platform/com/Automation.h"
#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"
#include "platform/counter/counter.h"

using namespace QVTest;

namespace
{
constexpr const wchar_t* kLibrary = L"counter.dll";
constexpr COLORREF kBlack = RGB(0, 0, 0);

ComPtr<ICounter> NewCounter()
{
    return TryQuery<ICounter>(CreateFromLibrary(kLibrary, CLSID_Counter).Get());
}

int ValueOf(const ComPtr<ICounter>& counter)
{
    return Automation(counter.Get()).Get(L"Value").AsInt();
}

class Control : public testing::Test
{
    void TearDown() override { EXPECT_EQ(CallLibrary(kLibrary, "DllCanUnloadNow"), S_OK); }
};

void ExpectFillsResizesAndFires(WindowRef container, IUnknown* control)
{
    EventRecorder events(control, DIID__ICounterEvents);
    container.SetClientSize(300, 200);
    PumpMessages();
    EXPECT_EQ(Image::OfWindow(container).Count(kBlack), 300 * 200);

    Mouse(container).Click({290, 7});
    ASSERT_EQ(events.Events.size(), 1u);
    EXPECT_EQ(events.Events[0].Arguments.at(0).AsInt(), 290);
    EXPECT_EQ(events.Events[0].Arguments.at(1).AsInt(), 7);
}
}

TEST_F(Control, WorksInOurContainer)
{
    TestHost host(100, 100);
    const auto counter = NewCounter();
    host.AttachControl(counter.Get());
    EXPECT_EQ(CallLibrary(kLibrary, "DllCanUnloadNow"), S_FALSE);
    ExpectFillsResizesAndFires(host, counter.Get());
    EXPECT_EQ(GetFocus(), host.ControlWindow());

    MSG kept{GetFocus(), WM_KEYDOWN, VK_UP}, other{GetFocus(), WM_KEYDOWN, VK_F5};
    EXPECT_TRUE(host.PreTranslateMessage(kept));
    EXPECT_FALSE(host.PreTranslateMessage(other));
    EXPECT_EQ(ValueOf(counter), 1);

    const WindowRef first = host.ControlWindow();
    host.SetUserMode(false);
    host.AttachControl(counter.Get());
    EXPECT_FALSE(first.Exists());
    EXPECT_TRUE(host.ControlWindow().Exists());
    EXPECT_FALSE(Automation(counter.Get()).Get(L"UserMode").AsBool());
}

TEST_F(Control, RegistersAndWorksInAForeignContainer)
{
    ASSERT_EQ(CallLibrary(kLibrary, "DllRegisterServer"), S_OK);
    const std::wstring key = L"CLSID\\" + RegistryText(L"qvtest.Counter\\CLSID");
    EXPECT_EQ(RegistryText(key + L"\\MiscStatus\\1"), L"131473");
    EXPECT_EQ(RegistryText(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    EXPECT_EQ(RegistryText(key + L"\\Version"), L"1.0");
    EXPECT_EQ(QueryPathOfRegTypeLib(LIBID_CounterLib, 1, 0, 0, Bstr().Put()), S_OK);
    {
        const TestWindow frame;
        const ForeignContainer container(frame, L"qvtest.Counter");
        const ComPtr<IUnknown> control = container.Control();
        ExpectFillsResizesAndFires(container, control.Get());

        // Without a frame from the container, the control shows its registered page itself.
        ExpectDialog([](OpenDialog sheet) { EXPECT_TRUE(FindChild(sheet, L"Edit").Exists()); });
        EXPECT_EQ(TryQuery<IOleObject>(control.Get())->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, frame, nullptr),
                  S_OK);
    }
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(CallLibrary(kLibrary, "DllUnregisterServer"), S_OK);
    EXPECT_EQ(RegistryText(key), L"(none)");
    EXPECT_EQ(RegistryText(L"qvtest.Counter.1"), L"(none)");
    EXPECT_NE(QueryPathOfRegTypeLib(LIBID_CounterLib, 1, 0, 0, Bstr().Put()), S_OK);
}

TEST_F(Control, HasOneIdentityAndReportsFailures)
{
    const auto counter = NewCounter();
    for (const IID& id : {IID_IDispatch, IID_IOleWindow, IID_IViewObject, IID_IPersist, IID_IPersistStream,
                          IID_IDataObject, IID_IProvideClassInfo, IID_IOleInPlaceObject, IID_ISupportErrorInfo})
    {
        ComPtr<IUnknown> face;
        ASSERT_EQ(counter->QueryInterface(id, &face), S_OK);
        EXPECT_EQ(TryQuery<IUnknown>(face.Get()).Get(), TryQuery<IUnknown>(counter.Get()).Get());
    }
    EXPECT_EQ(counter->get_Value(nullptr), E_POINTER);
    try
    {
        Automation(counter.Get()).Put(L"Value", -1);
        ADD_FAILURE();
    }
    catch (const HResultError& error)
    {
        EXPECT_EQ(error.Code(), E_INVALIDARG);
    }
    EXPECT_EQ(counter->put_Value(-1), E_INVALIDARG);
    ComPtr<IErrorInfo> info;
    Bstr description;
    ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
    info->GetDescription(description.Put());
    EXPECT_EQ(description.Text(), L"No negative values.");
}

TEST_F(Control, AsksAndTellsTheContainerAboutChanges)
{
    const auto counter = NewCounter();
    PropertyRecorder notices(counter.Get());
    EXPECT_EQ(counter->put_Value(0), S_OK);
    EXPECT_TRUE(notices.Requested.empty());
    EXPECT_EQ(counter->put_Value(1), S_OK);

    notices.AllowEdits = false;
    EXPECT_EQ(counter->put_Value(2), S_FALSE);
    EXPECT_EQ(ValueOf(counter), 1);

    TryQuery<IOleControl>(counter.Get())->FreezeEvents(TRUE);
    EXPECT_EQ(counter->put_Value(3), S_OK);
    EXPECT_EQ(notices.Changed, std::vector<DISPID>{1});
}

TEST_F(Control, SurvivesAHandlerThatClosesIt)
{
    TestHost host;
    host.AttachControl(NewCounter().Get());
    auto first = std::make_unique<EventRecorder>(host.Control().Get(), DIID__ICounterEvents);
    auto second = std::make_unique<EventRecorder>(host.Control().Get(), DIID__ICounterEvents);
    first->Handler = [&](const Event&) {
        host.CloseControl();
        second.reset();
        first.reset();
    };
    Mouse(host).Click({5, 5});
    EXPECT_FALSE(first);
}

TEST_F(Control, PersistsInStreamsAndStorages)
{
    const auto saved = NewCounter();
    saved->put_Value(7);
    saved->put_Step(0.25);

    ComPtr<IStorage> storage;
    ASSERT_EQ(StgCreateDocfile(nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0, &storage),
              S_OK);
    const auto persistence = TryQuery<IPersistStorage>(saved.Get());
    EXPECT_EQ(persistence->IsDirty(), S_OK);
    ASSERT_EQ(persistence->Save(storage.Get(), TRUE), S_OK);
    EXPECT_EQ(persistence->IsDirty(), S_FALSE);

    const auto loaded = NewCounter();
    ASSERT_EQ(TryQuery<IPersistStorage>(loaded.Get())->Load(storage.Get()), S_OK);
    EXPECT_EQ(ValueOf(loaded), 7);
    EXPECT_EQ(Automation(loaded.Get()).Get(L"Step").AsDouble(), 0.25);
    EXPECT_EQ(TryQuery<IPersistStreamInit>(loaded.Get())->IsDirty(), S_FALSE);

    ComPtr<IStream> cut;
    ASSERT_EQ(storage->OpenStream(L"Contents", nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &cut), S_OK);
    cut->SetSize({.QuadPart = 14});
    loaded->put_Value(1);
    EXPECT_TRUE(FAILED(TryQuery<IPersistStreamInit>(loaded.Get())->Load(cut.Get())));
    EXPECT_EQ(ValueOf(loaded), 1);
}

// The first value of the stream is one that its own setter refuses; the one after it still loads.
TEST_F(Control, AStreamValueThatItsSetterRefusesCostsTheOthersNothing)
{
    const auto saved = NewCounter();
    saved->put_Value(7);
    saved->put_Step(0.25);
    ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    ASSERT_EQ(TryQuery<IPersistStreamInit>(saved.Get())->Save(stream.Get(), TRUE), S_OK);
    constexpr LONG kNegative = -1;
    ASSERT_EQ(stream->Seek({.QuadPart = sizeof(DWORD) + sizeof(VARTYPE)}, STREAM_SEEK_SET, nullptr), S_OK);
    ASSERT_EQ(stream->Write(&kNegative, sizeof kNegative, nullptr), S_OK);

    const auto loaded = NewCounter();
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    EXPECT_EQ(TryQuery<IPersistStreamInit>(loaded.Get())->Load(stream.Get()), S_OK);
    EXPECT_EQ(ValueOf(loaded), 0);
    EXPECT_EQ(Automation(loaded.Get()).Get(L"Step").AsDouble(), 0.25);
}

TEST_F(Control, LoadsWhatItCanFromABag)
{
    const auto counter = NewCounter();
    const auto persistence = TryQuery<IPersistPropertyBag>(counter.Get());
    const auto bag = MakeCom<MemoryBag>();
    bag->Values = {{L"Value", L"many"}, {L"Step", L"3"}};
    ASSERT_EQ(persistence->Load(bag.Get(), nullptr), S_OK);
    ASSERT_EQ(persistence->Save(bag.Get(), TRUE, TRUE), S_OK);
    EXPECT_EQ(bag->Values[L"Value"].AsText(), L"0");
    EXPECT_EQ(bag->Values[L"Step"].AsText(), L"3");
}

TEST_F(Control, DrawsWithoutAWindow)
{
    const auto counter = NewCounter();
    const Canvas canvas(40, 40);
    const RECT bounds{5, 5, 25, 15};
    ASSERT_EQ(OleDraw(counter.Get(), DVASPECT_CONTENT, canvas.Dc(), &bounds), S_OK);
    EXPECT_EQ(canvas.Snapshot().CountInk(), 200);

    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    STGMEDIUM medium;
    ASSERT_EQ(TryQuery<IDataObject>(counter.Get())->GetData(&format, &medium), S_OK);
    ReleaseStgMedium(&medium);
}

TEST_F(Control, PropertyPageAppliesToEveryObject)
{
    const TestWindow frame;
    const auto first = NewCounter(), second = NewCounter();
    const auto page = TryQuery<IPropertyPage>(CreateFromLibrary(kLibrary, CLSID_CounterPage).Get());
    IUnknown* objects[] = {first.Get(), second.Get()};
    ASSERT_EQ(page->SetObjects(2, objects), S_OK);
    const RECT bounds = frame.ClientRect();
    ASSERT_EQ(page->Activate(frame, &bounds, FALSE), S_OK);
    page->Show(SW_SHOW);

    const OpenDialog dialog = FindChild(frame, L"Edit").Parent().Handle();
    dialog.Type(100, L"x");
    EXPECT_TRUE(FAILED(page->Apply()));
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    dialog.Type(100, L"42");
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    EXPECT_EQ(ValueOf(first) + ValueOf(second), 84);

    page->Deactivate();
    EXPECT_FALSE(dialog.Exists());
}
