#pragma once

#include "reports/ReportKinds.h"
#include "reports/ReportRows.h"

#include <string>
#include <vector>

namespace qinghe {

// One bar: its caption on the category axis, which names the period or product and gives the
// amount exactly as the report shows it, and its length: the amount, drawn at least
// kSmallestBarShare of the longest bar's length when it is not zero, so that a small amount
// beside a large one still shows a bar.
inline constexpr double kSmallestBarShare = 0.03;
struct ChartBar {
    std::string category;
    double length = 0;
    bool operator==(const ChartBar&) const = default;
};

struct ReportChart {
    std::string title;
    std::vector<ChartBar> bars; // in the report's order
};

// The bars of a report's rows, in their order. A chart tells its bars apart by caption only, so
// products that share a name are told apart by their catalogue numbers.
ReportChart reportChart(ReportKind kind, const std::vector<ReportRow>& rows);

} // namespace qinghe
