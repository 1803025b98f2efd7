// All the scripts of a report as one text, in which each stands as a function.
#pragma once

#include "model/core/DSObject.h"

namespace QVDesign
{
// One step of indentation, in the listing as in the editor.
inline constexpr std::wstring_view kScriptIndent = L"    ";

struct ScriptEvent
{
    const wchar_t* Name;
    UINT DisplayNameId;
    // The script of an object of the class that has the event.
    std::wstring& (*ScriptOf)(CDSObject& owner);
};

struct ScriptItem
{
    ObjectRef<CDSObject> Owner;
    const ScriptEvent* Event;
    std::wstring Title;
    // Where the script's block lies in the text.
    int Start;
    int End;
};

struct ScriptListing
{
    std::wstring Text;
    std::vector<ScriptItem> Items;
};

// Empty scripts are left out.
ScriptListing ListScripts(CDSReport& report);
}
