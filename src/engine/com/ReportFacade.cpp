// IQVReport, and what hosts see of a report besides its members: its file operations.
#include "engine/com/ReportFacade.h"

#include "engine/com/PictureFacade.h"
#include "engine/files/JsonReader.h"
#include "engine/files/JsonWriter.h"
#include "engine/files/WholeFile.h"
#include "engine/objects/ReportStructure.h"
#include "engine/pictures/Picture.h"
#include "engine/schema/Classes.h"
#include "platform/Boundary.h"
#include "platform/com/Bstr.h"

namespace QVEngine
{
namespace
{
// Adds file operations, scratch objects and block transfer to the members of a report node.
// Objects from CreateScratch share the serializer of the object that made them. Writing runs from
// BeginSerialize through their Serialize calls to EndSerialize; reading runs from BeginLoad
// through Deserialize, until IsAtEnd, to EndLoad. On a report without a serializer these calls
// fail with E_UNEXPECTED.
class ReportFacade final : public ComObject<ObjectFacade, IQVReport>
{
public:
    enum class Role
    {
        Report,
        // The report is the serialiser's workbench, and is emptied after each use.
        Serializer,
    };

    ReportFacade(NodePtr report, SerializerPtr serializer, Role role) : m_role(role)
    {
        // Done in the body because the members that Bind sets belong to the base class.
        Bind(std::move(report), std::move(serializer));
    }

    STDMETHODIMP Clear() override
    {
        m_dataPrepared = false;
        return ComBoundary([&] { ClearStructure(*m_node); });
    }

    STDMETHODIMP Finish() override
    {
        return ComBoundary([&] { DropRedundantTitleLayout(*m_node); });
    }

    STDMETHODIMP CopyFrom(IQVReport* source) override
    {
        return ComBoundary([&] {
            const Node* original = NodeOf(source, ReportClass());
            if (!original)
                throw HResultError(E_INVALIDARG);
            // The copy is completed in a separate node and adopted in one step. If copying throws,
            // this report keeps its content, and a report can be copied from itself.
            const NodePtr copy = m_node->Blank();
            copy->CopyFrom(*original);
            m_node->Adopt(*copy);
            m_dataPrepared = false;
        });
    }

    STDMETHODIMP TakeFrom(IQVReport* source) override
    {
        return ComBoundary([&] {
            // NodeOf gives a const node, but Adopt takes the content out of its source, so the
            // source must be changeable.
            Node* const taken = const_cast<Node*>(NodeOf(source, ReportClass()));
            // A report can't take from itself, since it would be source and target of the same
            // move.
            if (!taken || taken == m_node.get())
                throw HResultError(E_INVALIDARG);
            m_node->Adopt(*taken);
            m_dataPrepared = false;
        });
    }

    STDMETHODIMP LoadFromFile(LPCWSTR path) override
    {
        // A load that fails answers S_FALSE, which COM counts as success. Callers must compare
        // with S_OK and can fetch the reason from GetLastErrorText.
        return path ? ComBoundary([&] { return Load(path) ? S_OK : S_FALSE; }) : E_POINTER;
    }

    STDMETHODIMP SaveToFile(LPCWSTR path) override
    {
        return path ? ComBoundary([&] { return Save(path) ? S_OK : S_FALSE; }) : E_POINTER;
    }

    STDMETHODIMP GetFileName(BSTR* path) override
    {
        return ComAnswer(path, [&] { return Bstr(m_fileName).Detach(); });
    }

    STDMETHODIMP GetLastErrorText(BSTR* reason) override
    {
        return ComAnswer(reason, [&] { return Bstr(m_lastError).Detach(); });
    }

    // The new object has its own empty report and its own serializer, independent of the report it
    // is called on.
    STDMETHODIMP CreateSerializer(IQVReport** serializer) override
    {
        return ComAnswer(serializer, [] {
            const auto report = std::make_shared<Node>(ReportClass());
            return MakeCom<ReportFacade>(report, std::make_shared<Serializer>(), Role::Serializer).Detach();
        });
    }

