// The chart and the barcode as controls. What they draw is tested with their renderers.
#include "controls/chart/DSChart.h"
#include "designer/dialogs/EditingDialogs.h"
#include "kit/Designer.h"
#include "kit/EveryObject.h"
#include "kit/Modal.h"
#include "model/data/DSParameter.h"
#include "model/properties/PropertyBase.h"
#include "model/properties/PropertyKinds.h"
#include "model/undo/ObjectEdits.h"
#include "resources/dialogs/ChartData.h"
#include "support/format/LocaleSeparators.h"

using namespace QVTest;

namespace
{
// Tests the chart and the barcode through the designer: their properties, the dialog for typed
// chart data, undo and the pictures they give. Each test starts from the design with every kind of
// object, and some load a smaller one in its place. Dialogs and message boxes block the call that
// opens them, so the handler that answers them is always registered before that call.
class ChartAndBarcode : public DesignerTest
{
protected:
    ChartAndBarcode() { Load(kEveryObject); }

    CDSChart& Chart() const { return Find<CDSChart>(L"Chart"); }

    // Visibility has to be computed before it is read. A property inside a group has it computed
    // through the group.
    static bool Applies(CDSObject& object, std::wstring_view path)
    {
        CPropertyBase& property = Property(object, path);
        (property.ParentGroup ? *property.ParentGroup : property).ComputeVisibility({&object});
        return property.GetVisibility() != PropertyVisibility::NotApplicable;
    }
};
}

TEST_F(ChartAndBarcode, PaintingSampleDataLeavesTheTemplateAlone)
{
    const std::string before = Saved();
    const Image bars = Screenshot(Chart());
    SetProperty(Chart().Series[0], L"ChartType", L"PieChart");
    EXPECT_NE(Screenshot(Chart()), bars);
    Undo();
    Selection().SelectReport();
    EXPECT_EQ(Screenshot(Chart()), bars);
    EXPECT_EQ(Saved(), before);
}

TEST_F(ChartAndBarcode, SeriesAreAddedMovedAndDeletedButTheLastStays)
{
    const std::string before = Saved();
    SetProperty(*AddChartSeries(Chart()), L"SeriesName", L"利润");
    // The chart begins with two series, so the new one has index 2 and moves to the front.
    // Deleting index 1 twice then removes both originals, and the new series is the last one,
    // which must stay.
    MoveObjectToIndex(Chart().Series[2], 0);
    EXPECT_EQ(Chart().Series[0].GetDisplayName(), L"序列[0](利润)");
    DeleteObject(Chart().Series[1]);
    DeleteObject(Chart().Series[1]);
    ExpectMessageBox(L"不能直接删除");
    DeleteObject(Chart().Series[0]);

    while (History().CanUndo())
        Undo();
    EXPECT_EQ(Saved(), before);
}

