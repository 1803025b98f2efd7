// A chart that owns its axes, its series and a few report parameters, and can paint itself.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <optional>

#include "kit/Image.h"
#include "support/chart/ChartBaseImpl.h"
#include "support/chart/ChartPainter.h"
#include "support/chart/ChartTextBuilder.h"
#include "support/draw/DCDevice.h"

namespace QVTest
{
using namespace ZERudov;

// Stands in for a report's chart by keeping its axes, series, fonts and parameters in public
// members that a test can change before painting. The constructor adds the series, SetValues fills
// in the numbers, and Paint passes the chart itself to DrawChart. The overrides hand out pointers
// and references into these members, so the chart has to outlive whatever it returned.
class TestChart : public CChartBaseImpl
{
public:
    using Parameters = std::map<std::wstring, std::optional<std::wstring>, std::less<>>;

    // One series object for each type.
    explicit TestChart(std::initializer_list<QVChartType> types, bool sampleWhenEmpty = true)
        : CChartBaseImpl(sampleWhenEmpty)
    {
        for (const QVChartType type : types)
            Series.emplace_back().ChartType = type;
    }

    // A row for each series.
    void SetValues(const std::vector<std::vector<double>>& rows)
    {
        SeriesCount = static_cast<int>(rows.size());
        // The first row sets the number of groups. There must be at least one row, and no row may
        // be shorter than the first, as the indexing below is not checked.
        GroupCount = static_cast<int>(rows.front().size());
        for (int series = 0; series < SeriesCount; ++series)
        {
            for (int group = 0; group < GroupCount; ++group)
                SetGroupValue(series, group, rows[series][group]);
        }
    }

    void Paint(const Canvas& canvas, const RECT& rect) const
    {
        // Keeps GDI from filling the background behind each piece of text.
        SetBkMode(canvas.Dc(), TRANSPARENT);
        CDCDevice device(canvas.Dc());
        DrawChart(*this, rect, device, *Font.Get(), *TitleFont.Get(), *Font.Get());
    }

    Image Painted(int width = 400, int height = 300) const
    {
        const Canvas canvas(width, height);
        Paint(canvas, {0, 0, width, height});
        return canvas.Snapshot();
    }

    const CChartAxisImpl& GetAxisImpl(ChartAxisId axis) const override
    {
        if (axis == ChartAxisId::X)
            return X;
        // Any id other than X and Y gets the second Y axis.
        return axis == ChartAxisId::Y ? Y : Y2;
    }

    std::vector<const CChartSeriesImpl*> GetSeriesObjects() const override
    {
        std::vector<const CChartSeriesImpl*> objects;
        // Must go by reference, as a copy would leave pointers to objects that end with the loop.
        for (const CChartSeriesImpl& series : Series)
            objects.push_back(&series);
        return objects;
    }

    std::unique_ptr<CChartTextBuilder> CreateTextBuilder(const std::wstring& templateText) const override
    {
        return std::make_unique<Builder>(templateText, ReportParameters);
    }

    CChartAxisImpl X;
    CChartAxisImpl Y;
    CChartAxisImpl Y2;
    // A deque does not move its elements when one is added at the end, so pointers from
    // GetSeriesObjects stay valid.
    std::deque<CChartSeriesImpl> Series;
    // One parameter has a value and the other is null, which is not the same as a name that does
    // not exist.
    Parameters ReportParameters{{L"Rate", L"2.50"}, {L"Unset", std::nullopt}};
    ComPtr<IFont> Font = CreateOleFont(FontDescription{L"宋体", 9.0});
    ComPtr<IFont> TitleFont = CreateOleFont(FontDescription{L"宋体", 11.0, FW_BOLD});

private:
    class Builder : public CChartTextBuilder
    {
    public:
        Builder(const std::wstring& text, const Parameters& parameters)
            : CChartTextBuilder(text), m_parameters(parameters)
        {
        }

        ParameterHandle FindParameter(std::wstring_view name) const override
        {
            // The map's transparent comparison lets it search by view without building a string.
            const auto found = m_parameters.find(name);
            // The handle is the address of the map entry, which stays put while other entries are
            // added. An unknown name gives null.
            return found != m_parameters.end() ? &*found : nullptr;
        }

        std::wstring GetParameterName(ParameterHandle parameter) const override { return Entry(parameter).first; }
        bool IsParameterNull(ParameterHandle parameter) const override { return !Entry(parameter).second; }

        std::wstring GetParameterValueText(ParameterHandle parameter) const override
        {
            return Entry(parameter).second.value_or(L"");
        }

        double GetParameterValueNumber(ParameterHandle parameter) const override
        {
            // A null parameter has empty text and so counts as 0, while 2.50 gives 2.5.
            return std::wcstod(GetParameterValueText(parameter).c_str(), nullptr);
        }

    private:
        static const Parameters::value_type& Entry(ParameterHandle parameter)
        {
            // The handle must come from FindParameter and must not be null, as it is cast back
            // unchecked.
            return *static_cast<const Parameters::value_type*>(parameter);
        }

        const Parameters& m_parameters;
    };
};
}
