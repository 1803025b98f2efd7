// The calls behind EngineReport.
#include "engine/contract/EngineReport.h"

#include "engine/contract/EngineCall.h"
#include "platform/com/Bstr.h"

namespace QVEngine
{
// Drives a whole report through two interfaces of one object: the base class keeps IQVObject for
// named members, and m_report keeps IQVReport for the calls here. The constructor queries for its
// own references, so callers may pass a pointer that they release afterwards. Saving objects runs
// from BeginSerialize through each object's Serialize to EndSerialize, which yields the block.
// Loading runs from BeginLoad through Deserialize, with IsAtEnd telling when to stop, to EndLoad.
EngineReport::EngineReport(IUnknown* object)
    : EngineObject(TryQuery<IQVObject>(TryQuery<IQVReport>(object).Get())), m_report(TryQuery<IQVReport>(object))
{
}

EngineReport EngineReport::Create()
{
    ComPtr<IQVReport> report;
    // COM must be initialised on this thread. No engine object exists yet to leave a reason, so
    // the plain check is used.
    ThrowIfFailed(CoCreateInstance(CLSID_QVReport, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IQVReport),
                                   reinterpret_cast<void**>(report.GetAddressOf())));
    // The local pointer keeps the report alive until the new wrapper holds references of its own.
    return EngineReport(report.Get());
}

void EngineReport::Clear() const
{
    CheckEngineCall(Required(m_report).Clear());
}

void EngineReport::Finish() const
{
    CheckEngineCall(Required(m_report).Finish());
}

void EngineReport::CopyFrom(const EngineReport& source) const
{
    // Only this wrapper is checked for null; a null source is passed on for the engine to judge.
    CheckEngineCall(Required(m_report).CopyFrom(source.m_report.Get()));
}

void EngineReport::TakeFrom(const EngineReport& source) const
{
    CheckEngineCall(Required(m_report).TakeFrom(source.m_report.Get()));
}

bool EngineReport::LoadFromFile(const std::wstring& path) const
{
    const HRESULT result = Required(m_report).LoadFromFile(path.c_str());
    // S_FALSE counts as success here, so an unreadable file gives false while a real failure
    // throws. S_OK is the only result that gives true.
    CheckEngineCall(result);
    return result == S_OK;
}

bool EngineReport::SaveToFile(const std::wstring& path) const
{
    const HRESULT result = Required(m_report).SaveToFile(path.c_str());
    // Same split as in LoadFromFile: false for a file that could not be written, an exception for
    // a failure.
    CheckEngineCall(result);
    return result == S_OK;
}

std::wstring EngineReport::LastError() const
{
    Bstr reason;
    CheckEngineCall(Required(m_report).GetLastErrorText(reason.Put()));
    return reason.Text();
}

std::wstring EngineReport::FileName() const
{
    Bstr path;
    CheckEngineCall(Required(m_report).GetFileName(path.Put()));
    return path.Text();
}

EngineReport EngineReport::CreateSerializer() const
{
    ComPtr<IQVReport> serializer;
    CheckEngineCall(Required(m_report).CreateSerializer(serializer.GetAddressOf()));
    return EngineReport(serializer.Get());
}

EngineObject EngineReport::Scratch(ObjectKind kind) const
{
    ComPtr<IQVObject> object;
    CheckEngineCall(Required(m_report).CreateScratch(kind, object.GetAddressOf()));
    return EngineObject(object);
}

EngineObject EngineReport::Scratch(ZERudov::QVControlType type) const
{
    ComPtr<IQVObject> control;
    CheckEngineCall(Required(m_report).CreateScratchControl(type, control.GetAddressOf()));
    return EngineObject(control);
}

void EngineReport::BeginSerialize() const
{
    CheckEngineCall(Required(m_report).BeginSerialize());
}

std::vector<std::byte> EngineReport::EndSerialize() const
{
    BYTE* block = nullptr;
    ULONG length = 0;
    CheckEngineCall(Required(m_report).EndSerialize(&block, &length));
    // Reached only when the call succeeded, so a failure throws before the block is looked at.
    return TakeBlock(block, length);
}

void EngineReport::BeginLoad(std::span<const std::byte> block) const
{
    // Same 32-bit limit as for pictures, but here it throws, as this method has no status to
    // return.
    if (block.size() > MAXDWORD)
        throw HResultError(E_INVALIDARG);
    const auto* bytes = reinterpret_cast<const BYTE*>(block.data());
    CheckEngineCall(Required(m_report).BeginLoad(bytes, static_cast<ULONG>(block.size())));
}

bool EngineReport::IsAtEnd() const
{
    // Starts as TRUE, so that a reading loop would stop rather than run on if the value were left
    // unwritten.
    BOOL atEnd = TRUE;
    CheckEngineCall(Required(m_report).IsAtEnd(&atEnd));
    return atEnd;
}

void EngineReport::EndLoad() const noexcept
{
    // The result is ignored and a null report is skipped, because an exception leaving a noexcept
    // method would end the program. That lets clean-up code call this while another exception is
    // in flight.
    if (m_report)
        m_report->EndLoad();
}

EnginePicture EngineReport::CreatePicture() const
{
    ComPtr<IQVPicture> picture;
    CheckEngineCall(Required(m_report).CreatePicture(picture.GetAddressOf()));
    return EnginePicture(picture);
}

EnginePicture EngineReport::SystemPicture(int index) const
{
    ComPtr<IQVPicture> picture;
    CheckEngineCall(Required(m_report).GetSystemPicture(index, picture.GetAddressOf()));
    return EnginePicture(picture);
}

InterfaceSettings EngineReport::Settings() const
{
    ComPtr<IQVObject> object;
    CheckEngineCall(Required(m_report).GetSettings(object.GetAddressOf()));
    // The settings are read one by one into a plain struct, so the result is a snapshot: later
    // changes show only after another call. A name that the settings object does not know makes
    // the whole call throw.
    const EngineObject settings(object);
    return {
        .FaceColor = settings.Get<COLORREF>(L"FaceColor"),
        .GradientBars = settings.Get<bool>(L"GradientBars"),
        .MoneyUnits = settings.Get<std::wstring>(L"MoneyUnits"),
        .SmartLineBreak = settings.Get<bool>(L"SmartLineBreak"),
        .DistributeLines = settings.Get<bool>(L"DistributeLines"),
        .LineStartForbiddenChars = settings.Get<std::wstring>(L"LineStartForbiddenChars"),
        .LineEndForbiddenChars = settings.Get<std::wstring>(L"LineEndForbiddenChars"),
        .HoverTime = settings.Get<int>(L"HoverTime"),
    };
}

HINSTANCE EngineReport::LanguageModule() const
{
    HINSTANCE module = nullptr;
    CheckEngineCall(Required(m_report).GetLanguageModule(&module));
    return module;
}

bool EngineReport::IsDataPrepared() const
{
    // The engine fills a BOOL, which is an int and not a bool, hence the separate local.
    BOOL prepared = FALSE;
    CheckEngineCall(Required(m_report).GetDataPrepared(&prepared));
    return prepared;
}

void EngineReport::PrepareData() const
{
    CheckEngineCall(Required(m_report).PrepareData());
}

void EngineReport::SetDesigner(IUnknown* designer) const
{
    // The engine does not count a reference to the designer, so the caller must keep it alive for
    // as long as the report may use it.
    CheckEngineCall(Required(m_report).SetDesigner(designer));
}
}
