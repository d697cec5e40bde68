#include "reports/ReportChart.h"

#include "reports/WholeReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace qinghe {

namespace {

// The shown "0.00" amount as a bar length; the caption keeps the exact text.
double barLength(const std::string& amount)
{
    double value = 0;
    std::from_chars(amount.data(), amount.data() + amount.size(), value);
    return value;
}

} // namespace

ReportChart reportChart(ReportKind kind, const std::vector<ReportRow>& rows)
{
    std::map<std::string, int> uses;
    for (const ReportRow& row : rows)
        ++uses[fullPeriodOf(row)];
    ReportChart chart{std::string(captionOf(kind)) + " " + std::string(kAmountColumnHeader), {}};
    chart.bars.reserve(rows.size());
    double longest = 0;
    for (const ReportRow& row : rows) {
        std::string name = fullPeriodOf(row);
        if (uses[name] > 1 && row.productTag)
            name += "（" + *row.productTag + "号）";
        chart.bars.push_back({name + "  " + row.amount, barLength(row.amount)});
        longest = std::max(longest, std::abs(chart.bars.back().length));
    }
    const double shortest = longest * kSmallestBarShare;
    for (ChartBar& bar : chart.bars)
        if (bar.length != 0 && std::abs(bar.length) < shortest)
            bar.length = std::copysign(shortest, bar.length);
    return chart;
}

} // namespace qinghe
