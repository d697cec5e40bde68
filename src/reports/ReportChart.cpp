#include "reports/ReportChart.h"

#include "reports/WholeReport.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qinghe {

namespace {

// The shown amount as a bar length in yuan; the caption keeps the exact text.
double barLength(Currency amount)
{
    return static_cast<double>(amount.tenThousandths()) / Currency::kScale;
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
        if (uses[name] > 1 && row.product)
            name += "（" + std::to_string(*row.product) + "号）";
        chart.bars.push_back({name + "  " + row.amountText(), barLength(row.amount)});
        longest = std::max(longest, std::abs(chart.bars.back().length));
    }
    // An amount whose caption reads 0.00 keeps its length, too short to see, as the caption says.
    const double shortest = longest * kSmallestBarShare;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ChartBar& bar = chart.bars[i];
        if (rows[i].amount.cents() != 0 && std::abs(bar.length) < shortest)
            bar.length = std::copysign(shortest, bar.length);
    }
    return chart;
}

} // namespace qinghe