    STDMETHODIMP CreateScratch(ObjectKind kind, IQVObject** object) override
    {
        return ComAnswer(object, [&] { return NewScratch(ClassOfKind(kind)).Detach(); });
    }

    STDMETHODIMP CreateScratchControl(QVControlType type, IQVObject** control) override
    {
        return ComAnswer(control, [&] { return NewScratch(ControlClass(type)).Detach(); });
    }

    STDMETHODIMP BeginSerialize() override
    {
        return ComBoundary([&] { RequireSerializer().BeginWrite(); });
    }

    STDMETHODIMP EndSerialize(BYTE** block, ULONG* length) override
    {
        return ComBoundary([&] {
            // Both out parameters are resolved before EndWrite, so a failure here comes while the
            // serializer still has the text.
            BYTE*& bytes = OutParam(block);
            ULONG& size = OutParam(length);
            const std::string written = RequireSerializer().EndWrite();
            // While a load is still under way the workbench is kept, and EndLoad empties it.
            // RequireSerializer above has already ruled out a null m_serializer.
            if (!m_serializer->IsReading())
                DiscardScratch();
            HandOutBlock(std::as_bytes(std::span(written)), bytes, size);
        });
    }

    STDMETHODIMP BeginLoad(const BYTE* block, ULONG length) override
    {
        return ComBoundary(
            [&] { RequireSerializer().BeginRead({reinterpret_cast<const char*>(block), block ? length : 0}); });
    }

    STDMETHODIMP IsAtEnd(BOOL* atEnd) override
    {
        return ComAnswer(atEnd, [&] { return RequireSerializer().IsAtEnd(); });
    }

    STDMETHODIMP EndLoad() override
    {
        return ComBoundary([&] {
            // Reading is ended before the workbench is emptied; if EndRead throws, the objects
            // read so far stay.
            RequireSerializer().EndRead();
            DiscardScratch();
        });
    }

    STDMETHODIMP CreatePicture(IQVPicture** picture) override
    {
        return ComAnswer(picture, [] { return WrapPicture(nullptr).Detach(); });
    }

    STDMETHODIMP GetSystemPicture(int index, IQVPicture** picture) override
    {
        return ComAnswer(picture, [&] {
            const PicturePtr builtIn = Picture::System(index);
            // An index without a built-in picture gives a null pointer, not an error and not an
            // empty picture.
            return builtIn ? WrapPicture(builtIn).Detach() : nullptr;
        });
    }

    STDMETHODIMP GetSettings(IQVObject** settings) override
    {
        // Each call makes a new node, so two callers do not share settings. It has no serializer
        // and can't be serialised.
        return ComAnswer(settings, [] { return WrapNode(std::make_shared<Node>(SettingsClass()), nullptr).Detach(); });
    }

    // The engine ships no translations.
    STDMETHODIMP GetLanguageModule(HINSTANCE* module) override
    {
        return ComAnswer(module, [] { return nullptr; });
    }

    STDMETHODIMP GetDataPrepared(BOOL* prepared) override
    {
        return ComAnswer(prepared, [&] { return m_dataPrepared; });
    }

    // The engine fetches no records, so a report is ready to be shown as soon as it is asked to be.
    STDMETHODIMP PrepareData() override
    {
        // Holds until the content changes: Clear, CopyFrom, TakeFrom and a successful load set it
        // back.
        m_dataPrepared = true;
        return S_OK;
    }

    STDMETHODIMP SetDesigner(IUnknown* designer) override
    {
        m_designer = designer;
        return S_OK;
    }

    STDMETHODIMP GetDesigner(IUnknown** designer) override
    {
        return ComAnswer(designer, [&] { return m_designer; });
    }

private:
    enum : DISPID
    {
        // Starts at 0x300, above the member and insert ids of the base class, so Run can pass on
        // every id it does not know. The order must match the names in IdOf.
        kLoadFromFile = kFirstOwnId,
        kSaveToFile,
        kLastError,
        kFileName,
    };

