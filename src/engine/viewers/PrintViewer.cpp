// The print viewer control: one sheet of paper on the workspace.
#include "engine/viewers/SheetLayout.h"
#include "engine/viewers/Viewer.h"
#include "support/draw/Geometry.h"

namespace QVEngine
{
namespace
{
class PrintViewer final : public ComObject<Viewer>
{
public:
    PrintViewer() { DescribeControl({CLSID_QVPrintViewer}); }
    ~PrintViewer() override { Destroy(); }

private:
    static constexpr int kShadow = 4;

    bool IsCentered() const override { return true; }

    SIZE LayOut(const EngineReport& report) override
    {
        m_sheet = report ? LayOutPage(report) : Sheet{};
        return m_sheet.Size;
    }

    void Paint(HDC dc, const RECT& area, POINT origin) const override
    {
        FillRect(dc, &area, GetSysColorBrush(COLOR_APPWORKSPACE));
        const RECT shadow = ZERudov::RectAt(origin.x + kShadow, origin.y + kShadow, m_sheet.Size.cx, m_sheet.Size.cy);
        FillRect(dc, &shadow, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
        PaintSheet(dc, m_sheet, origin);
    }

    Sheet m_sheet;
};
}

ComPtr<IUnknown> CreatePrintViewer()
{
    return MakeCom<PrintViewer>()->Identity();
}
}
