// The control in the hands of hosts: scripts, containers, event handlers and a second control.
#include <set>

#include "host/HostedDesigner.h"
#include "kit/Hosting.h"
#include "kit/Image.h"
#include "kit/Input.h"
#include "kit/Modal.h"
#include "platform/Text.h"
#include "platform/com/Bstr.h"

namespace QVTest
{
namespace
{
using Hosting = HostTest;

int HeaderCount(const EngineReport& report)
{
    return report.ReportHeaders().Count();
}

// The toolbar's buttons by their command, which is the id of their tip.
void PressToolbarButton(WindowRef designer, int command)
{
    for (const WindowRef toolbar : FindChildren(designer, TOOLBARCLASSNAMEW))
    {
        // TB_GETRECT answers zero when a toolbar has no button with this command, so the search
        // moves on to the next toolbar. The click goes 4 pixels inside the button's corner.
        if (RECT button{}; toolbar.Send(TB_GETRECT, command, &button))
            return Mouse(toolbar).Click({button.left + 4, button.top + 4});
    }
    // FAIL leaves only this function; the calling test is marked as failed but runs on.
    FAIL() << "no button " << command;
}

TEST_F(Hosting, RegistersTheControlItsPageAndItsTypeLibrary)
{
    const RegisteredLibrary library(kDesignerLibrary, CLSID_QVDesigner);
    // The class ids are read from the registry through the program ids, so the entries are also
    // checked against one another.
    const std::wstring control = L"CLSID\\" + RegistryText(L"qvdes.QVDesigner\\CLSID");
    const std::wstring page = L"CLSID\\" + RegistryText(L"qvdes.DesignerProps\\CLSID");
    const std::wstring libraryId = RegistryText(L"AppID\\qvdes6.DLL", L"AppID");
    const std::pair<std::wstring, std::wstring> entries[] = {
        {L"AppID\\" + libraryId, L"qvdes6"},
        {L"qvdes.QVDesigner\\CurVer", L"qvdes.QVDesigner.6"},
        {L"qvdes.QVDesigner.6\\Insertable", L""},
        {control + L"\\Control", L""},
        {control + L"\\ToolboxBitmap32", RegistryText(control + L"\\InprocServer32") + L", 102"},
        {control + L"\\Version", L"6.0"},
        {page + L"\\ProgID", L"qvdes.DesignerProps.60"},
        {page + L"\\TypeLib", libraryId},
    };
    for (const auto& [key, value] : entries)
        EXPECT_EQ(RegistryText(key), value) << ToUtf8(key);
    EXPECT_EQ(QueryPathOfRegTypeLib(LIBID_qvdes6Lib, 6, 0, 0, Bstr().Put()), S_OK);
    // The page is released at the end of the test body, before TearDown asks whether the library
    // can be unloaded.
    ComPtr<IPropertyPage> created;
    EXPECT_EQ(CoCreateInstance(CLSID_DesignerProps, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&created)), S_OK);

    ASSERT_EQ(CallLibrary(kDesignerLibrary, "DllUnregisterServer"), S_OK);
    // A missing key reads as "(none)", which keeps it apart from the keys above that exist with an
    // empty value. The key names were put together before the removal, when the ids could still be
    // read.
    for (const auto& [key, value] : entries)
        EXPECT_EQ(RegistryText(key), L"(none)") << ToUtf8(key);
    EXPECT_NE(QueryPathOfRegTypeLib(LIBID_qvdes6Lib, 6, 0, 0, Bstr().Put()), S_OK);
}

TEST_F(Hosting, AScriptCallsEveryMemberBeforeThereIsAWindow)
{
    // Both libraries are registered for the length of the test, because a script can create
    // objects only by their registered names.
    const RegisteredLibrary engine(L"qvegn6.dll", CLSID_QVReport), library(kDesignerLibrary, CLSID_QVDesigner);
    const TemplateFile outcome("{}");
    ASSERT_TRUE(
        RunToEnd(FormatText(L"cscript //nologo \"%s\" \"%s\"", SourcePath(L"tests/host/members.js"), outcome.Path())));
    // The file started as "{}", so the description can only come from the script, which was given
    // the file's path. It shows that the script got to its end and did not merely exit.
    EXPECT_EQ(ReportFromText(outcome.Content()).Get<std::wstring>(L"Description"), L"finished");
}

TEST_F(Hosting, WorksInAForeignContainerInEveryViewAndZoom)
{
    const RegisteredLibrary library(kDesignerLibrary, CLSID_QVDesigner);
    const TestWindow frame(1280, 860);
    const ForeignContainer container(frame, L"qvdes.QVDesigner");
    const auto designer = TryQuery<IQVDesigner>(container.Control().Get());
    OpenSample(*designer.Get());

    // Keeps every picture so far, so that each view and zoom must differ from all earlier ones:
    // three zooms in two designs, then print and display, make eight. More than 1000 white pixels
    // rule out a window that painted no paper.
    std::vector<Image> seen;
    const auto look = [&](QVDesignerViewMode mode, int percent) {
        EXPECT_EQ(designer->put_ViewMode(mode), S_OK);
        EXPECT_EQ(designer->put_ZoomPercent(percent), S_OK);
        // The window paints only when its messages are handled, so this must come before the
        // picture.
        PumpMessages();
        const Image image = Image::OfWindow(container);
        image.Keep(FormatText(L"foreign-%d-%d", static_cast<int>(mode), percent));
        EXPECT_EQ(std::ranges::count(seen, image), 0);
        EXPECT_GT(image.Count(kWhite), 1000);
        seen.push_back(image);
    };
    for (const int percent : {25, 100, 400})
    {
        look(qvvmInNormalDesign, percent);
        look(qvvmInPageDesign, percent);
    }
    look(qvvmInPrint, 100);
    look(qvvmInDisplay, 100);

    // Has to be set up before the verb, since the property sheet is open while DoVerb runs.
    ExpectDialog([](OpenDialog sheet) { EXPECT_GE(FindChildren(sheet, L"Button").size(), 25u); });
    EXPECT_EQ(TryQuery<IOleObject>(designer.Get())->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, frame, nullptr),
              S_OK);
}

