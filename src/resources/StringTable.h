// Declares a text once: the resource compiler sees a string-table entry, C++ sees the name of its id.
#pragma once

#ifdef RC_INVOKED
#define QV_STRING(name, id, text) STRINGTABLE BEGIN id, text END
#else
#define QV_STRING(name, id, text) inline constexpr unsigned name = id;
#endif