    template <typename Operation>
    bool UseFile(const std::wstring& path, Operation operation)
    {
        // Copied first: once the operation has run, nothing may fail, or a done load or save would be reported as
        // failed.
        std::wstring fileName = path;
        // No exception of the operation gets past here. It becomes false plus a stored reason, so
        // a script can test the result without error handling.
        try
        {
            operation();
        }
        catch (...)
        {
            // Emptied first, so that no earlier reason remains if describing this failure throws.
            m_lastError.clear();
            m_lastError = DescribeCurrentException();
            return false;
        }
        // The reason of an earlier failure goes with its memory, which a report that lives on would otherwise keep.
        std::wstring().swap(m_lastError);
        // A swap can't throw, unlike an assignment that may allocate. The name changes only on
        // success, so it is that of the last file loaded or saved.
        m_fileName.swap(fileName);
        return true;
    }

    bool Load(const std::wstring& path)
    {
        return UseFile(path, [&] {
            // The file is read completely before the reader touches the node, so a missing or
            // unreadable file leaves the report as it was.
            ReadTemplate(ReadWholeFile(path), *m_node);
            m_dataPrepared = false;
        });
    }

    bool Save(const std::wstring& path)
    {
        // The whole text is produced before the file is replaced, so a failure in WriteTemplate
        // leaves the old file untouched.
        return UseFile(path, [&] { ReplaceWholeFile(path, WriteTemplate(*m_node)); });
    }

    ComPtr<IQVObject> NewScratch(const ObjectClass& objectClass) const
    {
        // Called only for its check: without a serializer a scratch object could be neither
        // written nor read.
        RequireSerializer();
        return WrapNode(std::make_shared<Node>(objectClass), m_serializer);
    }

    void DiscardScratch()
    {
        // A serializer alone does not mark the workbench: WrapNode may give one to a scratch
        // report, whose content belongs to the caller. The node itself stays, so this facade
        // remains bound to it.
        if (m_role == Role::Serializer)
            m_node->Adopt(*m_node->Blank());
    }

    DISPID IdOf(std::wstring_view name) const override
    {
        const DISPID id = IdInList(name, {L"LoadFromFile", L"SaveToFile", L"LastError", L"FileName"}, kLoadFromFile);
        // The file operations are looked up first and would hide a schema member of the same name.
        return id == DISPID_UNKNOWN ? ObjectFacade::IdOf(name) : id;
    }

    Variant Run(DISPID id, const Invocation& call) override
    {
        switch (id)
        {
        // Yields a Boolean and raises no script error for a failed load; LastError then has the
        // reason.
        case kLoadFromFile: call.ExpectCall(1); return Load(call.Arguments[0].AsText());
        case kSaveToFile: call.ExpectCall(1); return Save(call.Arguments[0].AsText());
        case kLastError: call.ExpectCall(0); return m_lastError;
        case kFileName: call.ExpectCall(0); return m_fileName;
        default: return ObjectFacade::Run(id, call);
        }
    }

    const Role m_role;
    std::wstring m_fileName;
    std::wstring m_lastError;
    bool m_dataPrepared = false;
    IUnknown* m_designer = nullptr;
};
}

ComPtr<IUnknown> CreateReport()
{
    // A null serializer marks an ordinary report. The facade alone keeps the node alive, so the
    // report ends with its last COM reference.
    return WrapReport(std::make_shared<Node>(ReportClass()), nullptr).Get();
}

ComPtr<IQVObject> WrapReport(NodePtr report, SerializerPtr serializer)
{
    // The role is Report even if a serializer is given; only CreateSerializer makes a workbench.
    return MakeCom<ReportFacade>(std::move(report), std::move(serializer), ReportFacade::Role::Report).Get();
}
}