TEST_F(Hosting, AHostSeesAllNineEventsAndCancelsThree)
{
    constexpr int kOpenButton = 25129, kSaveButton = 25130;
    const auto designer = NewDesigner();
    TestHost host;
    host.AttachControl(designer.Get());
    OpenSample(*designer.Get());
    // Without this a right click further down could open a menu, which would wait for a choice and
    // hold up the test.
    designer->SetOptionValue(qvdoCanPopupMenu, VARIANT_FALSE);
    EventRecorder events(designer.Get(), DIID__IQVDesignerEvents);

    designer->DoAction(qvdaInsertReportHeader);
    // The first insertion runs without a handler, so it goes through and gives the single
    // DataChange counted below.
    ASSERT_EQ(events.Events.at(0).Id, EventId::BeforeDoAction);
    EXPECT_EQ(events.Events[0].Arguments.at(0).AsInt(), qvdaInsertReportHeader);

    // Neither a file dialog nor a second change may follow.
    events.Handler = [&](const Event&) { designer->put_DefaultAction(VARIANT_FALSE); };
    designer->DoAction(qvdaInsertReportHeader);
    PressToolbarButton(host.ControlWindow(), kOpenButton);
    PressToolbarButton(host.ControlWindow(), kSaveButton);
    // Still the one change of the first insertion: the second was cancelled before it touched the
    // report, and so were the two buttons.
    EXPECT_EQ(events.Count(EventId::DataChange), 1);
    EXPECT_TRUE(Automation(designer.Get()).Get(L"Dirty").AsBool());

    PumpMessages();
    const Mouse mouse(host.ControlWindow());
    const RECT area = host.ClientRect();
    mouse.Click({area.right / 3, area.bottom / 2}, VK_RBUTTON);
    mouse.Click({area.right - 50, area.bottom - 50}, VK_RBUTTON);
    // A tree view waits inside the press for the release.
    const WindowRef tree = FindChild(host, WC_TREEVIEWW);
    // The release is posted first so that it is already in the queue when the press, which is
    // sent, begins to wait for it.
    PostMessageW(tree, WM_RBUTTONUP, 0, MAKELPARAM(50, 8));
    tree.Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 8));
    designer->put_ViewMode(qvvmInPrint);

    const std::vector<DISPID> ids = events.Take();
    // Compared as a set because some events may come more than once and in no fixed order; what
    // counts is that each of the nine ids was seen.
    EXPECT_EQ(std::set(ids.begin(), ids.end()), (std::set<DISPID>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Hosting, ShowingTheFloatSectionLeavesAPreviewForPageDesign)
{
    const auto designer = NewDesigner();
    TestHost host;
    host.AttachControl(designer.Get());
    OpenSample(*designer.Get());
    const auto picture = [&] {
        PumpMessages();
        return Image::OfWindow(host);
    };
    ASSERT_EQ(designer->put_ViewMode(qvvmInPageDesign), S_OK);
    ASSERT_EQ(designer->put_ViewFloatSection(VARIANT_TRUE), S_OK);
    // The float section as page design shows it, to be matched pixel by pixel after the way
    // through the preview.
    const Image floatSection = picture();
    ASSERT_EQ(designer->put_ViewFloatSection(VARIANT_FALSE), S_OK);

    ASSERT_EQ(designer->put_ViewMode(qvvmInPrint), S_OK);
    // Both recorders are connected after the change to print, so they hold only what the next call
    // causes: one inspector event and one notice, for the view mode.
    EventRecorder events(designer.Get(), DIID__IQVDesignerEvents);
    PropertyRecorder notices(designer.Get());
    EXPECT_EQ(designer->put_ViewFloatSection(VARIANT_TRUE), S_OK);
    EXPECT_EQ(Automation(designer.Get()).Get(L"ViewMode").AsInt(), qvvmInPageDesign);
    EXPECT_TRUE(Automation(designer.Get()).Get(L"ViewFloatSection").AsBool());
    EXPECT_EQ(events.Count(EventId::InspectorChange), 1);
    EXPECT_EQ(notices.Changed, std::vector<DISPID>{PropertyId::ViewMode});
    EXPECT_TRUE(picture() == floatSection);

    // Without page design there is nowhere to show it.
    ASSERT_EQ(designer->put_ViewFloatSection(VARIANT_FALSE), S_OK);
    ASSERT_EQ(designer->put_ViewStyle(qvvsNomalPrint), S_OK);
    // S_FALSE is still a success code: the host gets no error, but the property stays off and the
    // view does not change.
    EXPECT_EQ(designer->put_ViewFloatSection(VARIANT_TRUE), S_FALSE);
    EXPECT_FALSE(Automation(designer.Get()).Get(L"ViewFloatSection").AsBool());
    EXPECT_EQ(Automation(designer.Get()).Get(L"ViewMode").AsInt(), qvvmInNormalDesign);
}

TEST_F(Hosting, AHandlerMayCloseAndReleaseTheControl)
{
    constexpr int kUndoButton = 25135;
    for (const DISPID fatal : {EventId::BeforeDoAction, EventId::DataChange, EventId::InspectorChange})
    {
        TestHost host;
        // The temporary pointer is gone after this statement, so the host alone keeps the control
        // alive and closing it in the handler can release it for good.
        host.AttachControl(NewDesigner().Get());
        // Gives the undo button something to undo. The recorder is connected afterwards, so this
        // action cannot set off the fatal event.
        host.Control<IQVDesigner>()->DoAction(qvdaInsertReportHeader);

        EventRecorder recorder(host.Control().Get(), DIID__IQVDesignerEvents);
        recorder.Handler = [&](const Event& event) {
            if (event.Id != fatal)
                return;
            // Runs while the control is still inside the call that raised the event, so the
            // control has to survive its own closing until that call returns.
            host.CloseControl();
            recorder.Disconnect();
        };
        PressToolbarButton(host.ControlWindow(), kUndoButton);
        PumpMessages();
        // Asked in each round so that a failure names its event. The host is still in scope here,
        // so S_OK also proves that the event came; otherwise the host would still hold the
        // control.
        EXPECT_EQ(CallLibrary(kDesignerLibrary, "DllCanUnloadNow"), S_OK) << fatal;
    }
}

TEST_F(Hosting, TwoControlsDoNotDisturbEachOther)
{
    auto first = NewDesigner();
    const auto second = NewDesigner();
    TestHost firstHost, secondHost;
    firstHost.AttachControl(first.Get());
    secondHost.AttachControl(second.Get());
    const EngineReport firstReport = OpenSample(*first.Get()), secondReport = OpenSample(*second.Get());
    // Both reports come from the same file, so this count is the starting point for the two of
    // them.
    const int headers = HeaderCount(secondReport);
    const EventRecorder secondEvents(second.Get(), DIID__IQVDesignerEvents);
    PumpMessages();
    const Image before = Image::OfWindow(secondHost);

    first->DoAction(qvdaInsertReportHeader);
    first->put_ZoomPercent(200);
    first->put_AsNativeUI(VARIANT_FALSE);
    // Posting passes the new header on to the report object, which is where HeaderCount reads it.
    first->Post();
    PumpMessages();
    secondHost.ControlWindow().Focus();
    // Forces a full repaint, since old pixels could otherwise hide a change that the first control
    // caused.
    RedrawWindow(secondHost, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(Image::OfWindow(secondHost) == before);
    EXPECT_TRUE(secondEvents.Events.empty());
    EXPECT_EQ(HeaderCount(firstReport), headers + 1);

    firstHost.CloseControl();
    // The first control is now gone entirely, and the second must still be able to edit, undo and
    // post without anything the two might have shared.
    first.Reset();
    second->DoAction(qvdaInsertReportFooter);
    second->DoAction(qvdaEditUndo);
    second->Post();
    PumpMessages();
    EXPECT_EQ(HeaderCount(secondReport), headers);
}
}
}
