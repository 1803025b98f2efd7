// The root of the design tree's classes: what the designer can do to any object without knowing its class.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/core/ClassIds.h"
#include "model/core/GeometryPair.h"
#include "model/core/ObjectPath.h"
#include "platform/Text.h"
#include "platform/com/ComPtr.h"

namespace QVEngine
{
class EngineObject;
class EngineReport;
enum class ObjectKind : int;
}
namespace ZERudov
{
struct BorderRecord;
struct PenRecord;
}
namespace QVProperty
{
class CPropertyBase;
}
namespace QVUndoRedo
{
class CUndoHistory;
}

namespace QVDesign
{
class CDesignState;
class DesignInteraction;
class DesignSite;
class CDSObject;
class CDSReport;
class CSelectionList;
class EngineExchange;
struct ObjectRelationGroup;
class TreeRoot;

using ObjectList = std::vector<CDSObject*>;
using ObjectVisitor = std::function<void(CDSObject&)>;

// What all objects of one class share.
struct ObjectType
{
    DSClassId ClassId = ClassId::Object;
    const wchar_t* Name = L""; // The English type name.
    UINT LocalNameId = 0;      // The type word in the string table.
};

enum class SelectState
{
    None,
    Selected,
    Primary, // The last of several.
};

// What an object stands for when it is dragged from the explorer onto the layout.
enum class DataKind
{
    None,
    Field,
    Parameter,
};

// An object caches the values of one engine object; the engine sees them again only when the object is saved.
// Parents own their children. Undo, a reload or a host's event handler can replace any object, so whoever keeps
// one for longer than a call keeps an ObjectRef or a path.
class CDSObject
{
public:
    CDSObject(const CDSObject&) = delete;
    CDSObject& operator=(const CDSObject&) = delete;
    virtual ~CDSObject();

    std::wstring Name;
    std::wstring Tag;

    // Null for the report.
    CDSObject* Parent() const { return m_parent; }
    CDSReport& Report() const { return m_report; }
    DesignSite& Designer() const;
    DesignInteraction& Interaction() const;
    CDesignState& Design() const;
    CSelectionList& Selection() const;
    CUndoHistory& History() const;
    const UnitScale& Scale() const;
    bool IsDescendantOf(const CDSObject& ancestor) const;

    virtual ObjectType GetType() const = 0;
    DSClassId GetClassId() const { return GetType().ClassId; }
    bool IsKindOf(DSClassId ancestor) const { return IsKindOfClassId(GetClassId(), ancestor); }
    virtual DataKind GetDataKind() const { return DataKind::None; }
    // The object's icon in the explorer.
    virtual int GetImageIndex() const { return m_imageIndex; }

    virtual std::wstring GetName() const { return Name; }
    virtual std::wstring GetTypeName() const { return GetType().Name; }
    virtual std::wstring GetLocalTypeName() const;
    // The local or the English type name, as AsNativeUI says.
    virtual std::wstring GetTypeDisplayName() const;
    // What the explorer and captions show.
    virtual std::wstring GetDisplayName() const;
    virtual std::wstring GetNameOrTypeName() const;
    // With the parent's name in front, for messages and the inspector's picker.
    virtual std::wstring GetFullName() const;
    // The dotted names from the report down, for the script editors.
    std::wstring GetQualifiedName() const;
    // How a memo or an expression refers to the object.
    virtual std::wstring GetReferenceText() const;
    virtual bool IsNameUnique(std::wstring_view name) const;
    // Stores the name and tells the observers, also when it is the same.
    virtual void Rename(const std::wstring& name);
    virtual void ReapplyName() { Rename(GetName()); }
    // Names a new object, of which nobody needs to be told.
    void AssignName(const std::wstring& name);

    ObjectPath GetPath() const;
    // The child that one step leads to; null when there is none.
    virtual CDSObject* FindChild(const ObjectPathElement&) { return nullptr; }
    // Makes a new child in the place that a step names; null when there can be none.
    virtual CDSObject* CreateChild(const ObjectPathElement&) { return nullptr; }
    // The child that has taken the place of a deleted one: the last, when the step lies past the end.
    virtual CDSObject* GetChild(const ObjectPathElement&) { return nullptr; }
    // Visits every object that this one owns directly, whatever its kind.
    virtual void ForEachChild(const ObjectVisitor&) {}
    // Visits this object and those below it that share the report's name space: bands, groups and free controls.
    virtual void ForEachObject(const ObjectVisitor& visit) { visit(*this); }
    // Appends the children that the explorer shows under this object.
    virtual void AddChildrenToExplorer(ObjectList&) {}
    // Appends the descendants that the inspector's picker lists after this object.
    virtual void AddChildrenToInspectorList(ObjectList&) {}
    void AddToInspectorList(ObjectList& list);

