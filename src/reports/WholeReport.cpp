/*
 * Collects every filled row of a report by building pages from 0 until a page ends in an unfilled
 * row; also gives a row's full first column.
 */
#include "reports/WholeReport.h"

#include "reports/ReportBuild.h"

namespace qinghe {

namespace {

bool isFilled(const ReportRow& row)
{
    return row.filled;
}

} // namespace

std::vector<ReportRow> wholeReport(ReportKind kind, const DateIndex& index, const Catalogue& products,
                                   ReportWorkList& workList, int sortColumn, bool descending)
{
    std::vector<ReportRow> rows;
    for (std::int32_t page = 0;; ++page) {
        const ReportPage shown = buildReport(kind, index, products, workList, {sortColumn, descending, page}, false);
        for (const ReportRow& row : shown)
            if (isFilled(row))
                rows.push_back(row);
        // A page whose last row is unfilled is the last one; a page that ends filled leads to the
        // next.
        if (!isFilled(shown.back()))
            return rows;
    }
}

std::string fullPeriodOf(const ReportRow& row)
{
    return row.periodToolTip.empty() ? row.period : row.periodToolTip;
}

} // namespace qinghe
