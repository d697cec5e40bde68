#include "reports/ReportRows.h"

#include "ledger/CapitalAmount.h"
#include "reports/ShownAmount.h"
#include "storage/NumberTexts.h"

namespace qinghe {

std::string ReportRow::amountText() const
{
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

ReportPage ShowReportPage(std::size_t entries, const PageRequest& request,
                          const std::function<ReportRow(std::size_t)>& rowAt)
{
    ReportPage rows;
    const auto count = static_cast<long long>(entries);
    for (int i = 0; i < kRowsPerPage; ++i) {
        const long long offset = static_cast<long long>(request.page) * kRowsPerPage + i;
        const long long position = request.descending ? count - 1 - offset : offset;
        if (position < 0 || position >= count)
            continue;
        ReportRow& row = rows[static_cast<std::size_t>(i)];
        row = rowAt(static_cast<std::size_t>(position));
        row.filled = true;
        row.amount = shownAmount(row.amount);
    }
    return rows;
}

} // namespace qinghe
