// The control's own settings: their notices, their persistence and the property page.
#include <shlwapi.h>

#include <algorithm>

#include "host/HostedDesigner.h"
#include "kit/Hosting.h"
#include "kit/Image.h"
#include "kit/Modal.h"
#include "resources/dialogs/Designer.h"

namespace QVTest
{
namespace
{
using Settings = HostTest;

// All twelve, each away from its default.
const std::vector<std::pair<std::wstring, std::wstring>> kUnusual = {
    {L"Options", L"2147483395"}, {L"ShowExplorer", L"0"}, {L"ShowInspector", L"0"},   {L"OnlyLayout", L"-1"},
    {L"AsNativeUI", L"0"},       {L"Published", L"6"},    {L"EnableQuickEdit", L"0"}, {L"ShowToolbar", L"0"},
    {L"WindowLayout", L"2"},     {L"ViewMode", L"2"},     {L"ViewStyle", L"7"},       {L"ZoomPercent", L"115"},
};

// Reads every setting of the table back through late binding and compares as doubles, so that
// switches, enumerations and the zoom share one check.
void ExpectUnusual(IUnknown* designer)
{
    for (const auto& [name, value] : kUnusual)
    {
        // The first holds the bits of four others.
        const double expected = std::stod(value) - (name == L"Options" ? qvdoEnableQuickEdit : 0);
        // The table's Options value goes in first and the later EnableQuickEdit of 0 clears its
        // bit again, so Options reads back smaller by that bit. This relies on the order of the
        // table.
        EXPECT_EQ(Automation(designer).Get(name).AsDouble(), expected) << name;
    }
}

TEST_F(Settings, SurviveAStreamABagAndAStorage)
{
    const auto saved = NewDesigner();
    for (const auto& [name, value] : kUnusual)
        Automation(saved.Get()).Put(name, value);
    ExpectUnusual(saved.Get());

    // SHCreateMemStream hands over a reference that the caller owns, so it goes straight into the
    // pointer without another AddRef.
    ComPtr<IStream> stream;
    *stream.GetAddressOf() = SHCreateMemStream(nullptr, 0);
    const auto bag = MakeCom<MemoryBag>();
    ComPtr<IStorage> storage;
    // A null name makes a temporary file, which STGM_DELETEONRELEASE removes once the storage is
    // released.
    ASSERT_EQ(StgCreateDocfile(nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0, &storage),
              S_OK);
    ASSERT_EQ(TryQuery<IPersistStreamInit>(saved.Get())->Save(stream.Get(), FALSE), S_OK);
    // The last argument asks for all properties, defaults included.
    ASSERT_EQ(TryQuery<IPersistPropertyBag>(saved.Get())->Save(bag.Get(), FALSE, TRUE), S_OK);
    ASSERT_EQ(TryQuery<IPersistStorage>(saved.Get())->Save(storage.Get(), TRUE), S_OK);
    // Twelve values in the bag mean that each setting of the table is written and nothing besides.
    // A newly persisted setting fails here until the table has it too.
    EXPECT_EQ(bag->Values.size(), kUnusual.size());

    const ComPtr<IQVDesigner> loaded[] = {NewDesigner(), NewDesigner(), NewDesigner()};
    // Saving left the stream at its end, so loading without this would find nothing to read.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    EXPECT_EQ(TryQuery<IPersistStreamInit>(loaded[0].Get())->Load(stream.Get()), S_OK);
    EXPECT_EQ(TryQuery<IPersistPropertyBag>(loaded[1].Get())->Load(bag.Get(), nullptr), S_OK);
    EXPECT_EQ(TryQuery<IPersistStorage>(loaded[2].Get())->Load(storage.Get()), S_OK);
    TestHost host;
    for (const auto& designer : loaded)
    {
        ExpectUnusual(designer.Get());
        // The settings are checked on both sides of attaching, because being placed in a host must
        // not put any of them back to a default.
        host.AttachControl(designer.Get());
        ExpectUnusual(designer.Get());
    }
}

TEST_F(Settings, AStoredModeOutsideTheStyleAndABadZoomAreCorrected)
{
    const auto designer = NewDesigner();
    const auto bag = MakeCom<MemoryBag>();
    // The mode 8 shares no bit with the style 6, so loading falls back to the in-page design mode.
    bag->Values = {{L"ViewMode", L"8"}, {L"ViewStyle", L"6"}, {L"ZoomPercent", L"0"}};
    TryQuery<IPersistPropertyBag>(designer.Get())->Load(bag.Get(), nullptr);
    EXPECT_EQ(Automation(designer.Get()).Get(L"ViewMode").AsInt(), qvvmInPageDesign);

    // Infinity passes a plain test for a positive number, and NaN fails every ordered comparison,
    // so each needs its own refusal beside zero and negative values.
    for (const double percent : {0.0, -50.0, HUGE_VAL, std::nan("")})
        EXPECT_EQ(designer->put_ZoomPercent(percent), E_INVALIDARG);
    // Neither the stored 0 nor the four refused values may leave a trace.
    EXPECT_EQ(Automation(designer.Get()).Get(L"ZoomPercent").AsDouble(), 100);
}

TEST_F(Settings, AStreamWithARefusedValueLoadsTheOthers)
{
    const auto saved = NewDesigner();
    for (const auto& [name, value] : kUnusual)
        Automation(saved.Get()).Put(name, value);
    ComPtr<IStream> stream;
    *stream.GetAddressOf() = SHCreateMemStream(nullptr, 0);
    ASSERT_EQ(TryQuery<IPersistStreamInit>(saved.Get())->Save(stream.Get(), TRUE), S_OK);
    // The zoom comes last; 0 % is refused by its setter.
    constexpr double kNoZoom = 0.0;
    // Steps back over the last eight bytes, one double, to overwrite just the zoom. A setting
    // streamed after ZoomPercent would be damaged in its place.
    ASSERT_EQ(stream->Seek({.QuadPart = -static_cast<LONGLONG>(sizeof kNoZoom)}, STREAM_SEEK_END, nullptr), S_OK);
    ASSERT_EQ(stream->Write(&kNoZoom, sizeof kNoZoom, nullptr), S_OK);

    // The container refuses one in the middle, so that values come after a refused one either way.
    const auto loaded = NewDesigner();
    PropertyRecorder container(loaded.Get());
    container.RefusedEdit = Automation(loaded.Get()).IdOf(L"Published");
    // Taken before loading, as a refused edit must leave exactly this value behind.
    const double published = Automation(loaded.Get()).Get(L"Published").AsDouble();
    const auto persist = TryQuery<IPersistStreamInit>(loaded.Get());
    ASSERT_EQ(persist->InitNew(), S_OK);
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    // Refused values do not make the load fail, nor do they leave the control dirty.
    EXPECT_EQ(persist->Load(stream.Get()), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    for (const auto& [name, value] : kUnusual)
    {
        // Zoom and Published were refused and are checked below. Options was saved without its
        // quick edit bit, so it differs from the table.
        if (name == L"ZoomPercent" || name == L"Options" || name == L"Published")
            continue;
        EXPECT_EQ(Automation(loaded.Get()).Get(name).AsDouble(), std::stod(value)) << name;
    }
    EXPECT_EQ(Automation(loaded.Get()).Get(L"Published").AsDouble(), published);
    // Published would also stay as it was if the load skipped it, so this proves that the
    // container was really asked.
    EXPECT_NE(std::ranges::count(container.Requested, container.RefusedEdit), 0);
    EXPECT_EQ(Automation(loaded.Get()).Get(L"ZoomPercent").AsDouble(), 100);
}

TEST_F(Settings, TheContainerHearsOfEachChangeAndMayRefuseIt)
{
    const auto designer = NewDesigner();
    PropertyRecorder notices(designer.Get());
    std::vector<DISPID> expected;
    for (const auto& [name, value] : kUnusual)
    {
        const Automation late(designer.Get());
        // Compared just before each write rather than with a list of defaults, because writing
        // Options may already have given a later setting its value. Such a setting, like the
        // repeated write below, must raise no notice.
        if (late.Get(name).AsDouble() != std::stod(value))
            expected.push_back(late.IdOf(name));
        late.Put(name, value);
        late.Put(name, value);
    }
    // Adds nothing to the expected list, so this call must stay silent.
    designer->SetOptionValue(qvdoShowRuler, VARIANT_FALSE);
    EXPECT_EQ(notices.Changed, expected);

    notices.AllowEdits = false;
    // A refusal by the container is reported as S_FALSE, not as an error, and the toolbar stays
    // hidden as the loop left it.
    EXPECT_EQ(designer->put_ShowToolbar(VARIANT_TRUE), S_FALSE);
    EXPECT_FALSE(Automation(designer.Get()).Get(L"ShowToolbar").AsBool());
}

TEST_F(Settings, ThePageShowsTheFirstControlAndAppliesToAll)
{
    const auto first = NewDesigner(), second = NewDesigner();
    first->put_Options(qvdoShowRuler | qvdoShowToolbar);
    first->SetPublishedValue(qvpcScript, VARIANT_FALSE);

    const auto page = TryQuery<IPropertyPage>(CreateFromLibrary(kDesignerLibrary, CLSID_DesignerProps).Get());
    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    // The page allocates these strings with the COM allocator and the caller has to free them.
    for (const LPOLESTR text : {info.pszTitle, info.pszDocString, info.pszHelpFile})
        CoTaskMemFree(text);
    const TestWindow frame(info.size.cx, info.size.cy);
    const RECT bounds = frame.ClientRect();
    // The page itself stands in the middle as an object that is no designer. It must be passed
    // over without keeping the second designer from being reached.
    IUnknown* objects[] = {first.Get(), page.Get(), second.Get()};
    // The objects come before Activate, so that the page has the first designer's values to show
    // when its dialog appears.
    page->SetObjects(std::size(objects), objects);
    ASSERT_EQ(page->Activate(frame, &bounds, FALSE), S_OK);
    page->Show(SW_SHOW);
    Image::OfWindow(frame).Keep(L"property-page");

    const OpenDialog dialog = GetWindow(frame, GW_CHILD);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    for (const int box : {IDC_PROPS_SHOW_MENU_BAR, IDC_PROPS_SHOW_RULERS, IDC_PROPS_FORM_UI, IDC_PROPS_LAYOUT_ON_RIGHT})
        dialog.Click(box);
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    EXPECT_EQ(page->Apply(), S_OK);

    // Only the first designer was changed beforehand, yet both must end up equal: Apply writes the
    // page's whole state, not just the boxes that were clicked.
    for (const auto& designer : {first, second})
    {
        const Automation late(designer.Get());
        // Read as a double because the value lies above the range of a signed 32-bit integer.
        EXPECT_EQ(late.Get(L"Options").AsDouble(), 0xF8FFE0E8);
        EXPECT_EQ(late.Get(L"Published").AsDouble(), 0xFFFFFFDF);
        EXPECT_EQ(late.Get(L"ViewMode").AsInt(), qvvmInPageDesign);
        EXPECT_EQ(late.Get(L"WindowLayout").AsInt(), qvdwlLayoutAtRight);
    }
    // Deactivate destroys the page's dialog while its parent frame still exists, and the empty
    // object list then makes the page let go of the designers.
    page->Deactivate();
    page->SetObjects(0, nullptr);
}
}
}
