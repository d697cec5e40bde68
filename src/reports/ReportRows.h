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
// amount, 2 the count), the direction and the page, as the report family's view holds them.
using PageRequest = TableView;

// The order column as an index. A column outside 0..2 could only come from a damaged view-state
// file, and its reader puts it back in range before any report is built.
inline std::size_t sortColumnOf(const PageRequest& request)
{
    assert(request.sortColumn >= 0 && request.sortColumn <= 2);
    return static_cast<std::size_t>(request.sortColumn);
}

// One report row (period, amount with its tool-tip, count) as values; the texts the row shows
// are derived from them. A row past the end of the report is not `filled` and shows nothing.
struct ReportRow {
    bool filled = false;
    std::string period;        // the period, or the product's name, shortened when long
    std::string periodToolTip; // the full name of a shortened one
    Currency amount;           // as the row shows it: rounded to the cent
    std::int32_t count = 0;
    int countDigits = 0; // the year, month and product rows write the count with six digits (000012)
    // Product rows only: the catalogue number kept with the row. Other rows leave the tag as it is.
    std::optional<std::int16_t> product;

    std::string amountText() const;    // "0.00"; "" for a row past the end
    std::string amountToolTip() const; // the amount in Chinese numerals; "" for a row past the end
    std::string countText() const;     // "" for a row past the end
    bool operator==(const ReportRow&) const = default;
};
using ReportPage = std::array<ReportRow, kRowsPerPage>;

// The 30 rows of the requested page of a sorted list of `entries` entries, `rowAt(position)`
// reading one with its exact amount; the page rounds it to the cent it shows. Descending reads the list from its end, so page 0 starts with the last entry.
ReportPage reportPageOf(std::size_t entries, const PageRequest& request,
                          const std::function<ReportRow(std::size_t)>& rowAt);

} // namespace qinghe
