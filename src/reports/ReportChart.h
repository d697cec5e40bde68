#pragma once

#include "reports/ReportKinds.h"
#include "reports/ReportRows.h"

#include <string>
#include <vector>

namespace qinghe {

// One bar: its caption on the category axis, which names the period or product and gives the
// amount exactly as the report shows it, and the amount as a length.
struct ChartBar {
    std::string category;
    double amount = 0;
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
