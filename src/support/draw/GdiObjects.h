// Pens and fonts of GDI: making them, describing the selected font, and keeping them for reuse.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/Handles.h"
#include "support/vocabulary/Enums.h"

namespace ZERudov
{
// With flat ends and mitred joins, at least one unit wide.
UniquePen CreateGeometricPen(double width, COLORREF color, QVPenStyle style);

// The small font of the rulers' numbers.
UniqueFont CreateArialFont();

HFONT GetDcFont(HDC dc);

// The selected font as it was asked for.
LOGFONTW GetRequestedLogFont(HDC dc);

// The selected font as it was realised; its height is that of the character cell.
LOGFONTW GetDcLogFont(HDC dc);

// The selected font, `ratio` times as wide as a font whose characters are half as wide as high.
LOGFONTW GetWidthLogFont(HDC dc, double ratio);

// Cuts a name that is too long.
void SetFaceName(LOGFONTW& font, std::wstring_view name);

// Between points and the (negative) character height of a font at the screen's resolution.
int PointsToFontHeight(double points);
double FontHeightToPoints(int height);

// Makes each font once. None of its fonts may still be selected when it is destroyed.
class FontCache
{
public:
    HFONT Get(const LOGFONTW& description);

private:
    struct Order
    {
        bool operator()(const LOGFONTW& a, const LOGFONTW& b) const;
    };

    std::map<LOGFONTW, UniqueFont, Order> m_fonts;
};

// The pens or the brushes that are pushed on a device context. Each is made once and kept for its next use.
template <typename Key, typename Owner>
class ToolStack
{
public:
    using Factory = Owner (*)(const Key&);

    ToolStack(HDC dc, Factory create) : m_dc(dc), m_create(create) {}
    ToolStack(const ToolStack&) = delete;
    ToolStack& operator=(const ToolStack&) = delete;

    ~ToolStack()
    {
        while (!m_previous.empty())
            Pop();
    }

    // Valid until the next call.
    auto Get(const Key& key)
    {
        if (const auto found = m_tools.find(key); found != m_tools.end())
            return found->second.get();
        if (m_tools.size() >= kMostKept && m_previous.empty())
            m_tools.clear();
        return m_tools.emplace(key, m_create(key)).first->second.get();
    }

    void Push(const Key& key)
    {
        const HGDIOBJ tool = Get(key);
        m_previous.push_back(SelectObject(m_dc, tool));
    }

    void Pop()
    {
        if (m_previous.empty())
            return;
        SelectObject(m_dc, m_previous.back());
        m_previous.pop_back();
    }

private:
    // The handles of a process are limited, and they are the host's as well.
    static constexpr size_t kMostKept = 256;

    HDC m_dc;
    Factory m_create;
    std::map<Key, Owner> m_tools;
    std::vector<HGDIOBJ> m_previous;
};
}
