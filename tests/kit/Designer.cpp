// Opening a designer in this process, and working on its design.
#include "kit/Designer.h"

#include "designer/bands/BandWindowView.h"
#include "designer/com/QVDesigner.h"
#include "inspector/property/PropertyTableList.h"
#include "model/bands/DSSectionBase.h"
#include "model/properties/PropertyKinds.h"
#include "model/properties/PropertyRegistry.h"
#include "support/format/LocaleSeparators.h"
#include "support/text/RichText.h"
#include "support/util/QVException.h"

namespace QVTest
{
namespace
{
// What the library does when it is loaded.
ComPtr<IQVDesigner> CreateControl()
{
    LoadLocaleSeparators();
    LoadRichEditLibrary();
    InitPropertyRegistry();
    return MakeCom<CQVDesigner>();
}

CDSObject* FindBelow(CDSObject& object, const std::function<bool(CDSObject&)>& matches)
{
    CDSObject* found = matches(object) ? &object : nullptr;
    object.ForEachChild([&](CDSObject& child) { found = found ? found : FindBelow(child, matches); });
    return found;
}

// The inspector picks Booleans and enumerations from a list, so their descriptors read no text.
void HoldValue(CPropertyBase& property, std::wstring_view text)
{
    if (auto* const boolean = dynamic_cast<CBooleanProperty*>(&property))
        boolean->Value = EqualsNoCase(text, CBooleanProperty::TextOf(true, false));
    else if (auto* const choice = dynamic_cast<CEnumProperty*>(&property))
        choice->Value = FindEnumValueByName(text, choice->Entries).value();
    else
        property.SetValueFromText(text);
}

// With the names of its groups in front.
std::wstring PathOf(const CPropertyBase& property)
{
    const CPropertyBase* const group = property.OwningGroup ? property.OwningGroup : property.ParentGroup;
    return group ? PathOf(*group) + L'.' + property.Name : property.Name;
}
}

BandMouse::BandMouse(CDSObject& object)
    : m_designer(object.Designer()), m_mouse(BandWindowOf(TestDesigner::BandOf(object)))
{
}

TestDesigner::TestDesigner(DWORD options)
    : m_control(CreateControl()),
      m_designer(static_cast<CQVDesigner*>(m_control.Get())),
      m_events(m_control.Get(), DIID__IQVDesignerEvents)
{
    ThrowIfFailed(m_control->put_Options(options));
    m_host.AttachControl(m_control.Get());
    m_events.Take();
}

TestDesigner::~TestDesigner() = default;

void TestDesigner::Load(std::string_view json)
{
    Load(ReportFromText(json));
}

void TestDesigner::LoadFile(const std::filesystem::path& path)
{
    const EngineReport report = EngineReport::Create();
    if (!report.LoadFromFile(path.wstring()))
        throw std::runtime_error(ToUtf8(report.LastError()));
    Load(report);
}

void TestDesigner::Load(const EngineReport& report)
{
    ThrowIfFailed(m_control->put_Report(report.Dispatch().Get()));
    m_events.Take();

    // The designer bears with a tree that fails to load; a test is better told.
    if (const std::exception_ptr failure = m_designer->AttachFailure())
        std::rethrow_exception(failure);
}

std::string TestDesigner::Saved() const
{
    const EngineReport report = EngineReport::Create();
    Report().SaveToEngine(report, true);
    return TemplateText(report);
}

CDSObject* TestDesigner::FindObject(const std::function<bool(CDSObject&)>& matches) const
{
    return FindBelow(Report(), matches);
}

void TestDesigner::Select(std::initializer_list<std::wstring_view> names) const
{
    bool extend = false;
    for (const std::wstring_view name : names)
        Find(name).Select(std::exchange(extend, true));
}

CPropertyBase& TestDesigner::Property(const CDSObject& object, std::wstring_view path)
{
    // A full path wins over the bare name of a group's member.
    CPropertyBase* member = nullptr;
    for (const auto& property : GetPropertyRegistry())
    {
        if (!object.IsKindOf(property->OwnerClass))
            continue;
        if (PathOf(*property) == path)
            return *property;
        for (CPropertyBase* child : property->Children)
        {
            if (PathOf(*child) == path)
                return *child;
        }
        if (!member && property->Name == path)
            member = property.get();
    }
    if (!member)
        throw std::runtime_error(ToUtf8(object.GetTypeName() + L" has no property " + std::wstring(path)));
    return *member;
}

std::wstring TestDesigner::GetProperty(CDSObject& object, std::wstring_view path)
{
    CPropertyBase& property = Property(object, path);
    CPropertyBase& whole = property.OwningGroup ? *property.OwningGroup : property;
    whole.LoadFromObject(object);
    whole.SpreadValueToChildren();
    return property.GetValueText(false);
}

void TestDesigner::SetProperty(CDSObject& object, std::wstring_view path, std::wstring_view text) const
{
    CPropertyBase& property = Property(object, path);
    CPropertyBase& whole = property.OwningGroup ? *property.OwningGroup : property;
    GetProperty(object, path);
    HoldValue(property, text);
    property.Changed = true;
    if (property.OwningGroup)
        whole.GatherChildValues();
    property.Changed = false;

    const UndoGroup step(History());
    const ObjectRef<CDSObject> target(&object);
    if (whole.BeforeHook)
        whole.BeforeHook({&object});
    whole.StoreToObject(object);
    if (!target)
        return;
    object.Invalidate();
    if (whole.RelayoutsContainer)
        object.RecalcLayout();
    if (whole.Refresh & kRefreshObjectChanged)
        object.NotifyChanged();
    if (whole.AfterHook)
        whole.AfterHook({&object});
}

std::wstring TestDesigner::RefusalOf(CDSObject& object, std::wstring_view path, std::wstring_view text) const
{
    try
    {
        SetProperty(object, path, text);
        return {};
    }
    catch (const CQVException& refusal)
    {
        return refusal.Message();
    }
}

void TestDesigner::Undo() const
{
    if (!History().CanUndo())
        throw std::runtime_error("There is nothing to undo");
    History().Undo();
}

void TestDesigner::Redo() const
{
    if (!History().CanRedo())
        throw std::runtime_error("There is nothing to redo");
    History().Redo();
}

CDSSectionBase& TestDesigner::BandOf(CDSObject& object)
{
    for (CDSObject* level = &object; level; level = level->Parent())
    {
        if (auto* const band = dynamic_cast<CDSSectionBase*>(level))
            return *band;
        if (const auto* const cell = dynamic_cast<CDSCellRoot*>(level))
            return cell->GetOwnerSection();
    }
    throw std::runtime_error("The object lies in no band");
}

Image TestDesigner::Screenshot() const
{
    PumpMessages();
    return Image::OfWindow(Designer());
}

Image TestDesigner::Screenshot(CDSObject& object)
{
    PumpMessages();
    return Image::OfWindow(BandWindowOf(BandOf(object)));
}
}
