// The owner of a BSTR. Texts are std::wstring inside the library and become BSTRs only at a COM call.
#pragma once

#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Win32.h"

namespace QVPlatform
{
// A null BSTR is the empty text.
inline std::wstring_view ViewOf(BSTR text)
{
    return {text ? text : L"", SysStringLen(text)};
}

class Bstr
{
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
        if (!m_text)
            throw std::bad_alloc();
    }
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    Bstr& operator=(Bstr&& other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~Bstr() { SysFreeString(m_text); }

    BSTR Get() const { return m_text; }
    std::wstring_view View() const { return ViewOf(m_text); }
    std::wstring Text() const { return std::wstring(View()); }

    // Hands the text to a caller, who frees it.
    [[nodiscard]] BSTR Detach() { return std::exchange(m_text, nullptr); }

    // Frees the text and gives the place for an out-parameter.
    BSTR* Put()
    {
        SysFreeString(Detach());
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};
}
