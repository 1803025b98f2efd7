// Saves and loads a control's properties in streams, property bags and storages, from one list.
#pragma once

#include <span>

#include "platform/com/ComObject.h"

namespace QVPlatform
{
struct PersistedProperty
{
    const wchar_t* Name;
    DISPID Id;
    // VT_BOOL, VT_I2, VT_I4, VT_UI4 or VT_R8.
    VARTYPE Type;
};

// The values are read and set through the object's IDispatch, in the order of the list; one that its setter refuses
// keeps its default, and the load goes on. A stream holds a 32-bit format version and then each value behind its 16-bit
// type; a storage holds that as its stream "Contents".
class Persistence : public Implements<IPersistStreamInit, IPersistPropertyBag, IPersistStorage>
{
public:
    STDMETHODIMP GetClassID(CLSID* classId) override;
    STDMETHODIMP IsDirty() override { return m_requiresSave ? S_OK : S_FALSE; }
    STDMETHODIMP InitNew() override;

    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

    void* FindInterface(REFIID id) override;

protected:
    void DescribePersistence(REFCLSID classId, std::span<const PersistedProperty> properties);
    void SetRequiresSave() { m_requiresSave = true; }

private:
    IPersistStreamInit* Self() { return this; }

    CLSID m_classId{};
    std::span<const PersistedProperty> m_properties;
    bool m_requiresSave = false;
};
}