    // The object that is deleted in this one's place; null when it cannot be deleted.
    virtual CDSObject* GetDeleteTarget() { return this; }
    // Records the deletion that is about to happen in the object's own way, and answers whether it did; when it
    // answers false, the deletion is recorded as the removal of this object.
    virtual bool RecordOwnDeletion() { return false; }
    // Has the parent destroy this object. Callers use RemoveObject or DeleteObject.
    virtual void RemoveFromParent() {}
    virtual void MoveToIndex(int) {}
    // Appends the links that lead to this object or to one below it, so that undo can make them again.
    void CollectRelations(std::vector<ObjectRelationGroup>& groups);

    SelectState GetSelectState() const { return m_selectState; }
    bool IsSelected() const { return m_selectState != SelectState::None; }
    // For the selection list only.
    void SetSelectState(SelectState state);
    virtual void Select([[maybe_unused]] bool extend = false) {}

    virtual bool HasFont() const { return false; }
    // The own font or else the inherited one. Fonts are shared: a change makes a new one.
    virtual IFont* GetFont() const { return nullptr; }
    // Null while the font is inherited.
    virtual IFont* GetOwnFont() const { return GetFont(); }
    virtual void SetFont(IFont*) {}
    virtual BorderRecord* GetBorder() { return nullptr; }
    virtual void OnBorderChanged() {}
    virtual PenRecord* GetPen() { return nullptr; }
    virtual PenRecord* GetSecondPen() { return nullptr; }

    // A fresh scratch object of the controller's serialiser, to save this object into or to restore it from.
    virtual EngineObject GetEngineObject() const;
    // Loads the object, between BeforeLoad and AfterLoad. Every load goes through here.
    void AttachEngineObject(const EngineObject& engine, bool withChildren);
    // Both run Exchange; an override adds only what differs between the two directions.
    virtual void LoadFromEngine(const EngineObject& engine, bool withChildren);
    virtual void SaveToEngine(const EngineObject& engine, bool withChildren);
    // Converts the lengths that this object itself stores in report units; their pixels stay.
    virtual void ConvertLengths(const UnitChange&) {}

    // Marks the object's place on the layout for painting.
    virtual void Invalidate() {}
    // Lays out the grid that the object is or lives in.
    virtual void RecalcLayout() {}
    // Repaint, Relayout, NotifyChanged and ReloadReport are what the refresh flags of a property ask for.
    virtual void Repaint() {}
    virtual void Relayout(const CPropertyBase*) {}
    virtual void NotifyChanged();
    // Brings every view up to date after the object came back; by default by rebuilding the whole tree.
    virtual void ReloadReport();

protected:
    CDSObject(CDSObject& parent, int imageIndex);
    // For the report, which is the root of its own tree and is shown by `owner`.
    CDSObject(CDSReport& self, TreeRoot& root, DesignSite& owner);

    // For GetEngineObject.
    EngineObject Scratch(ObjectKind kind) const;

    // This object's step in a path. An object without one (Kind None) shares its parent's path.
    virtual ObjectPathElement GetPathElement() const { return {}; }
    // The one list of the values that are loaded and saved. An override calls its base first.
    virtual void Exchange(EngineExchange& engine);
    virtual void BeforeLoad(const EngineObject&, [[maybe_unused]] bool withChildren) {}
    virtual void AfterLoad() {}
    virtual void OnNameAssigned() {}
    virtual void OnSelectStateChanged() {}

private:
    template <typename>
    friend class ObjectRef;

    CDSObject* const m_parent;
    CDSReport& m_report;
    TreeRoot& m_root;
    DesignSite& m_site; // Kept here, so that no object asks the report for it while the report is destroyed.
    const int m_imageIndex;
    SelectState m_selectState = SelectState::None;
    mutable std::shared_ptr<const bool> m_lifetime; // Made for the first ObjectRef.
};

// A pointer to an object that turns null when the object is destroyed.
template <typename T>
class ObjectRef
{
public:
    ObjectRef() = default;
    ObjectRef(T* object) : m_object(object)
    {
        if (const CDSObject* const base = object)
        {
            if (!base->m_lifetime)
                base->m_lifetime = std::make_shared<const bool>();
            m_lifetime = base->m_lifetime;
        }
    }

    T* Get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<const bool> m_lifetime;
};

// Takes the object and its descendants out of the selection and destroys them, without an undo record.
void RemoveObject(CDSObject& object);

// The first of `objects` with that Name, ignoring case; null for an empty name.
template <typename Objects>
std::ranges::range_value_t<Objects> FindByName(const Objects& objects, std::wstring_view name)
{
    const auto found = std::ranges::find_if(objects, [&](auto* object) { return EqualsNoCase(object->Name, name); });
    return name.empty() || found == objects.end() ? nullptr : *found;
}
}
