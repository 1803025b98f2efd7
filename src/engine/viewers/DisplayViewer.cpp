// The display viewer control: the column titles of the detail grid above its empty rows.
#include "engine/viewers/SheetLayout.h"
#include "engine/viewers/Viewer.h"
#include "platform/Handles.h"
#include "resources/strings/Engine.h"
#include "support/draw/InterfaceColors.h"
#include "support/util/ResourceStrings.h"

namespace QVEngine
{
namespace
{
class DisplayViewer final : public ComObject<Viewer, IQVDisplayViewer>
{
public:
    DisplayViewer() { DescribeControl({CLSID_QVDisplayViewer}); }
    ~DisplayViewer() override { Destroy(); }

    STDMETHODIMP SetShowBlankRows(BOOL show) override { return SetOption(m_showBlankRows, show); }
    STDMETHODIMP SetCenterView(BOOL center) override { return SetOption(m_centered, center); }

private:
    HRESULT SetOption(bool& option, BOOL value)
    {
        option = value;
        Invalidate();
        return S_OK;
    }

    bool IsCentered() const override { return m_centered; }

    SIZE LayOut(const EngineReport& report) override
    {
        m_grid = report ? std::optional(LayOutGrid(report)) : std::nullopt;
        return m_grid ? m_grid->Titles.Size : SIZE{};
    }

    void Paint(HDC dc, const RECT& area, POINT origin) const override
    {
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (!m_grid)
            return;
        if (m_grid->ColumnEdges.empty())
            return PaintNotice(dc, area);
        if (m_showBlankRows && m_grid->RowHeight > 0)
            PaintBlankRows(dc, {origin.x - 1, origin.y + m_grid->Titles.Size.cy - 1}, area.bottom);
        PaintSheet(dc, m_grid->Titles, origin);
    }

    // The corner is where the grid's left line meets the line below the titles.
    void PaintBlankRows(HDC dc, POINT corner, int bottom) const
    {
        const auto rule = [&](const RECT& line) { ZERudov::FillRectWithColor(dc, line, kGuideColor); };
        for (int y = corner.y; y < bottom; y += m_grid->RowHeight)
            rule({corner.x, y, corner.x + m_grid->Titles.Size.cx, y + 1});
        rule({corner.x, corner.y, corner.x + 1, bottom});
        for (const int edge : m_grid->ColumnEdges)
            rule({corner.x + edge, corner.y, corner.x + edge + 1, bottom});
    }

    static void PaintNotice(HDC dc, RECT area)
    {
        const SelectScope font(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawTextW(dc, ZERudov::LoadResString(IDS_ENGINE_NO_COLUMNS).c_str(), -1, &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    std::optional<GridSheet> m_grid;
    bool m_showBlankRows = false;
    bool m_centered = false;
};
}

ComPtr<IUnknown> CreateDisplayViewer()
{
    return MakeCom<DisplayViewer>()->Identity();
}
}
