#include "reports/ReportRows.h"

#include "ledger/CapitalAmount.h"
#include "reports/ShownAmount.h"

namespace qinghe {

ReportPage ShowReportPage(std::size_t entries, const PageRequest& request,
                          const std::function<ReportEntry(std::size_t)>& entryAt)
{
    ReportPage rows;
    const auto count = static_cast<long long>(entries);
    for (int i = 0; i < kRowsPerPage; ++i) {
        const long long offset = static_cast<long long>(request.page) * kRowsPerPage + i;
        const long long position = request.descending ? count - 1 - offset : offset;
        if (position < 0 || position >= count)
            continue;
        ReportEntry entry = entryAt(static_cast<std::size_t>(position));
        const Currency shown = shownAmount(entry.amount);
        rows[static_cast<std::size_t>(i)] = {std::move(entry.period), std::move(entry.periodToolTip), shown.fixed2(),
                                             CapitalAmount(shown), std::move(entry.count), std::move(entry.productTag)};
    }
    return rows;
}

} // namespace qinghe
