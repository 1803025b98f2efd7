// An object of an engine report, and a list of them. The members of each class of object are listed in engine/schema.
// The wrappers are counted references that may be null; every call throws HResultError when the engine refuses it.
#pragma once

#include <string>
#include <type_traits>

#include "engine/contract/EnginePicture.h"
#include "platform/com/Variant.h"

namespace QVEngine
{
class EngineCollection;

class EngineObject
{
public:
    EngineObject() = default;
    explicit EngineObject(ComPtr<IQVObject> object) : m_object(std::move(object)) {}

    explicit operator bool() const { return m_object.Get() != nullptr; }
    bool operator==(const EngineObject& other) const { return m_object.Get() == other.m_object.Get(); }
    IQVObject* Interface() const { return m_object.Get(); }

    // T is bool, an integer, COLORREF, an enumeration, double (finite), std::wstring, Variant (a parameter's Value),
    // ComPtr<IFont>, EnginePicture or EngineReport (a sub-report's Report). The last three are null when never set,
    // and putting null unsets them. A font is copied both ways; a report is copied in and handed out as stored.
    template <typename T>
    T Get(const wchar_t* name) const
    {
        return FromVariant<T>(GetVariant(name));
    }

    template <typename T>
    void Put(const wchar_t* name, const T& value) const
    {
        PutVariant(name, ToVariant(value));
    }

    // A chart's data, counted from 0: "GroupLabels" (group), "SeriesLabels" (series) and "Values" (series, group).
    template <typename T>
    T GetElement(const wchar_t* name, int first, int second = 0) const
    {
        return FromVariant<T>(GetElementVariant(name, first, second));
    }

    // How many are held up to the last that is not empty: of a list, of a table's row `first`, or with -1 its rows.
    int ElementCount(const wchar_t* name, int first = -1) const;

    template <typename T>
    void PutElement(const wchar_t* name, int first, const T& value) const
    {
        PutElementVariant(name, first, 0, ToVariant(value));
    }

    template <typename T>
    void PutElement(const wchar_t* name, int first, int second, const T& value) const
    {
        PutElementVariant(name, first, second, ToVariant(value));
    }

    // Null only for a member that may be absent, such as a report's "DetailGrid".
    EngineObject Child(const wchar_t* name) const;
    // The same, but creates the member when it is absent.
    EngineObject InsertChild(const wchar_t* name) const;
    EngineCollection Collection(const wchar_t* name) const;

    // The parts of a free grid, counted from 1. Find answers null for a part that was never inserted.
    EngineObject FindColumn(int column) const { return Part(L"Columns", 0, column, false); }
    EngineObject FindRow(int row) const { return Part(L"Rows", row, 0, false); }
    EngineObject FindCell(int row, int column) const { return Part(L"Cells", row, column, false); }
    EngineObject InsertColumn(int column) const { return Part(L"Columns", 0, column, true); }
    EngineObject InsertRow(int row) const { return Part(L"Rows", row, 0, true); }
    EngineObject InsertCell(int row, int column) const { return Part(L"Cells", row, column, true); }

    // For objects of a serialiser (EngineReport::CreateSerializer). Serialize appends the whole state to the open
    // block. Deserialize replaces it by the next state of the loaded block, which must be of the same class.
    void Serialize() const;
    void Deserialize() const;

private:
    Variant GetVariant(const wchar_t* name) const;
    void PutVariant(const wchar_t* name, const Variant& value) const;
    Variant GetElementVariant(const wchar_t* name, int first, int second) const;
    void PutElementVariant(const wchar_t* name, int first, int second, const Variant& value) const;
    EngineObject Part(const wchar_t* name, int row, int column, bool create) const;

    template <typename T>
    static T FromVariant(const Variant& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value.AsBool();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<T>(value.AsInt());
        else if constexpr (std::is_floating_point_v<T>)
            return value.AsDouble();
        else if constexpr (std::is_same_v<T, std::wstring>)
            return value.AsText();
        else if constexpr (std::is_same_v<T, ComPtr<IFont>>)
            return value.AsObject<IFont>();
        else if constexpr (std::is_same_v<T, EnginePicture>)
            return T(value.AsObject<IQVPicture>());
        else if constexpr (std::is_base_of_v<EngineObject, T>)
            return T(value.AsObject<IQVObject>());
        else
            return value;
    }

    template <typename T>
    static Variant ToVariant(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value;
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<int>(value);
        else if constexpr (std::is_same_v<T, ComPtr<IFont>>)
            return static_cast<IUnknown*>(value.Get());
        else if constexpr (std::is_same_v<T, EnginePicture> || std::is_base_of_v<EngineObject, T>)
            return static_cast<IUnknown*>(value.Interface());
        else
            return Variant(value);
    }

    ComPtr<IQVObject> m_object;
};

class EngineCollection
{
public:
    class Iterator
    {
    public:
        Iterator(const EngineCollection& items, int index) : m_items(&items), m_index(index) {}

        EngineObject operator*() const { return m_items->Item(m_index); }
        void operator++() { ++m_index; }
        bool operator==(const Iterator&) const = default;

    private:
        const EngineCollection* m_items;
        int m_index;
    };

    EngineCollection() = default;
    explicit EngineCollection(ComPtr<IQVCollection> items) : m_items(std::move(items)) {}

    explicit operator bool() const { return m_items.Get() != nullptr; }

    int Count() const;
    // Counted from 1.
    EngineObject Item(int index) const;
    EngineObject Add() const;
    EngineObject Add(ZERudov::QVControlType type) const;
    void Remove(int index) const;
    void Clear() const;

    // The same for the list of pictures.
    EnginePicture Picture(int index) const;
    void Add(const EnginePicture& picture) const;

    Iterator begin() const { return {*this, 1}; }
    Iterator end() const { return {*this, Count() + 1}; }

private:
    Variant ItemVariant(int index) const;
    Variant AddVariant(const Variant& argument) const;

    ComPtr<IQVCollection> m_items;
};
}
