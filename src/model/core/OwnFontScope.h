// A template leaves out a font that equals the inherited one. A state that the designer will load again must not.
#pragma once

#include "platform/ScopeExit.h"

namespace QVDesign
{
// While one lives, objects save every font of their own, so that it is still theirs when the inherited font changes.
class [[nodiscard]] OwnFontScope
{
public:
    OwnFontScope() : m_scope(s_active, true) {}

    static bool IsActive() { return s_active; }

private:
    static inline thread_local bool s_active = false;

    ScopedValue<bool> m_scope;
};
}
