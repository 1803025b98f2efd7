// What the three rulers share: they follow the designer's geometry and paint without flicker.
#include "designer/rulers/RulerBaseWnd.h"

#include <new>

#include "designer/controller/DesignerController.h"
#include "designer/window/DesignerWnd.h"
#include "support/draw/BufferedPaint.h"
#include "support/draw/FeedbackPen.h"
#include "support/draw/GdiObjects.h"
#include "support/draw/InterfaceColors.h"
#include "support/draw/UiGlobals.h"

namespace QVDesign
{
CRulerBaseWnd::CRulerBaseWnd(CDesignerWnd& designer)
    : CQVWindowBase({.Name = L"QVRuler", .Style = 0, .Background = std::nullopt}), m_designer(designer)
{
}

CRulerBaseWnd::~CRulerBaseWnd()
{
    Destroy();
}

void CRulerBaseWnd::OnCreate()
{
    m_designer.Design().AddObserver(*this);
}

void CRulerBaseWnd::OnDestroy()
{
    m_designer.Design().RemoveObserver(*this);
}

MessageResult CRulerBaseWnd::OnMessage(const Message& message)
{
    return message.Id == WM_ERASEBKGND ? TRUE : CQVWindowBase::OnMessage(message);
}

void CRulerBaseWnd::Refresh()
{
    if (!Exists() || !m_designer.Report())
        return;
    // A broadcast must reach every view once it has begun: a scale that cannot be built for want of memory is built
    // when the ruler is next painted.
    try
    {
        RecalcScale();
        m_scaleStale = false;
    }
    catch (const std::bad_alloc&)
    {
        m_scaleStale = true;
    }
    Invalidate(false);
}

void CRulerBaseWnd::OnPaint(HDC dc)
{
    const BufferedPaint buffer(dc);
    FillFaceRect(buffer, buffer.Area());
    const UniqueFont font = CreateArialFont();
    const SelectScope selection(buffer, font.get());
    if (!m_designer.Report())
        return;
    if (m_scaleStale)
    {
        RecalcScale();
        m_scaleStale = false;
    }
    DrawScales(buffer);
}

void CRulerBaseWnd::DrawMarks(Axis axis, int first, int second) const
{
    if (!Exists())
        return;
    // A paint that is still due would wipe the marks out, and the next call would leave them behind.
    UpdateWindow(Handle());
    const FeedbackPen pen(Handle(), ScaleToScreen(1), RGB(255, 0, 0));
    for (const int position : {first, second})
    {
        if (axis == Axis::X)
            pen.Line({position, RulerScaleStart()}, {position, RulerScaleEnd()});
        else
            pen.Line({RulerScaleStart(), position}, {RulerScaleEnd(), position});
    }
}
}
