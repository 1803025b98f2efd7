// The table of the control classes.
#include "model/cells/ControlFactory.h"

#include "controls/chart/DSChart.h"
#include "controls/graphic/DSBarcode.h"
#include "controls/graphic/DSLine.h"
#include "controls/graphic/DSPictureBox.h"
#include "controls/graphic/DSShapeBox.h"
#include "controls/graphic/DSSubReport.h"
#include "controls/text/DSFieldBox.h"
#include "controls/text/DSMemoBox.h"
#include "controls/text/DSRichTextBox.h"
#include "controls/text/DSStaticBox.h"
#include "controls/text/DSSummaryBox.h"
#include "controls/text/DSSystemVarBox.h"
#include "grids/free/DSFreeGrid.h"
#include "support/vocabulary/ControlKinds.h"

namespace QVDesign
{
namespace
{
// Each instantiation has the same signature whatever the control class, so its address fits the
// Create column of the table. The caller owns the result.
template <typename Control>
std::unique_ptr<CDSControl> Make(CDSCellRoot& cell)
{
    return std::make_unique<Control>(cell);
}

struct ControlClass
{
    QVControlType Type;
    // A plain function pointer, which lets the whole table be a compile-time constant that
    // static_assert can check.
    std::unique_ptr<CDSControl> (*Create)(CDSCellRoot& cell);
};

// clang-format off
constexpr ControlClass kControlClasses[] = {
    {QVControlType::StaticBox, Make<CDSStaticBox>},
    {QVControlType::ShapeBox, Make<CDSShapeBox>},
    {QVControlType::SystemVarBox, Make<CDSSystemVarBox>},
    {QVControlType::FieldBox, Make<CDSFieldBox>},
    {QVControlType::SummaryBox, Make<CDSSummaryBox>},
    {QVControlType::RichTextBox, Make<CDSRichTextBox>},
    {QVControlType::PictureBox, Make<CDSPictureBox>},
    {QVControlType::MemoBox, Make<CDSMemoBox>},
    {QVControlType::SubReport, Make<CDSSubReport>},
    {QVControlType::Line, Make<CDSLine>},
    {QVControlType::Chart, Make<CDSChart>},
    {QVControlType::Barcode, Make<CDSBarcode>},
    {QVControlType::FreeGrid, Make<CDSFreeGrid>},
};
// clang-format on
static_assert(HasOneRowForEachControlType<ControlClass>(kControlClasses, &ControlClass::Type),
              "every type of control has one class of the design");
}

// Searches the table row by row for the type; Line, for example, ends at the row whose Create is
// Make<CDSLine>. The new control is returned to the caller, and nothing here adds it to the cell.
std::unique_ptr<CDSControl> CreateControlByType(CDSCellRoot& cell, QVControlType type)
{
    const auto found = std::ranges::find(kControlClasses, type, &ControlClass::Type);
    // The end of the table is no row, so it must be ruled out before found is dereferenced. A
    // number outside the table gives a barcode instead of null.
    return found == std::end(kControlClasses) ? Make<CDSBarcode>(cell) : found->Create(cell);
}
}
