// Owners for GDI, USER and kernel handles, and scopes for what is borrowed from a device context.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/Win32.h"

namespace QVPlatform
{
template <auto Release>
struct HandleDeleter
{
    void operator()(auto handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using UniqueHandleOf = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Release>>;

// The address of an imported function is not a constant, so these stand between the owners and the system.
namespace Release
{
// clang-format off
inline void GdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void DeviceContext(HDC dc) { DeleteDC(dc); }
inline void MetaFile(HENHMETAFILE file) { DeleteEnhMetaFile(file); }
inline void Menu(HMENU menu) { DestroyMenu(menu); }
inline void Icon(HICON icon) { DestroyIcon(icon); }
inline void Images(HIMAGELIST images) { ImageList_Destroy(images); }
inline void Module(HMODULE module) { FreeLibrary(module); }
inline void Global(HGLOBAL memory) { GlobalFree(memory); }
inline void Kernel(HANDLE handle) { CloseHandle(handle); }
// clang-format on
}

using UniquePen = UniqueHandleOf<HPEN, Release::GdiObject>;
using UniqueBrush = UniqueHandleOf<HBRUSH, Release::GdiObject>;
using UniqueFont = UniqueHandleOf<HFONT, Release::GdiObject>;
using UniqueBitmap = UniqueHandleOf<HBITMAP, Release::GdiObject>;
using UniqueRegion = UniqueHandleOf<HRGN, Release::GdiObject>;
using UniqueDC = UniqueHandleOf<HDC, Release::DeviceContext>;
using UniqueMetaFile = UniqueHandleOf<HENHMETAFILE, Release::MetaFile>;
using UniqueMenu = UniqueHandleOf<HMENU, Release::Menu>;
using UniqueIcon = UniqueHandleOf<HICON, Release::Icon>;
using UniqueImageList = UniqueHandleOf<HIMAGELIST, Release::Images>;
using UniqueModule = UniqueHandleOf<HMODULE, Release::Module>;
using UniqueGlobal = UniqueHandleOf<HGLOBAL, Release::Global>;
using UniqueHandle = UniqueHandleOf<HANDLE, Release::Kernel>;

// Takes over the result of CreateFile; the owner is empty when that failed.
inline UniqueHandle OwnFile(HANDLE file)
{
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Keeps a pen, brush, font or bitmap selected into a device context.
class [[nodiscard]] SelectScope
{
public:
    SelectScope(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    SelectScope(const SelectScope&) = delete;
    SelectScope& operator=(const SelectScope&) = delete;
    ~SelectScope() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Restores the whole state of a device context.
class [[nodiscard]] SaveDCScope
{
public:
    explicit SaveDCScope(HDC dc) : m_dc(dc), m_state(SaveDC(dc)) {}
    SaveDCScope(const SaveDCScope&) = delete;
    SaveDCScope& operator=(const SaveDCScope&) = delete;
    ~SaveDCScope() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

// The device context of a window's client area, or of the screen for a null window.
class [[nodiscard]] ClientDC
{
public:
    explicit ClientDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ClientDC(const ClientDC&) = delete;
    ClientDC& operator=(const ClientDC&) = delete;
    ~ClientDC() { ReleaseDC(m_window, m_dc); }

    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// Loads a library that belongs to Windows, from the system directory only. Empty when it is missing.
inline UniqueModule LoadSystemLibrary(const wchar_t* name)
{
    return UniqueModule(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}
}
