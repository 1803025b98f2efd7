// What the drawing device costs over the least that GDI needs to paint a band of framed text boxes.
#include <algorithm>
#include <string_view>
#include <vector>

#include "Measure.h"
#include "support/draw/DCDevice.h"
#include "support/draw/DrawScopes.h"
#include "support/text/TextDrawing.h"
#include "support/ui/UiGlobals.h"

using namespace QVBench;
using namespace ZERudov;

namespace
{
constexpr int kColumns = 10;
constexpr int kBoxes = 200;
constexpr SIZE kBox{96, 24};
constexpr int kPaints = 50;
constexpr COLORREF kBackColor = RGB(240, 240, 255);
constexpr COLORREF kForeColor = RGB(0, 0, 128);
constexpr std::wstring_view kText = L"金额 1,234.50";

RECT BoxAt(int index)
{
    return RectAt(index % kColumns * kBox.cx, index / kColumns * kBox.cy, kBox.cx, kBox.cy);
}

// As a cell paints its boxes, each of which has a font object of its own.
void PaintThroughDevice(HDC dc, const std::vector<ComPtr<IFont>>& fonts)
{
    CDCDevice device(dc);
    for (int i = 0; i < kBoxes; ++i)
    {
        device.FillSolidRect(BoxAt(i), kBackColor);
        const TextColorScope color(device, kForeColor);
        const FontScope font(device, fonts[i].Get());
        DrawTextWithFormat(device, kText, Inflated(BoxAt(i), -2, -2), {});
        device.DrawBorderEx(BoxAt(i), {.Styles = kBorderAll});
    }
}

void PaintDirectly(HDC dc, IFont* font)
{
    const SelectScope selection(dc, GetFontHandle(font));
    const UniqueBrush background(CreateSolidBrush(kBackColor));
    const SelectScope brush(dc, background.get());
    SetTextColor(dc, kForeColor);
    for (int i = 0; i < kBoxes; ++i)
    {
        RECT box = BoxAt(i);
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        box = Inflated(box, -2, -2);
        DrawTextW(dc, kText.data(), kText.size(), &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
}
}

int main()
{
    OleInitialize(nullptr);
    InitUiGlobals();
    const ClientDC screen(nullptr);
    const UniqueDC dc(CreateCompatibleDC(screen));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen, kColumns * kBox.cx, kBoxes / kColumns * kBox.cy));
    const SelectScope surface(dc.get(), bitmap.get());
    SetBkMode(dc.get(), TRANSPARENT);
    std::vector<ComPtr<IFont>> fonts(kBoxes);
    std::ranges::generate(fonts, [] { return CreateOleFont(FontDescription{.Name = L"宋体", .Points = 9}); });

    const auto timeOf = [](auto paint) {
        return Seconds([&] {
            for (int i = 0; i < kPaints; ++i)
                paint();
        });
    };
    Scorecard scorecard;
    scorecard.Ratio("200 framed text boxes: seconds / bare GDI's", timeOf([&] { PaintThroughDevice(dc.get(), fonts); }),
                    timeOf([&] { PaintDirectly(dc.get(), fonts[0].Get()); }), 3);
    return scorecard.ExitCode();
}
