// The behaviour that every design object starts with.
#include "model/core/DSObject.h"

#include "model/core/ChangeJournal.h"
#include "model/core/DesignSite.h"
#include "model/core/EngineExchange.h"
#include "model/core/ObjectLinks.h"
#include "model/core/SelectionList.h"
#include "model/core/TreeRoot.h"
#include "model/core/UndoHistory.h"
#include "support/util/Names.h"
#include "support/util/ResourceStrings.h"

namespace QVDesign
{
// Gives design objects their shared base: the links to report, root and site, plus naming, paths,
// selection state and the exchange of values with engine objects. A child copies those links from
// its parent, so services such as the selection, the undo history and the scale are reached
// without walking up the tree. Names and paths are built the other way, by recursing through the
// parents. Loading and saving both end in Exchange, which derived classes extend, while renames
// and changes go out as broadcasts of the design state.
CDSObject::CDSObject(CDSObject& parent, int imageIndex)
    : m_parent(&parent),
      m_report(parent.m_report),
      m_root(parent.m_root),
      m_site(parent.m_site),
      m_imageIndex(imageIndex)
{
}

// The null parent ends the upward recursions. The report is still under construction here, so its
// reference is only stored.
CDSObject::CDSObject(CDSReport& self, TreeRoot& root, DesignSite& owner)
    : m_parent(nullptr), m_report(self), m_root(root), m_site(owner), m_imageIndex(0)
{
}

// The derived parts are already gone when this runs, so a virtual call made on the object from
// here reaches only the versions of this class.
CDSObject::~CDSObject()
{
    if (IsSelected())
        Selection().Drop(*this);
}

DesignSite& CDSObject::Designer() const
{
    return m_site;
}

DesignInteraction& CDSObject::Interaction() const
{
    return Designer().Interaction();
}

CDesignState& CDSObject::Design() const
{
    return Designer().Design();
}

CSelectionList& CDSObject::Selection() const
{
    return Design().Selection();
}

CUndoHistory& CDSObject::History() const
{
    return Design().History();
}

const UnitScale& CDSObject::Scale() const
{
    return m_root.PixelsPerUnit();
}

// An object does not count as its own descendant.
bool CDSObject::IsDescendantOf(const CDSObject& ancestor) const
{
    return m_parent && (m_parent == &ancestor || m_parent->IsDescendantOf(ancestor));
}

std::wstring CDSObject::GetLocalTypeName() const
{
    return LoadResString(GetType().LocalNameId);
}

std::wstring CDSObject::GetTypeDisplayName() const
{
    return Designer().Settings().AsNativeUI ? GetLocalTypeName() : GetTypeName();
}

std::wstring CDSObject::GetDisplayName() const
{
    return Name.empty() ? GetTypeDisplayName() : Name;
}

// Uses GetTypeName rather than the display name, so the choice of AsNativeUI plays no part in the
// result here.
std::wstring CDSObject::GetNameOrTypeName() const
{
    return Name.empty() ? GetTypeName() : Name;
}

std::wstring CDSObject::GetFullName() const
{
    // The report and its direct children show their own name alone. Deeper objects get one level
    // in front, however deep they are: Title in Header in Sales gives Header.Title.
    if (!m_parent || !m_parent->m_parent)
        return GetDisplayName();
    return m_parent->GetDisplayName() + L'.' + GetDisplayName();
}

std::wstring CDSObject::GetQualifiedName() const
{
    const std::wstring outer = m_parent ? m_parent->GetQualifiedName() : std::wstring();
    const std::wstring own = GetNameOrTypeName();
    // The dot is added only between two names that are both non-empty. For the same Title the
    // result is Sales.Header.Title.
    return outer.empty() || own.empty() ? outer + own : outer + L'.' + own;
}

std::wstring CDSObject::GetReferenceText() const
{
    return L"[#" + BracketNameIfNeeded(Name) + L"#]";
}

bool CDSObject::IsNameUnique(std::wstring_view name) const
{
    return m_root.IsObjectNameUnique(name);
}

void CDSObject::Rename(const std::wstring& name)
{
    Name = name;
    Design().NotifyObservers(kEventObjectRenamed, this);
}

void CDSObject::AssignName(const std::wstring& name)
{
    Name = name;
    OnNameAssigned();
}

ObjectPath CDSObject::GetPath() const
{
    ObjectPath path = m_parent ? m_parent->GetPath() : ObjectPath();
    if (const ObjectPathElement step = GetPathElement(); step.Kind != ObjectPathKind::None)
        path.push_back(step);
    return path;
}

void CDSObject::AddToInspectorList(ObjectList& list)
{
    list.push_back(this);
    AddChildrenToInspectorList(list);
}

void CDSObject::CollectRelations(std::vector<ObjectRelationGroup>& groups)
{
    if (const auto* attacher = dynamic_cast<const CObjectAttacher*>(this); attacher && attacher->IsLinked())
        groups.push_back({GetPath(), attacher->CollectLinkRelations()});
    // Runs for unlinked objects too, since a link may sit further down. A parent's group comes
    // before those of its children.
    ForEachChild([&](CDSObject& child) { child.CollectRelations(groups); });
}

void CDSObject::SetSelectState(SelectState state)
{
    // The new state is stored before the hook runs, so an override already reads it through
    // GetSelectState. Setting the same state again calls nothing.
    if (std::exchange(m_selectState, state) != state)
        OnSelectStateChanged();
}

EngineObject CDSObject::GetEngineObject() const
{
    return {};
}

EngineObject CDSObject::Scratch(ObjectKind kind) const
{
    return Design().Serialiser().Scratch(kind);
}

void CDSObject::AttachEngineObject(const EngineObject& engine, bool withChildren)
{
    // Declared first, so the journal scope spans all three steps and also closes when one of them
    // throws.
    const ChangeJournal::ObjectScope journal(*this);
    BeforeLoad(engine, withChildren);
    LoadFromEngine(engine, withChildren);
    AfterLoad();
}

void CDSObject::LoadFromEngine(const EngineObject& engine, bool withChildren)
{
    EngineExchange exchange(engine, EngineExchange::Load, withChildren, Scale());
    Exchange(exchange);
}

void CDSObject::SaveToEngine(const EngineObject& engine, bool withChildren)
{
    EngineExchange exchange(engine, EngineExchange::Save, withChildren, Scale());
    Exchange(exchange);
}

void CDSObject::Exchange(EngineExchange& engine)
{
    engine.Value(L"Tag", Tag);
}

void CDSObject::NotifyChanged()
{
    Design().NotifyObservers(kEventObjectsModified, this);
}

void CDSObject::ReloadReport()
{
    Designer().ReloadReportKeepSelection();
}

void RemoveObject(CDSObject& object)
{
    // Bound to the interaction and not to the object, so it can still end after the object has
    // been destroyed.
    const HostEventDeferral deferral(object.Interaction());
    object.Selection().RemoveDescendantsOf(object);
    object.Selection().Remove(object);
    // Comes last, because the object must still exist while the selection looks for it and its
    // descendants. The reference must not be used after this call.
    object.RemoveFromParent();
}
}
