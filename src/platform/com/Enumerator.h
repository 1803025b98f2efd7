// The IEnum... interfaces, over a snapshot of the items.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/Boundary.h"
#include "platform/com/ComObject.h"

namespace QVPlatform
{
// Item is what the interface hands out, Stored is its owner, and the converter makes the copy that the caller owns.
template <typename Interface, typename Item, typename Stored>
class Enumerator final : public ComObject<Interface>
{
public:
    using Converter = Item (*)(const Stored&);

    Enumerator(std::vector<Stored> items, Converter convert, size_t position = 0)
        : m_items(std::move(items)), m_convert(convert), m_position(position)
    {
    }

    STDMETHODIMP Next(ULONG wanted, Item* items, ULONG* fetched) override
    {
        if (!items || (!fetched && wanted > 1))
            return E_POINTER;
        ULONG ignored = 0;
        return ComBoundary([&] {
            ULONG& count = OutParam(fetched ? fetched : &ignored);
            for (; count < wanted && m_position < m_items.size(); ++count)
                items[count] = m_convert(m_items[m_position++]);
            return count == wanted ? S_OK : S_FALSE;
        });
    }

    STDMETHODIMP Skip(ULONG count) override
    {
        const size_t target = m_position + count;
        m_position = std::min(target, m_items.size());
        return m_position == target ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override
    {
        m_position = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** copy) override
    {
        return ComAnswer(copy, [this] { return MakeCom<Enumerator>(m_items, m_convert, m_position).Detach(); });
    }

private:
    std::vector<Stored> m_items;
    Converter m_convert;
    size_t m_position;
};
}
