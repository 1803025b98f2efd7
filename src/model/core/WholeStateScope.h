// A template leaves out what it can do without: a font that equals the inherited one, a border or a cross-tab that
// is switched off. A state that the designer will load again, such as an undo record, must keep all of it.
#pragma once

#include "platform/ScopeExit.h"

namespace QVDesign
{
// While one lives, objects save all that they hold, so that loading it again gives back exactly what was there.
class [[nodiscard]] WholeStateScope
{
public:
    WholeStateScope() : m_scope(s_active, true) {}

    static bool IsActive() { return s_active; }

private:
    static inline thread_local bool s_active = false;

    ScopedValue<bool> m_scope;
};
}
