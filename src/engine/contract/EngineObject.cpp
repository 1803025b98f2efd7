// The calls behind EngineObject and EngineCollection.
#include "engine/contract/EngineObject.h"

#include "engine/contract/EngineCall.h"

namespace QVEngine
{
// Each call goes through Required, which throws on a null wrapper, and CheckEngineCall, which
// throws the engine's failure with its reason. Named members travel as Variants through GetVariant
// and PutVariant, and list items through ItemVariant and AddVariant; the typed methods only choose
// the interface to ask for. The methods are const because they change the engine's object and not
// the wrapper's pointer.
EngineObject EngineObject::Child(const wchar_t* name) const
{
    return Get<EngineObject>(name);
}

EngineObject EngineObject::InsertChild(const wchar_t* name) const
{
    ComPtr<IQVObject> child;
    CheckEngineCall(Required(m_object).InsertChild(name, child.GetAddressOf()));
    return EngineObject(child);
}

EngineCollection EngineObject::Collection(const wchar_t* name) const
{
    // The list is a member like any other, fetched as a value and then asked for its collection
    // interface.
    return EngineCollection(GetVariant(name).AsObject<IQVCollection>());
}

void EngineObject::Serialize() const
{
    CheckEngineCall(Required(m_object).Serialize());
}

void EngineObject::Deserialize() const
{
    CheckEngineCall(Required(m_object).Deserialize());
}

Variant EngineObject::GetVariant(const wchar_t* name) const
{
    Variant value;
    CheckEngineCall(Required(m_object).GetValue(name, value.Put()));
    return value;
}

void EngineObject::PutVariant(const wchar_t* name, const Variant& value) const
{
    CheckEngineCall(Required(m_object).PutValue(name, &value));
}

Variant EngineObject::GetElementVariant(const wchar_t* name, int first, int second) const
{
    Variant value;
    CheckEngineCall(Required(m_object).GetElement(name, first, second, value.Put()));
    return value;
}

int EngineObject::ElementCount(const wchar_t* name, int first) const
{
    int count = 0;
    CheckEngineCall(Required(m_object).GetElementCount(name, first, &count));
    return count;
}

void EngineObject::PutElementVariant(const wchar_t* name, int first, int second, const Variant& value) const
{
    CheckEngineCall(Required(m_object).PutElement(name, first, second, &value));
}

EngineObject EngineObject::Part(const wchar_t* name, int row, int column, bool create) const
{
    ComPtr<IQVObject> part;
    // With create false this only looks the part up, which is how the Find methods can answer
    // null.
    CheckEngineCall(Required(m_object).GetPart(name, row, column, create, part.GetAddressOf()));
    return EngineObject(part);
}

int EngineCollection::Count() const
{
    // Iteration runs from 1 to this count, so three items end at index 4. A range-based for asks
    // for the end once, so do not add or remove items inside one.
    int count = 0;
    CheckEngineCall(Required(m_items).GetCount(&count));
    return count;
}

EngineObject EngineCollection::Item(int index) const
{
    return EngineObject(ItemVariant(index).AsObject<IQVObject>());
}

EngineObject EngineCollection::Add() const
{
    // The empty argument is for lists whose items need no further choice.
    return EngineObject(AddVariant({}).AsObject<IQVObject>());
}

EngineObject EngineCollection::Add(ZERudov::QVControlType type) const
{
    // The control type crosses the boundary as an integer, because a scoped enumeration does not
    // convert by itself.
    return EngineObject(AddVariant(static_cast<int>(type)).AsObject<IQVObject>());
}

void EngineCollection::Remove(int index) const
{
    CheckEngineCall(Required(m_items).Remove(index));
}

void EngineCollection::Clear() const
{
    CheckEngineCall(Required(m_items).Clear());
}

EnginePicture EngineCollection::Picture(int index) const
{
    // Uses the same engine call as Item but asks for a picture, so it suits only the list of
    // pictures.
    return EnginePicture(ItemVariant(index).AsObject<IQVPicture>());
}

void EngineCollection::Add(const EnginePicture& picture) const
{
    // The item handed back is dropped, and the temporary Variant releases it.
    AddVariant(static_cast<IUnknown*>(picture.Interface()));
}

Variant EngineCollection::ItemVariant(int index) const
{
    Variant item;
    CheckEngineCall(Required(m_items).GetItem(index, item.Put()));
    return item;
}

Variant EngineCollection::AddVariant(const Variant& argument) const
{
    Variant item;
    CheckEngineCall(Required(m_items).Add(&argument, item.Put()));
    return item;
}
}
