// Keeping and putting back the values that an undo step changes.
#include "model/core/ChangeJournal.h"

#include <exception>
#include <ranges>

namespace QVDesign
{
// Only the outermost journal becomes s_open. A joined one gathers no changes, so its own Keep or
// PutBack leaves those of the outer journal alone.
ChangeJournal::ChangeJournal() : m_joined(s_open != nullptr)
{
    if (!m_joined)
        s_open = this;
}

ChangeJournal::~ChangeJournal()
{
    try
    {
        // After Keep or PutBack the records are gone, and this does nothing.
        PutBack([](CDSObject&) {});
    }
    catch (...)
    {
        // A journal that is neither kept nor put back is unwound by a failure, which goes on to the caller.
    }
    if (!m_joined)
        s_open = nullptr;
}

void ChangeJournal::Keep() noexcept
{
    Forget();
}

void ChangeJournal::Forget() noexcept
{
    // The records must be destroyed before their blocks are released, because their destructors
    // still run in that memory.
    m_changes.clear();
    m_onPutBack.clear();
    m_room.release();
}

void ChangeJournal::PutBack(const ObjectVisitor& touched)
{
    std::exception_ptr unshown;
    const auto show = [&unshown](const auto& showing) noexcept {
        try
        {
            showing();
        }
        catch (...)
        {
            if (!unshown)
                unshown = std::current_exception();
        }
    };
    // If a value went from 1 to 2 to 3, the records hold 1 and 2. Swapping the last first gives 2,
    // then 1; the other order would end at 2.
    for (const auto& change : m_changes | std::views::reverse)
    {
        // The value lay in an object that has been destroyed, so its reference must not be
        // touched.
        if (change->OfObject && !change->Object)
            continue;
        change->Swap();
        if (CDSObject* const object = change->Object.Get())
            show([&] { touched(*object); });
    }
    for (const std::function<void()>& showing : m_onPutBack | std::views::reverse)
        show(showing);
    Forget();
    if (unshown)
        std::rethrow_exception(unshown);
}

ChangeJournal::ObjectScope::ObjectScope(CDSObject& object)
{
    if (!s_open)
        return;
    ObjectRef<CDSObject> current(&object);
    m_outer = std::exchange(s_open->m_object, std::move(current));
    m_outerInObject = std::exchange(s_open->m_inObject, true);
}

ChangeJournal::ObjectScope::~ObjectScope()
{
    if (!s_open)
        return;
    s_open->m_object = std::move(m_outer);
    s_open->m_inObject = m_outerInObject;
}
}
