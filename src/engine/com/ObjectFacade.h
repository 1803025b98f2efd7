// A node as a COM object: IQVObject for the designer and IDispatch for hosts. Facades are made on demand and keep
// their node alive, so an object that has left its report stays usable.
#pragma once

#include "engine/com/Scriptable.h"
#include "engine/contract/EngineInterfaces.h"
#include "engine/files/Serializer.h"
#include "engine/objects/Node.h"

namespace QVEngine
{
// Leads from a COM object of this library back to its node.
struct INodeSource : IUnknown
{
    virtual const Node& Source() const = 0;
};
}

__CRT_UUID_DECL(QVEngine::INodeSource, 0x7c1e5a40, 0x93d2, 0x4b6f, 0xa8, 0x31, 0x5e, 0x0c, 0x72, 0xd4, 0x19, 0x21)

namespace QVEngine
{
// Null for the objects of an ordinary report.
using SerializerPtr = std::shared_ptr<Serializer>;

// The node's facade, made when it has none; null for a null node.
ComPtr<IQVObject> WrapNode(const NodePtr& node, const SerializerPtr& serializer);

// Null unless the object is one of ours and of that class. Valid for as long as the object.
const Node* NodeOf(IUnknown* object, const ObjectClass& objectClass);

class ObjectFacade : public Implements<IQVObject, INodeSource, Scriptable>
{
public:
    const Node& Source() const override { return *m_node; }

    STDMETHODIMP GetValue(LPCWSTR name, VARIANT* value) override;
    STDMETHODIMP PutValue(LPCWSTR name, const VARIANT* value) override;
    STDMETHODIMP GetElement(LPCWSTR name, int first, int second, VARIANT* value) override;
    STDMETHODIMP PutElement(LPCWSTR name, int first, int second, const VARIANT* value) override;
    STDMETHODIMP GetElementCount(LPCWSTR name, int first, int* count) override;
    STDMETHODIMP InsertChild(LPCWSTR name, IQVObject** child) override;
    STDMETHODIMP GetPart(LPCWSTR name, int row, int column, BOOL create, IQVObject** part) override;
    STDMETHODIMP Serialize() override;
    STDMETHODIMP Deserialize() override;

protected:
    // The ids from here up are free for a derived class.
    static constexpr DISPID kFirstOwnId = 0x300;

    ~ObjectFacade();

    // For the constructor of the COM object.
    void Bind(NodePtr node, SerializerPtr serializer);

    DISPID IdOf(std::wstring_view name) const override;
    Variant Run(DISPID id, const Invocation& call) override;

    // Throws unless the object belongs to a serialiser.
    Serializer& RequireSerializer() const;

    NodePtr m_node;
    SerializerPtr m_serializer;

private:
    const Member& MemberNamed(LPCWSTR name) const;
    Variant ChildValue(const NodePtr& child) const;
    Variant Get(const Member& member) const;
    void Put(const Member& member, const Variant& value);
    void PutFont(const Member& member, const Variant& value);
    void PutOptional(const Member& member, const Variant& value);
    void SetElement(const Member& member, int first, int second, const Variant& value);

    Variant RunMember(const Member& member, const Invocation& call);
    Variant RunElement(const Member& member, const Invocation& call);
    Variant RunPart(const Member& member, const Invocation& call);
};
}
