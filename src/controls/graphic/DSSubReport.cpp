// The sub-report box, and the way into its report.
#include "controls/graphic/DSSubReport.h"

#include "model/core/DesignSite.h"
#include "platform/com/HResult.h"
#include "resources/strings/Designer.h"
#include "resources/strings/TypeNames.h"
#include "support/text/TextDrawing.h"
#include "support/util/ResourceStrings.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
// Shows a sub-report as a placeholder on the layout and manages the report nested in it. The child
// report starts out null; EnsureChildReport creates it on demand, and Exchange carries it with the
// box's other settings. A double click passes the box to the designer, which does the opening.
ObjectType CDSSubReport::GetType() const
{
    return {ClassId::SubReport, ControlKindOf(QVControlType::SubReport).Name, IDS_TYPE_SUB_REPORT};
}

bool CDSSubReport::EnsureChildReport()
{
    try
    {
        // An existing child is kept, so repeated calls do not discard its design. If creation
        // fails, ChildReport stays null and a later call tries again.
        if (!ChildReport)
            ChildReport = EngineReport::Create();
        return true;
    }
    catch (const HResultError&)
    {
        // A failure reported by the engine becomes a plain false; exceptions of other types pass
        // through to the caller.
        return false;
    }
}

void CDSSubReport::DrawContent(CDrawDevice& device, const RECT& content) const
{
    // The type name and the hint stand in braces on two lines; the child's content is not drawn
    // here.
    const std::wstring text = FormatText(L"{%s}\r\n{%s}", GetLocalTypeName(), LoadResString(IDS_SUB_REPORT_HINT));
    DrawAlignedText(device, text, content, QVTextAlign::MiddleCenter);
}

// A double click opens the sub-report's design; the designer opens it once the click has been handled.
void CDSSubReport::EditContent()
{
    Designer().OpenSubReport(*this);
}

void CDSSubReport::Exchange(EngineExchange& engine)
{
    CDSControl::Exchange(engine);
    engine.Value(L"CanGrow", CanGrow);
    engine.Value(L"CanShrink", CanShrink);
    engine.Value(L"SpanToNewPage", SpanToNewPage);
    engine.Value(L"ReportFile", ReportFile);
    engine.Value(L"ParentPageSettings", ParentPageSettings);
    engine.Value(L"ResetPageNumber", ResetPageNumber);
    engine.Value(L"ToNewExcelSheet", ToNewExcelSheet);
    engine.Value(L"HideOnRecordsetEmpty", HideOnRecordsetEmpty);
    ExchangeLink(engine, L"RelationFields", RelationFields);
    // The child is exchanged independently of ReportFile, so a box can carry both.
    engine.Value(L"Report", ChildReport);
}
}