TEST_F(ChartAndBarcode, TypedDataAreDrawnSavedAndUndone)
{
    SetProperty(Chart(), L"GroupCount", L"3");
    const std::string before = Saved();
    const Image samples = Screenshot(Chart());
    ExpectDialog([](OpenDialog dialog) {
        // The text holds a line of group labels, a line of series labels and one line of values
        // per series. The labels with a tilde are samples, shown while nothing has been typed.
        EXPECT_EQ(dialog.ItemText(IDC_CHART_DATA_TEXT),
                  L"~组标签0;~组标签1;~组标签2\r\n~序列标签0;~序列标签1\r\n0;0;0\r\n0;0;0\r\n");
        Image::OfWindow(dialog).Keep(L"chart-data");
        // Bends the format on purpose: the first label is empty, a blank precedes the third, 2x
        // has to be read as 2, the 9 lies beyond three groups, and the second series has one value
        // only. Reopened, the dialog shows 1.5;2;3 and 4;0;0.
        dialog.Type(IDC_CHART_DATA_TEXT, L";二月; 三月\r\n收入;支出\r\n1.5;2x;3;9\r\n4");
        dialog.Click(IDOK);
    });
    EditChartData(Chart());
    EXPECT_NE(Screenshot(Chart()), samples);

    const std::string after = Saved();
    Undo();
    EXPECT_EQ(Saved(), before);
    Load(after);
    ExpectDialog([](OpenDialog dialog) {
        EXPECT_EQ(dialog.ItemText(IDC_CHART_DATA_TEXT), L";二月;三月\r\n收入;支出\r\n1.5;2;3\r\n4;0;0\r\n");
        // Confirming unchanged text must not add an undo step.
        dialog.Click(IDOK);
    });
    // As the inspector's button runs it: through the chart's site.
    dynamic_cast<CCustomProperty&>(Property(Chart(), L"Chart Data")).Edit(Chart());
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(ChartAndBarcode, TheDataDialogKeepsWhatLiesBeyondTheCounts)
{
    const auto type = [&](const wchar_t* text) {
        ExpectDialog([=](OpenDialog dialog) {
            dialog.Type(IDC_CHART_DATA_TEXT, text);
            dialog.Click(IDOK);
        });
        EditChartData(Chart());
    };
    SetProperty(Chart(), L"GroupCount", L"3");
    type(L"一;二;三\r\n收入;支出\r\n1;2;3\r\n4;5;6");
    SetProperty(Chart(), L"GroupCount", L"2");
    SetProperty(Chart(), L"SeriesCount", L"1");
    // The points of XY kinds are not in the text either.
    Chart().AddXYValue(0, {1, 2, 3});
    // Only two groups and one series are in the text now. The third group and the second series
    // keep what was typed before: the label 三, the value 3 for the first series and 4 for the
    // second.
    type(L"甲;乙\r\n利润\r\n7;8");
    SetProperty(Chart(), L"GroupCount", L"3");
    SetProperty(Chart(), L"SeriesCount", L"2");

    EXPECT_EQ(Chart().GetGroupLabel(0), L"甲");
    EXPECT_EQ(Chart().GetGroupLabel(2), L"三");
    EXPECT_EQ(Chart().GetSeriesLabel(0), L"利润");
    EXPECT_EQ(Chart().GetSeriesLabel(1), L"支出");
    EXPECT_EQ(Chart().LookupGroupValue(0, 1), 8);
    EXPECT_EQ(Chart().LookupGroupValue(0, 2), 3);
    EXPECT_EQ(Chart().LookupGroupValue(1, 0), 4);
    EXPECT_EQ(Chart().LookupXYValues(0).size(), 1U);
}

// Undoing a change rebuilds the chart from its record, which keeps the series beyond the count as well.
TEST_F(ChartAndBarcode, SeriesBeyondTheCountOutliveAChangeUndone)
{
    SetProperty(Chart(), L"GroupCount", L"2");
    SetProperty(Chart(), L"SeriesCount", L"3");
    ExpectDialog([](OpenDialog dialog) {
        dialog.Type(IDC_CHART_DATA_TEXT, L"甲;乙\r\n一;二;三\r\n1;2\r\n3;4\r\n5;6");
        dialog.Click(IDOK);
    });
    EditChartData(Chart());
    SetProperty(Chart(), L"SeriesCount", L"1");
    SetProperty(Chart(), L"Tag", L"changed");
    // Only the Tag is undone, but that is enough to rebuild the chart while two of its three
    // series lie beyond the count.
    Undo();
    SetProperty(Chart(), L"SeriesCount", L"3");
    EXPECT_EQ(Chart().GetSeriesLabel(2), L"三");
    EXPECT_EQ(Chart().LookupGroupValue(2, 1), 6);
}

TEST_F(ChartAndBarcode, CancellingTheDataDialogOffersToKeepAnEdit)
{
    // IDNO must come first: it expects the value still to be 0, which a saved edit would already
    // have made 1.5.
    for (const int answer : {IDNO, IDYES})
    {
        ExpectDialog([answer](OpenDialog dialog) {
            // Two empty lines stand for the labels. The number is typed with the separator of the
            // current locale, so it reads as one and a half everywhere.
            dialog.Type(IDC_CHART_DATA_TEXT, L"\r\n\r\n1" + LoadLocaleSeparators().DecimalSeparator + L"5");
            ExpectMessageBox(L"是否保存", answer);
            dialog.Click(IDCANCEL);
        });
        EditChartData(Chart());
        EXPECT_EQ(Chart().LookupGroupValue(0, 0), answer == IDYES ? 1.5 : 0.0);
    }
}

TEST_F(ChartAndBarcode, LabelsFollowAParameterThatIsDeletedAndRestored)
{
    Load(R"({"Parameters": [{"Name": "Unit", "Value": "kg"}],
             "ReportHeaders": [{"Height": 6, "Controls": [{"ControlType": 11, "Name": "Chart", "Width": 10, "Height": 5}]}]})");
    // The report is selected for each picture, so that a difference comes from the label and not
    // from the selection.
    const auto picture = [&] {
        Selection().SelectReport();
        return Screenshot(Chart());
    };
    SetProperty(Chart().Series[0], L"DataLabel.LabelText", L"kg");
    const Image literal = picture();
    // The parameter is called Unit but written unit here, so the name must be found regardless of
    // case. Its value kg has to give the same picture as the literal text.
    SetProperty(Chart().Series[0], L"DataLabel.LabelText", L"[#{unit}#]");
    EXPECT_EQ(picture(), literal);
    DeleteObject(*Report().FindParameterByName(L"Unit"));
    EXPECT_NE(picture(), literal);
    Undo();
    EXPECT_EQ(picture(), literal);
}

