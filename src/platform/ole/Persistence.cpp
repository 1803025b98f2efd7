// The three persistence formats of a control.
#include "platform/ole/Persistence.h"

#include "platform/Boundary.h"
#include "platform/com/Automation.h"

namespace QVPlatform
{
namespace
{
constexpr DWORD kStreamVersion = 0x0E00;
constexpr const wchar_t* kContentsStream = L"Contents";

ULONG ValueSize(VARTYPE type)
{
    switch (type)
    {
    case VT_BOOL:
    case VT_I2: return sizeof(SHORT);
    case VT_I4:
    case VT_UI4: return sizeof(LONG);
    case VT_R8: return sizeof(DOUBLE);
    default: throw HResultError(DISP_E_BADVARTYPE);
    }
}

void Read(IStream& stream, void* place, ULONG size)
{
    ULONG done = 0;
    ThrowIfFailed(stream.Read(place, size, &done));
    if (done != size)
        throw HResultError(STG_E_READFAULT);
}

void Write(IStream& stream, const void* bytes, ULONG size)
{
    ULONG done = 0;
    ThrowIfFailed(stream.Write(bytes, size, &done));
    if (done != size)
        throw HResultError(STG_E_WRITEFAULT);
}

Variant ReadValue(IStream& stream)
{
    VARTYPE type = VT_EMPTY;
    Read(stream, &type, sizeof type);
    Variant value;
    Read(stream, &value.llVal, ValueSize(type));
    value.vt = type;
    return value;
}

void LogFailure(IErrorLog* log, const wchar_t* name, HRESULT code)
{
    EXCEPINFO failure{};
    failure.scode = code;
    if (log)
        log->AddError(name, &failure);
}

// A value that its setter refuses keeps its default and costs the others nothing, in every format.
HRESULT PutStoredValue(const Automation& object, const PersistedProperty& property, const Variant& value)
{
    return ComBoundary([&] { object.Put(property.Id, value.ConvertedTo(property.Type)); });
}
}

void Persistence::DescribePersistence(REFCLSID classId, std::span<const PersistedProperty> properties)
{
    m_classId = classId;
    m_properties = properties;
}

void* Persistence::FindInterface(REFIID id)
{
    // IPersistStreamInit starts with exactly the methods of IPersistStream.
    return id == IID_IPersistStream ? Self() : Implements::FindInterface(id);
}

STDMETHODIMP Persistence::GetClassID(CLSID* classId)
{
    return ComAnswer(classId, [this] { return m_classId; });
}

STDMETHODIMP Persistence::InitNew()
{
    m_requiresSave = true;
    return S_OK;
}

STDMETHODIMP Persistence::Load(IStream* stream)
{
    return ComBoundary([&] {
        DWORD version = 0;
        Read(InParam(stream), &version, sizeof version);
        if (version > kStreamVersion)
            throw HResultError(STG_E_OLDDLL);

        // Everything is read before anything is set, so that a damaged stream changes nothing.
        std::vector<Variant> values;
        for (const PersistedProperty& property : m_properties)
            values.push_back(ReadValue(*stream).ConvertedTo(property.Type));

        const Automation object(Self());
        for (size_t index = 0; index < values.size(); ++index)
            PutStoredValue(object, m_properties[index], values[index]);
        m_requiresSave = false;
    });
}

STDMETHODIMP Persistence::Save(IStream* stream, BOOL clearDirty)
{
    return ComBoundary([&] {
        Write(InParam(stream), &kStreamVersion, sizeof kStreamVersion);
        const Automation object(Self());
        for (const PersistedProperty& property : m_properties)
        {
            const Variant value = object.Get(property.Id).ConvertedTo(property.Type);
            Write(*stream, &value.vt, sizeof value.vt);
            Write(*stream, &value.llVal, ValueSize(value.vt));
        }
        m_requiresSave = m_requiresSave && !clearDirty;
    });
}

STDMETHODIMP Persistence::GetSizeMax(ULARGE_INTEGER* size)
{
    return ComBoundary([&] {
        OutParam(size).QuadPart = sizeof kStreamVersion;
        for (const PersistedProperty& property : m_properties)
            size->QuadPart += sizeof(VARTYPE) + ValueSize(property.Type);
    });
}

STDMETHODIMP Persistence::Load(IPropertyBag* bag, IErrorLog* log)
{
    return ComBoundary([&] {
        const Automation object(Self());
        for (const PersistedProperty& property : m_properties)
        {
            // A bag is often written by hand: a missing or bad value must not cost the others.
            Variant value;
            value.vt = property.Type;
            if (FAILED(InParam(bag).Read(property.Name, &value, log)))
                continue;
            const HRESULT status = PutStoredValue(object, property, value);
            if (FAILED(status))
                LogFailure(log, property.Name, status);
        }
        m_requiresSave = false;
    });
}

STDMETHODIMP Persistence::Save(IPropertyBag* bag, BOOL clearDirty, BOOL)
{
    return ComBoundary([&] {
        const Automation object(Self());
        for (const PersistedProperty& property : m_properties)
        {
            Variant value = object.Get(property.Id).ConvertedTo(property.Type);
            ThrowIfFailed(InParam(bag).Write(property.Name, &value));
        }
        m_requiresSave = m_requiresSave && !clearDirty;
    });
}

STDMETHODIMP Persistence::Load(IStorage* storage)
{
    return ComBoundary([&] {
        ComPtr<IStream> stream;
        ThrowIfFailed(
            InParam(storage).OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream));
        return Load(stream.Get());
    });
}

STDMETHODIMP Persistence::Save(IStorage* storage, BOOL sameAsLoad)
{
    return ComBoundary([&] {
        ComPtr<IStream> stream;
        ThrowIfFailed(InParam(storage).CreateStream(
            kContentsStream, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE, 0, 0, &stream));
        return Save(stream.Get(), sameAsLoad);
    });
}
}
