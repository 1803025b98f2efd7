// An undo step that fails part-way must leave the design as it was. While a journal is open, each value that a load
// changes is kept before it changes, and changing it and putting it back only swap, so that neither can fail, not
// even when memory has run out.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/core/DSObject.h"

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
    // again. A value whose object has gone since is skipped.
    void PutBack(const ObjectVisitor& touched) noexcept;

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
        auto change = std::make_unique<Kept<T>>(s_open->m_object, s_open->m_inObject, target, std::move(value));
        s_open->m_changes.push_back(std::move(change));
        s_open->m_changes.back()->Swap();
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

    static inline thread_local ChangeJournal* s_open = nullptr;

    std::vector<std::unique_ptr<Change>> m_changes;
    ObjectRef<CDSObject> m_object;
    bool m_inObject = false;
    bool m_joined = false; // Another was open already.
};
}
