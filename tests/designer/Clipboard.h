// The clipboard as another program sees it.
#pragma once

#include <cstring>
#include <string>

#include "designer/Editing.h"

namespace QVTest
{
inline UINT DesignerFormat()
{
    return RegisterClipboardFormatW(L"CF_VUDIRORIVODUZ6");
}

inline std::string ClipboardBytes()
{
    std::string bytes;
    EXPECT_TRUE(OpenClipboard(nullptr));
    if (const HGLOBAL memory = GetClipboardData(DesignerFormat()))
    {
        bytes.assign(static_cast<const char*>(GlobalLock(memory)), GlobalSize(memory));
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return bytes;
}

// The window of the other program: Windows keeps data only from an owner that emptied the clipboard.
inline HWND OtherProgram()
{
    static const HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    return window;
}

inline void SetClipboardBytes(const std::string& bytes, UINT format = DesignerFormat())
{
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    EXPECT_TRUE(OpenClipboard(OtherProgram()) && EmptyClipboard() && SetClipboardData(format, memory));
    CloseClipboard();
}

// The block's 32-bit numbers: its kind, its two lengths, and then the types of copied controls.
inline std::uint32_t NumberAt(const std::string& block, size_t index)
{
    std::uint32_t number = 0;
    block.copy(reinterpret_cast<char*>(&number), sizeof number, index * sizeof number);
    return number;
}

inline void SetNumberAt(std::string& block, size_t index, std::uint32_t number)
{
    block.replace(index * sizeof number, sizeof number, reinterpret_cast<const char*>(&number), sizeof number);
}

inline void SelectObjects(const ObjectList& objects)
{
    for (CDSObject* object : objects)
        object->Select(object != objects.front());
}

// Answers the block.
inline std::string Copy(const ObjectList& objects)
{
    SelectObjects(objects);
    objects.front()->Designer().RunAction(qvdaEditCopy);
    return ClipboardBytes();
}
}
