// The ordered children that an object owns.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Namespaces.h"

namespace QVDesign
{
// Iterates as plain pointers. A child leaves the list before it is destroyed, so the list is whole at all times.
template <typename T>
class OwnedList
{
public:
    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    OwnedList(OwnedList&& other) noexcept : m_items(std::exchange(other.m_items, {})) {}
    OwnedList& operator=(OwnedList&& other) noexcept
    {
        OwnedList(std::move(other)).swap(*this);
        return *this;
    }
    ~OwnedList() { Clear(); }

    void swap(OwnedList& other) noexcept { m_items.swap(other.m_items); }
    friend void swap(OwnedList& a, OwnedList& b) noexcept { a.swap(b); }

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    T& operator[](int index) const { return *m_items[index]; }

    // Null for an index outside the list.
    T* At(std::int64_t index) const { return index >= 0 && index < Count() ? m_items[index] : nullptr; }

    // The last child for an index past the end; null only when there is none.
    T* AtOrLast(std::int64_t index) const { return At(std::min<std::int64_t>(index, Count() - 1)); }

    // The count when the child is not in the list. Searched from the end, where the child that was added last
    // stands, so that a record of each of many children just added costs no more than the children.
    int IndexOf(const T& child) const
    {
        const auto found = std::find(m_items.rbegin(), m_items.rend(), &child);
        return found == m_items.rend() ? Count() : static_cast<int>(m_items.rend() - found) - 1;
    }
    bool Contains(const T& child) const { return IndexOf(child) < Count(); }

    template <typename Derived>
    Derived& Add(std::unique_ptr<Derived> child)
    {
        m_items.push_back(child.get());
        return *child.release();
    }

    // Takes a child out and hands it to the caller; null when it is not in the list.
    std::unique_ptr<T> Take(const T& child)
    {
        const int index = IndexOf(child);
        std::unique_ptr<T> taken(At(index));
        if (taken)
            m_items.erase(m_items.begin() + index);
        return taken;
    }

    void Remove(const T& child) { Take(child); }

    // Puts a child that was taken out back at its index. The list has room for it, for it never gives back room
    // that it had, so this cannot fail.
    void PutBack(int index, std::unique_ptr<T> child) noexcept
    {
        m_items.insert(m_items.begin() + std::clamp(index, 0, Count()), child.release());
    }

    // `index` is the child's position afterwards; it is held within the list.
    void Move(const T& child, int index)
    {
        if (T* const item = Take(child).release())
            m_items.insert(m_items.begin() + std::clamp(index, 0, Count()), item);
    }

    template <typename Less>
    void Sort(Less less)
    {
        std::ranges::stable_sort(m_items, less);
    }

    void Clear()
    {
        while (!m_items.empty())
        {
            const std::unique_ptr<T> last(m_items.back());
            m_items.pop_back();
        }
    }

private:
    std::vector<T*> m_items;
};
}
