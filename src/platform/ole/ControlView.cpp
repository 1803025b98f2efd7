// Drawing for the container, hit tests, and the notices that the picture has changed.
#include "platform/ole/ControlView.h"

#include "platform/Boundary.h"

namespace QVPlatform
{
STDMETHODIMP ControlView::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                               BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_OPAQUE && aspect != DVASPECT_DOCPRINT)
        return DV_E_DVASPECT;
    if (!dc || !bounds)
        return E_INVALIDARG;
    return ComBoundary([&] {
        const SaveDCScope state(dc);
        OnDraw(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom});
    });
}

STDMETHODIMP ControlView::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink)
{
    m_viewSink = sink;
    m_viewAspects = aspects;
    m_viewFlags = flags;
    if (flags & ADVF_PRIMEFIRST)
        SendViewChange();
    return S_OK;
}

STDMETHODIMP ControlView::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink)
{
    if (aspects)
        *aspects = m_viewAspects;
    if (flags)
        *flags = m_viewFlags;
    if (sink)
        *sink = ComPtr(m_viewSink).Detach();
    return S_OK;
}

STDMETHODIMP ControlView::GetExtent(DWORD, LONG, DVTARGETDEVICE*, SIZEL* extent)
{
    return ComAnswer(extent, [this] { return Extent; });
}

STDMETHODIMP ControlView::GetViewStatus(DWORD* status)
{
    return ComAnswer(status, [] { return VIEWSTATUS_SOLIDBKGND | VIEWSTATUS_OPAQUE; });
}

STDMETHODIMP ControlView::QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT point, LONG closeHint, DWORD* hit)
{
    const RECT pixel{point.x, point.y, point.x + 1, point.y + 1};
    return QueryHitRect(aspect, bounds, &pixel, closeHint, hit);
}

STDMETHODIMP ControlView::QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT area, LONG, DWORD* hit)
{
    return ComAnswer(hit, [&] {
        if (aspect != DVASPECT_CONTENT)
            throw HResultError(DV_E_DVASPECT);
        RECT common;
        return IntersectRect(&common, &InParam(bounds), &InParam(area)) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
    });
}

STDMETHODIMP ControlView::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    return ComBoundary([&] {
        OutParam(medium);
        ThrowIfFailed(QueryGetData(format));
        medium->hMetaFilePict = RenderMetafilePicture();
        medium->tymed = TYMED_MFPICT;
    });
}

STDMETHODIMP ControlView::QueryGetData(FORMATETC* format)
{
    if (!format)
        return E_POINTER;
    return format->cfFormat == CF_METAFILEPICT && (format->tymed & TYMED_MFPICT) ? S_OK : DV_E_FORMATETC;
}

HGLOBAL ControlView::RenderMetafilePicture()
{
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT)));
    const HDC dc = memory ? CreateMetaFileW(nullptr) : nullptr;
    if (!dc)
        throw HResultError(STG_E_MEDIUMFULL);

    const SIZE size = HimetricToPixels(Extent);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, size.cx, size.cy, nullptr);
    const HRESULT drawn = ComBoundary([&] { OnDraw(dc, {0, 0, size.cx, size.cy}); });
    const HMETAFILE metafile = CloseMetaFile(dc);
    if (FAILED(drawn))
    {
        DeleteMetaFile(metafile);
        throw HResultError(drawn);
    }

    *static_cast<METAFILEPICT*>(GlobalLock(memory.get())) = {MM_ANISOTROPIC, Extent.cx, Extent.cy, metafile};
    GlobalUnlock(memory.get());
    return memory.release();
}

STDMETHODIMP ControlView::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie)
{
    return ComBoundary([&] {
        OutParam(cookie);
        if (!m_dataSinks)
            ThrowIfFailed(CreateDataAdviseHolder(&m_dataSinks));
        return m_dataSinks->Advise(this, format, flags, sink, cookie);
    });
}

STDMETHODIMP ControlView::DUnadvise(DWORD cookie)
{
    return m_dataSinks ? m_dataSinks->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP ControlView::EnumDAdvise(IEnumSTATDATA** connections)
{
    return ComBoundary([&] {
        OutParam(connections);
        return m_dataSinks ? m_dataSinks->EnumAdvise(connections) : S_OK;
    });
}

void ControlView::SendViewChange()
{
    const ComPtr<IAdviseSink> sink = m_viewSink;
    if (m_viewFlags & ADVF_ONLYONCE)
        m_viewSink.Reset();
    if (sink)
        sink->OnViewChange(DVASPECT_CONTENT, -1);
}

void ControlView::SendDataChange()
{
    if (m_dataSinks)
        m_dataSinks->SendOnDataChange(this, 0, 0);
}
}
