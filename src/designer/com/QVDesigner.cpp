// The control's life, its window and its events.
#include "designer/com/QVDesigner.h"

#include "designer/com/DispatchIds.h"
#include "platform/ScopeExit.h"

namespace QVDesign
{
namespace
{
// A load sets them in this order, so a later one wins over an earlier one that shares its bits.
constexpr PersistedProperty kPersistedProperties[] = {
    {L"ShowExplorer", PropertyId::ShowExplorer, VT_BOOL},
    {L"ShowInspector", PropertyId::ShowInspector, VT_BOOL},
    {L"OnlyLayout", PropertyId::OnlyLayout, VT_BOOL},
    {L"AsNativeUI", PropertyId::AsNativeUI, VT_BOOL},
    {L"Options", PropertyId::Options, VT_UI4},
    {L"Published", PropertyId::Published, VT_UI4},
    {L"WindowLayout", PropertyId::WindowLayout, VT_I4},
    {L"ShowToolbar", PropertyId::ShowToolbar, VT_BOOL},
    {L"EnableQuickEdit", PropertyId::EnableQuickEdit, VT_BOOL},
    {L"ViewMode", PropertyId::ViewMode, VT_I4},
    {L"ViewStyle", PropertyId::ViewStyle, VT_I4},
    {L"ZoomPercent", PropertyId::ZoomPercent, VT_R8},
};
}

CQVDesigner::CQVDesigner()
{
    // Gives the OLE side what it cannot know by itself: the class, the interface for events, the
    // property page and the list of properties to save.
    DescribeControl({CLSID_QVDesigner, DIID__IQVDesignerEvents, CLSID_DesignerProps, kPersistedProperties});
}

CQVDesigner::~CQVDesigner()
{
    // Done here and not left to a base class, because once this destructor has finished, virtual
    // calls no longer reach the overrides of this class.
    Shutdown();
}

IOleObject& CQVDesigner::ControlObject() const
{
    // COM knows no const.
    return const_cast<CQVDesigner&>(*this);
}

// Page Up, Page Down, End, Home and the four arrows.
bool CQVDesigner::KeepsKey(UINT key) const
{
    // The eight virtual key codes are consecutive, from VK_PRIOR (0x21) to VK_DOWN (0x28), so one
    // range test covers them.
    return key >= VK_PRIOR && key <= VK_DOWN;
}

void CQVDesigner::OnDraw(HDC dc, const RECT&)
{
    DrawTabBar(dc);
}

MessageResult CQVDesigner::OnMessage(const Message& message)
{
    // Handling a message can raise an event in which the host releases the control. The lock spans
    // both calls, so the object is still there for the second.
    const DesignerLock lock(*this);
    const MessageResult result = CDesignerWnd::OnMessage(message);
    // The designer window goes first, and the control part sees just the messages that it left
    // without a result.
    return result ? result : OnControlMessage(message);
}

HRESULT CQVDesigner::Run(const std::function<void()>& body) noexcept
{
    // Declared outside ComBoundary, so the lock is still held while an exception from the body is
    // turned into a result code.
    const DesignerLock lock(*this);
    return ComBoundary(body);
}

HRESULT CQVDesigner::RunOnDesign(const std::function<void()>& body) noexcept
{
    // Both a report and a window are needed. Without them the call succeeds and does nothing, so a
    // host may set things up early without an error.
    return Report() && Handle() ? Run(body) : S_OK;
}

HRESULT CQVDesigner::Answer(VARIANT_BOOL* answer, bool value) noexcept
{
    // The caller works out the value beforehand, and no report or window is asked for.
    return ComAnswer(answer, [value] { return ToVariantBool(value); });
}

void CQVDesigner::Raise(DISPID event, std::vector<Variant> arguments)
{
    const DesignerLock lock(*this);
    // The flag covers whatever the handler calls back into. An event raised inside another one
    // must leave it set when it ends, hence a scoped value and not a plain reset to false.
    const ScopedValue inHostEvent(m_inHostEvent, true);
    FireEvent(event, std::move(arguments));
}

// A handler may cancel and then run an action of its own, whose event must not undo that.
bool CQVDesigner::RaiseCancellable(DISPID event, std::vector<Variant> arguments)
{
    // Raise holds a lock of its own, but lets go of it on return. This one keeps the object alive
    // for the members read afterwards.
    const DesignerLock lock(*this);
    const ScopedValue defaultAction(m_defaultAction, true);
    Raise(event, std::move(arguments));
    // Read before the scoped value goes out of scope, so it is this event's answer. If the handler
    // destroyed the window, the default action is dropped as well.
    return m_defaultAction && Handle();
}

void CQVDesigner::RaiseLayoutPanelContextMenu()
{
    Raise(EventId::LayoutPanelContextMenu);
}

void CQVDesigner::RaiseInspectorContextMenu()
{
    Raise(EventId::InspectorContextMenu);
}

void CQVDesigner::RaiseExplorerContextMenu()
{
    Raise(EventId::ExplorerContextMenu);
}

void CQVDesigner::RaiseInspectorChange()
{
    Raise(EventId::InspectorChange);
}

void CQVDesigner::RaiseDataChange()
{
    Raise(EventId::DataChange);
}

bool CQVDesigner::RaiseOpenReport()
{
    return RaiseCancellable(EventId::OpenReport);
}

bool CQVDesigner::RaiseSaveReport()
{
    return RaiseCancellable(EventId::SaveReport);
}

bool CQVDesigner::RaiseBeforeDoAction(QVDesignerAction action)
{
    // The action is passed as a plain int, so that the host gets an ordinary integer variant.
    return RaiseCancellable(EventId::BeforeDoAction, {static_cast<int>(action)});
}

void CQVDesigner::RaiseRequestData(IDispatch* report)
{
    Raise(EventId::RequestData, {report});
}
}