TEST_F(ChartAndBarcode, ALargeChartPassesThroughTheDataDialogWhole)
{
    Load(
        R"({"ReportHeaders": [{"Controls": [{"ControlType": 11, "Name": "Chart", "GroupCount": 2000000000, "SeriesCount": 40}]}]})");
    // Two billion groups are cut to 1000 on loading. The test stops if they aren't, since the next
    // line addresses the last group, 999.
    ASSERT_EQ(Chart().GroupCount, 1000);
    Chart().SetGroupValue(39, 999, 7);
    ExpectDialog([](OpenDialog dialog) {
        const EditRef edit = dialog.Item(IDC_CHART_DATA_TEXT).Handle();
        // An empty selection at the start inserts the character and replaces nothing. The 40 rows
        // of 1000 values alone take more than 79,000 characters, so a text cut short would lose
        // the 7 at the very end.
        edit.Select(0, 0);
        edit.ReplaceSelection(L"首");
        dialog.Click(IDOK);
    });
    EditChartData(Chart());
    EXPECT_TRUE(Chart().GetGroupLabel(0).starts_with(L"首"));
    EXPECT_EQ(Chart().LookupGroupValue(39, 999), 7);
}

TEST_F(ChartAndBarcode, RowsApplyByType)
{
    EXPECT_FALSE(Applies(Chart().XAxis, L"Max"));
    EXPECT_TRUE(Applies(Chart().YAxis, L"Max"));
    EXPECT_FALSE(Applies(Chart().Series[0], L"PointMarker.MarkerSize"));
    // Making one series a Bubble turns several answers round: the X axis now has a maximum, the
    // series a Z value, and the typed data no longer apply.
    SetProperty(Chart().Series[0], L"ChartType", L"Bubble");
    EXPECT_TRUE(Applies(Chart().XAxis, L"Max"));
    EXPECT_TRUE(Applies(Chart().Series[0], L"ZValueField"));
    EXPECT_FALSE(Applies(Chart(), L"Chart Data"));

    const Image linear = Screenshot(Find(L"Barcode"));
    SetProperty(L"Barcode", L"BarcodeType", L"QRCode");
    EXPECT_NE(Screenshot(Find(L"Barcode")), linear);
    EXPECT_TRUE(Applies(Find(L"Barcode"), L"QRCode.QRCodeMask"));
    EXPECT_FALSE(Applies(Find(L"Barcode"), L"PDF417.PDF417Rows"));
}
