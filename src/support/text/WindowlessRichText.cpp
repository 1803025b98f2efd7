// A host that gives the text services nothing but a rectangle and a default format, and one drawing through it.
#include "support/text/WindowlessRichText.h"

#include "platform/com/ComPtr.h"
#include "support/draw/GdiObjects.h"
#include "support/draw/Geometry.h"
#include "support/draw/UiGlobals.h"
#include "support/text/RtfStreams.h"

#include <imm.h>
#include <textserv.h>

namespace ZERudov
{
namespace
{
constexpr int kTwipsPerPoint = 20;

// Lives on the stack, and outlives the services that it hosts.
class DrawingTextHost final : public ITextHost
{
public:
    DrawingTextHost(const RECT& bounds, const IID& hostId) : m_bounds(bounds), m_hostId(hostId)
    {
        LOGFONTW font{};
        GetObjectW(GetInterfaceFont(), sizeof font, &font);
        m_characters.yHeight = RoundToInt(FontHeightToPoints(font.lfHeight) * kTwipsPerPoint);
        m_characters.bCharSet = font.lfCharSet;
        lstrcpynW(m_characters.szFaceName, font.lfFaceName, LF_FACESIZE);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || id == m_hostId ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HDC TxGetDC() override { return GetDC(nullptr); }
    INT TxReleaseDC(HDC dc) override { return ReleaseDC(nullptr, dc); }
    COLORREF TxGetSysColor(int index) override { return GetSysColor(index); }
    HRESULT TxGetClientRect(RECT* rect) override { return Answer(rect, m_bounds); }
    HRESULT TxGetViewInset(RECT* inset) override { return Answer(inset, {}); }
    HRESULT TxGetCharFormat(const CHARFORMATW** format) override { return Answer(format, &m_characters); }
    HRESULT TxGetParaFormat(const PARAFORMAT** format) override { return Answer(format, &m_paragraphs); }
    HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override { return Answer(style, TXTBACK_TRANSPARENT); }
    HRESULT TxGetMaxLength(DWORD* length) override { return Answer(length, MAXLONG); }
    HRESULT TxGetScrollBars(DWORD* bars) override { return Answer(bars, 0); }
    HRESULT TxGetAcceleratorPos(LONG* position) override { return Answer(position, -1); }
    HRESULT TxGetSelectionBarWidth(LONG* width) override { return Answer(width, 0); }
    HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override
    {
        return Answer(bits, mask & (TXTBIT_RICHTEXT | TXTBIT_MULTILINE | TXTBIT_WORDWRAP | TXTBIT_HIDESELECTION));
    }

    // There is no window, and so no scroll bar, caret, timer, focus or input.
    BOOL TxShowScrollBar(INT, BOOL) override { return FALSE; }
    BOOL TxEnableScrollBar(INT, INT) override { return FALSE; }
    BOOL TxSetScrollRange(INT, LONG, INT, BOOL) override { return FALSE; }
    BOOL TxSetScrollPos(INT, INT, BOOL) override { return FALSE; }
    void TxInvalidateRect(const RECT*, BOOL) override {}
    void TxViewChange(BOOL) override {}
    BOOL TxCreateCaret(HBITMAP, INT, INT) override { return FALSE; }
    BOOL TxShowCaret(BOOL) override { return FALSE; }
    BOOL TxSetCaretPos(INT, INT) override { return FALSE; }
    BOOL TxSetTimer(UINT, UINT) override { return FALSE; }
    void TxKillTimer(UINT) override {}
    void TxScrollWindowEx(INT, INT, const RECT*, const RECT*, HRGN, RECT*, UINT) override {}
    void TxSetCapture(BOOL) override {}
    void TxSetFocus() override {}
    void TxSetCursor(HCURSOR, BOOL) override {}
    BOOL TxScreenToClient(POINT*) override { return FALSE; }
    BOOL TxClientToScreen(POINT*) override { return FALSE; }
    HRESULT TxActivate(LONG*) override { return E_NOTIMPL; }
    HRESULT TxDeactivate(LONG) override { return E_NOTIMPL; }
    HRESULT TxGetPasswordChar(wchar_t*) override { return S_FALSE; }
    HRESULT TxGetExtent(SIZEL*) override { return E_NOTIMPL; }
    HRESULT OnTxCharFormatChange(const CHARFORMATW*) override { return S_OK; }
    HRESULT OnTxParaFormatChange(const PARAFORMAT*) override { return S_OK; }
    HRESULT TxNotify(DWORD, void*) override { return S_OK; }
    HIMC TxImmGetContext() override { return nullptr; }
    void TxImmReleaseContext(HIMC) override {}

private:
    template <typename Value>
    static HRESULT Answer(Value* place, std::type_identity_t<Value> value)
    {
        *place = value;
        return S_OK;
    }

    RECT m_bounds;
    IID m_hostId;
    CHARFORMATW m_characters{.cbSize = sizeof(CHARFORMATW), .dwMask = CFM_ALL, .dwEffects = CFE_AUTOCOLOR};
    PARAFORMAT m_paragraphs{.cbSize = sizeof(PARAFORMAT), .dwMask = PFM_ALIGNMENT, .wAlignment = PFA_LEFT};
};

template <typename Pointer>
Pointer Export(HMODULE library, const char* name)
{
    return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
}

void DrawWindowlessRichText(HMODULE library, HDC dc, const RECT& rect, std::string_view rtf)
{
    const auto create = Export<PCreateTextServices>(library, "CreateTextServices");
    const auto* servicesId = Export<const IID*>(library, "IID_ITextServices");
    const auto* hostId = Export<const IID*>(library, "IID_ITextHost");
    if (!create || !servicesId || !hostId)
        return;

    DrawingTextHost host(rect, *hostId);
    ComPtr<IUnknown> object;
    ComPtr<ITextServices> services;
    if (FAILED(create(nullptr, &host, object.GetAddressOf())) ||
        FAILED(object->QueryInterface(*servicesId, reinterpret_cast<void**>(services.GetAddressOf()))))
        return;

    EDITSTREAM stream = RtfReadStream(rtf);
    LRESULT ignored = 0;
    services->TxSendMessage(EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream), &ignored);

    const RECTL bounds{rect.left, rect.top, rect.right, rect.bottom};
    RECT update = rect;
    services->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, dc, nullptr, &bounds, nullptr, &update, nullptr, 0,
                     TXTVIEW_INACTIVE);
}
}
