// Calls libdmtx and copies the modules of its symbol.
#include "support/barcode/DataMatrixEncoder.h"

#include <memory>
#include <vector>

#include <dmtx.h>

namespace ZERudov
{
namespace
{
// The largest symbol holds this many digits.
constexpr std::size_t kMaxTextBytes = 3116;

// The library numbers its schemes and sizes in the order of our enumerations, with ASCII and 10x10 as 0.
std::optional<int> SchemeOf(QVDtmxEncoding encoding)
{
    if (encoding < QVDtmxEncoding::Auto || encoding > QVDtmxEncoding::Base256)
        return std::nullopt;
    return static_cast<int>(encoding) - static_cast<int>(QVDtmxEncoding::Ascii);
}

std::optional<int> SizeRequestOf(QVDtmxMatrixSize size)
{
    if (size < QVDtmxMatrixSize::Auto || size > QVDtmxMatrixSize::Size16x48)
        return std::nullopt;
    return static_cast<int>(size) - static_cast<int>(QVDtmxMatrixSize::Size10x10);
}

struct DestroyEncoder
{
    void operator()(DmtxEncode* encoder) const { dmtxEncodeDestroy(&encoder); }
};

ModuleMatrix ModulesOf(const DmtxEncode& encoder)
{
    ModuleMatrix modules(encoder.region.symbolRows, encoder.region.symbolCols);
    for (int row = 0; row < modules.Rows(); ++row)
    {
        const int rowFromBottom = modules.Rows() - 1 - row;
        for (int column = 0; column < modules.Columns(); ++column)
        {
            const int status = dmtxSymbolModuleStatus(encoder.message, encoder.region.sizeIdx, rowFromBottom, column);
            modules.Set(row, column, (status & DmtxModuleOnRGB) != 0);
        }
    }
    return modules;
}
}

std::optional<ModuleMatrix> EncodeDataMatrix(std::string_view text, QVDtmxEncoding encoding, QVDtmxMatrixSize size)
{
    const std::optional<int> scheme = SchemeOf(encoding);
    const std::optional<int> sizeRequest = SizeRequestOf(size);
    const std::unique_ptr<DmtxEncode, DestroyEncoder> encoder(dmtxEncodeCreate());
    if (text.empty() || text.size() > kMaxTextBytes || !scheme || !sizeRequest || !encoder)
        return std::nullopt;

    dmtxEncodeSetProp(encoder.get(), DmtxPropScheme, *scheme);
    dmtxEncodeSetProp(encoder.get(), DmtxPropSizeRequest, *sizeRequest);
    // The library also paints a picture, which nobody looks at.
    dmtxEncodeSetProp(encoder.get(), DmtxPropModuleSize, 1);

    std::vector<unsigned char> bytes(text.begin(), text.end());
    if (dmtxEncodeDataMatrix(encoder.get(), static_cast<int>(bytes.size()), bytes.data()) != DmtxPass)
        return std::nullopt;
    return ModulesOf(*encoder);
}
}
