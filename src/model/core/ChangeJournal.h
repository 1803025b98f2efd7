// An undo step that fails part-way must leave the design as it was. While a journal is open, each value that a load
// changes is kept before it changes, and changing it and putting it back only swap, so that neither can fail, not
// even when memory has run out.
#pragma once

#include <functional>
#include <memory>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/core/DSObject.h"
#include "model/core/OwnedList.h"

namespace QVDesign
{
class [[nodiscard]] ChangeJournal
{
public:
    // Opens the journal of this thread. One opened while another is open leaves the changes to that one.
    ChangeJournal();
    ChangeJournal(const ChangeJournal&) = delete;
    ChangeJournal& operator=(const ChangeJournal&) = delete;
    // Puts back what was changed, unless the changes were kept.
    ~ChangeJournal();

    // The changes stay; the values that they replaced are freed.
    void Keep() noexcept;
    // Puts every changed value back, the last first, and says which objects were touched so that they can be shown
    // again. A value whose object has gone since is skipped. Putting back cannot fail; showing can, and the first
    // failure there is thrown once every value is back and every show has run: the caller must hear that what shows
    // the design is behind it.
    void PutBack(const ObjectVisitor& touched);

    static bool IsOpen() noexcept { return s_open != nullptr; }

    // Runs `show` once the values are back, should the journal put them back: it brings what shows them, and is no
    // value of the design, up to date again. A failure there is not the step's. Nothing without an open journal.
    static void OnPutBack(std::function<void()> show)
    {
        if (s_open)
            s_open->m_onPutBack.push_back(std::move(show));
    }

    // Gives the target its new value, keeping the old one in the open journal, if there is one.
    template <typename T>
    static void Store(T& target, T value)
    {
        static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);
        if (!s_open)
        {
            target = std::move(value);
            return;
        }
        // Everything that can fail is done before the target changes.
        s_open->Make<Kept<T>>(s_open->m_object, s_open->m_inObject, target, std::move(value)).Swap();
    }

    // Adds a child to a list, takes one out, or moves one. A child taken out while the journal is open lives on until
    // the journal ends, so that a step that fails can put it back where it was; one added is taken out again.
    template <typename T, typename Derived>
    static Derived& Add(OwnedList<T>& list, std::unique_ptr<Derived> child)
    {
        // Should the list have no room, the change finds nothing to take out.
        if (s_open)
            Record<T>(list, child.get(), ListChangeKind::Added, 0);
        return list.Add(std::move(child));
    }
    // Answers whether the child was in the list.
    template <typename T>
    static bool Take(OwnedList<T>& list, const T& child)
    {
        if (!s_open)
            return list.Take(child) != nullptr;
        const int index = list.IndexOf(child);
        if (index == list.Count())
            return false;
        ListChange<T>& change = Record<T>(list, nullptr, ListChangeKind::Taken, index);
        change.Taken = list.Take(child);
        return true;
    }
    template <typename T>
    static void Move(OwnedList<T>& list, const T& child, int index)
    {
        const int from = list.IndexOf(child);
        if (s_open && from < list.Count())
            Record<T>(list, const_cast<T*>(&child), ListChangeKind::Moved, from);
        list.Move(child, index);
    }

    // While one lives, the values that the journal keeps belong to this object, which may be destroyed before the
    // journal ends.
    class [[nodiscard]] ObjectScope
    {
    public:
        explicit ObjectScope(CDSObject& object);
        ObjectScope(const ObjectScope&) = delete;
        ObjectScope& operator=(const ObjectScope&) = delete;
        ~ObjectScope();

    private:
        ObjectRef<CDSObject> m_outer;
        bool m_outerInObject = false;
    };

private:
    struct Change
    {
        Change(const ObjectRef<CDSObject>& object, bool ofObject) : Object(object), OfObject(ofObject) {}
        virtual ~Change() = default;
        virtual void Swap() noexcept = 0;

        ObjectRef<CDSObject> Object;
        bool OfObject; // Otherwise the value lies outside the design tree, and lives as long as the journal.
    };

    template <typename T>
    struct Kept final : Change
    {
        Kept(const ObjectRef<CDSObject>& object, bool ofObject, T& target, T value)
            : Change(object, ofObject), Target(target), Value(std::move(value))
        {
        }
        void Swap() noexcept override
        {
            using std::swap;
            swap(Target, Value);
        }

        T& Target;
        T Value;
    };

    enum class ListChangeKind
    {
        Added,
        Taken,
        Moved,
    };

    template <typename T>
    struct ListChange final : Change
    {
        ListChange(const ObjectRef<CDSObject>& object, bool ofObject, OwnedList<T>& list, T* child, ListChangeKind kind,
                   int index)
            : Change(object, ofObject), List(list), Child(child), Kind(kind), Index(index)
        {
        }
        ~ListChange() override
        {
            // A child whose list has gone since goes with it, unless something of it is still selected: the selection
            // would be reached through the parent, which has gone.
            if (OfObject && !Object && Taken && HoldsSelection(*Taken))
                static_cast<void>(Taken.release());
        }
        void Swap() noexcept override
        {
            switch (Kind)
            {
            case ListChangeKind::Added: List.Remove(*Child); break;
            case ListChangeKind::Taken: List.PutBack(Index, std::move(Taken)); break;
            case ListChangeKind::Moved: List.Move(*Child, Index); break;
            }
        }

        OwnedList<T>& List;
        T* Child;
        ListChangeKind Kind;
        int Index;
        std::unique_ptr<T> Taken;
    };

    static bool HoldsSelection(CDSObject& object) noexcept
    {
        bool selected = false;
        object.ForEachObject([&selected](CDSObject& part) { selected = selected || part.IsSelected(); });
        return selected;
    }

    // Room for the change is made before the list changes.
    template <typename T>
    static ListChange<T>& Record(OwnedList<T>& list, T* child, ListChangeKind kind, int index)
    {
        return s_open->Make<ListChange<T>>(s_open->m_object, s_open->m_inObject, list, child, kind, index);
    }

    struct Destroy
    {
        void operator()(Change* change) const noexcept { change->~Change(); }
    };

    // A step may change a great many values. Their records come from blocks of the journal's own, all given back
    // at once, so that they leave no scattered holes in the heap that the allocations after the step must search.
    template <typename Kind, typename... Args>
    Kind& Make(Args&&... args)
    {
        static_assert(alignof(Kind) <= alignof(std::max_align_t));
        Kind* const change = ::new (m_room.allocate(sizeof(Kind), alignof(Kind))) Kind(std::forward<Args>(args)...);
        std::unique_ptr<Change, Destroy> owner(change);
        m_changes.push_back(std::move(owner));
        return *change;
    }
    // Destroys the records and gives their blocks back.
    void Forget() noexcept;

    static constexpr size_t kFirstBlock = 4096;
    static inline thread_local ChangeJournal* s_open = nullptr;

    std::pmr::monotonic_buffer_resource m_room{kFirstBlock};
    std::vector<std::unique_ptr<Change, Destroy>> m_changes;
    std::vector<std::function<void()>> m_onPutBack;
    ObjectRef<CDSObject> m_object;
    bool m_inObject = false;
    bool m_joined = false; // Another was open already.
};
}
