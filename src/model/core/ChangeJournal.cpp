// Keeping and putting back the values that an undo step changes.
#include "model/core/ChangeJournal.h"

#include <ranges>

namespace QVDesign
{
ChangeJournal::ChangeJournal() : m_joined(s_open != nullptr)
{
    if (!m_joined)
        s_open = this;
}

ChangeJournal::~ChangeJournal()
{
    PutBack([](CDSObject&) {});
    if (!m_joined)
        s_open = nullptr;
}

void ChangeJournal::Keep() noexcept
{
    Forget();
}

void ChangeJournal::Forget() noexcept
{
    m_changes.clear();
    m_onPutBack.clear();
    m_room.release();
}

void ChangeJournal::PutBack(const ObjectVisitor& touched) noexcept
{
    for (const auto& change : m_changes | std::views::reverse)
    {
        if (change->OfObject && !change->Object)
            continue;
        change->Swap();
        if (CDSObject* const object = change->Object.Get())
        {
            try
            {
                touched(*object);
            }
            catch (...)
            {
                // Showing it again is not what matters here: the value is back.
            }
        }
    }
    for (const std::function<void()>& show : m_onPutBack | std::views::reverse)
    {
        try
        {
            show();
        }
        catch (...)
        {
            // As above.
        }
    }
    Forget();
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
