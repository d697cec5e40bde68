#pragma once

#include "storage/Currency.h"
#include "storage/PageRows.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qinghe {

// Which rows of a report to show: the order column (0 the period or catalogue order, 1 the
// amount, 2 the count), the direction and the page.
struct PageRequest {
    std::int16_t sortKey = 0;
    bool descending = false;
    std::int32_t page = 0;
};

// The order column as an index. A column outside 0..2 could only come from a damaged view-state
// file, and its reader puts it back in range before any report is built.
inline std::size_t sortColumnOf(const PageRequest& request)
{
    assert(request.sortKey >= 0 && request.sortKey <= 2);
    return static_cast<std::size_t>(request.sortKey);
}

// What one report row shows (Labjysj, Labsr with its tool-tip, Laxsl); every text is empty for a
// row past the end of the report.
struct ReportRow {
    std::string period;        // the period, or the product's name, shortened when long
    std::string periodToolTip; // the full name of a shortened one
    std::string amount;        // "0.00"
    std::string amountToolTip; // the shown amount in capital numerals
    std::string count;
    // Product rows only: the catalogue number kept with the row. Other rows leave the tag as it is.
    std::optional<std::string> productTag;
    bool operator==(const ReportRow&) const = default;
};
using ReportPage = std::array<ReportRow, kRowsPerPage>;

// One entry of a report as its builder reads it.
struct ReportEntry {
    std::string period;
    std::string periodToolTip;
    Currency amount;
    std::string count;
    std::optional<std::string> productTag;
};

// The 30 rows of the requested page of a sorted list of `entries` entries, `entryAt(position)`
// reading one. Descending reads the list from its end, so page 0 starts with the last entry.
ReportPage ShowReportPage(std::size_t entries, const PageRequest& request,
                          const std::function<ReportEntry(std::size_t)>& entryAt);

} // namespace qinghe
