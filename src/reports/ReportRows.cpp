/*
 * Turns a row's values into the texts it shows: the amount with two decimals, the amount in
 * Chinese numerals, and the count padded with zeros. Also fills each page of a report from a list
 * position reader.
 */
#include "reports/ReportRows.h"

#include "ledger/CapitalAmount.h"
#include "storage/NumberTexts.h"

namespace qinghe {

std::string ReportRow::amountText() const
{
    // A row past the end shows empty texts, not a zero amount.
    return filled ? amount.fixed2() : std::string();
}

std::string ReportRow::amountToolTip() const
{
    return filled ? CapitalAmount(amount) : std::string();
}

std::string ReportRow::countText() const
{
    return filled ? zeroPadded(count, countDigits) : std::string();
}

ReportPage reportPageOf(std::size_t entries, const PageRequest& request,
                          const std::function<ReportRow(std::size_t)>& rowAt)
{
    ReportPage rows;
    for (int i = 0; i < kRowsPerPage; ++i) {
        // Each of the page's slots asks pagePosition for its list position; a slot with no
        // position is skipped and stays unfilled and empty.
        const std::optional<std::size_t> position = pagePosition(entries, request.descending, request.page, i);
        if (!position)
            continue;
        ReportRow& row = rows[static_cast<std::size_t>(i)];
        row = rowAt(*position);
        // Marked filled after rowAt, whatever the returned row held.
        row.filled = true;
        row.amount = row.amount.roundedToCent();
    }
    return rows;
}

} // namespace qinghe
