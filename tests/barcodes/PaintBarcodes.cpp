// Paints the barcodes that read_back.py lists in FOLDER/jobs.json, each into a grey-scale picture FOLDER/N.pgm.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/Image.h"
#include "platform/Text.h"
#include "support/barcode/BarcodeBaseImpl.h"
#include "support/barcode/BarcodeRenderer.h"
#include "support/draw/DCDevice.h"
#include "support/draw/UiGlobals.h"

using namespace ZERudov;
using nlohmann::json;

namespace
{
// Turns a JSON list of barcode jobs into grey-scale pictures, numbered from 0 by their place in
// the list. For each job the settings are read, the barcode is rendered onto a canvas of its own
// and the snapshot is written out, all within the OLE and UI set-up that main opens and closes.
CBarcodeBaseImpl ReadSettings(const json& job)
{
    CBarcodeBaseImpl barcode;
    // A key missing from the job leaves the setting at the default it has in CBarcodeBaseImpl.
    const auto read = [&job](const char* name, auto& setting) { setting = job.value(name, setting); };
    read("BarcodeType", barcode.BarcodeType);
    read("BarRatio", barcode.BarRatio);
    read("CheckSum", barcode.CheckSum);
    read("CaptionPosition", barcode.CaptionPosition);
    read("Direction", barcode.Direction);
    read("PDF417Rows", barcode.PDF417Rows);
    read("PDF417Columns", barcode.PDF417Columns);
    read("PDF417ErrorLevel", barcode.PDF417ErrorLevel);
    read("PDF417Simple", barcode.PDF417Simple);
    read("QRCodeVersion", barcode.QRCodeVersion);
    read("QRCodeErrorLevel", barcode.QRCodeErrorLevel);
    read("QRCodeMask", barcode.QRCodeMask);
    read("DtmxEncoding", barcode.DtmxEncoding);
    read("DtmxMatrixSize", barcode.DtmxMatrixSize);
    return barcode;
}

QVTest::Image Paint(const json& job, IFont* font)
{
    // Unlike the settings, these keys must be present: reading a const json with [] has no default
    // to fall back on.
    const int margin = job["margin"];
    const RECT box = RectAt(margin, margin, job["width"], job["height"]);
    // The right edge already includes the left margin: margin 10 and width 100 give a canvas 120
    // wide.
    const QVTest::Canvas canvas(box.right + margin, box.bottom + margin);
    CDCDevice device(canvas.Dc());
    SetBkMode(canvas.Dc(), TRANSPARENT);
    RenderBarcode(ReadSettings(job), box, device, FromUtf8(job["text"].get<std::string>()), job["sixths"], font, kWhite,
                  kBlack, job["code_page"]);
    return canvas.Snapshot();
}

void SavePgm(const QVTest::Image& image, const std::string& path)
{
    // One byte per pixel, top row first. Red alone is enough, since the three channels of a grey
    // are equal.
    std::string pixels;
    for (int y = 0; y < image.Height(); ++y)
    {
        for (int x = 0; x < image.Width(); ++x)
            pixels += static_cast<char>(GetGValue(image.At(x, y)));
    }
    // Binary mode matters: in text mode Windows would write each pixel of value 10 as two bytes.
    std::ofstream(path, std::ios::binary) << "P5\n" << image.Width() << ' ' << image.Height() << "\n255\n" << pixels;
}

void PaintJobs(const std::string& folder)
{
    const ComPtr<IFont> font = CreateOleFont(FontDescription{L"宋体", 9.0});
    int number = 0;
    for (const json& job : json::parse(std::ifstream(folder + "/jobs.json")))
        SavePgm(Paint(job, font.Get()), folder + '/' + std::to_string(number++) + ".pgm");
}
}

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    OleInitialize(nullptr);
    InitUiGlobals();
    // The font lives inside PaintJobs, so it is released before OLE is closed.
    PaintJobs(argv[1]);
    FreeUiGlobals();
    OleUninitialize();
}
