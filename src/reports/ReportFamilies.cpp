/*
 * Gives the row range of a report family. A private helper picks the family's table in the date
 * index, and each public function reads one figure, LastIndex or PageMax, from it.
 */
#include "reports/ReportFamilies.h"

namespace qinghe {

namespace {

// The figures every family keeps beside its rows.
struct FamilyRange {
    std::int32_t lastIndex;
    std::int32_t pageMax;
};

FamilyRange rangeOf(const DateIndex& index, ReportFamily family)
{
    switch (family) {
    case ReportFamily::Year: return {index.Years.LastIndex, index.Years.PageMax};
    case ReportFamily::Month: return {index.Months.LastIndex, index.Months.PageMax};
    case ReportFamily::Day: return {index.Days.LastIndex, index.Days.PageMax};
    // Product leaves the switch and is answered after it, so every path returns a range.
    case ReportFamily::Product: break;
    }
    return {index.ProductSums.LastIndex, index.ProductSums.PageMax};
}

} // namespace

std::int32_t lastIndexOf(const DateIndex& index, ReportFamily family)
{
    return rangeOf(index, family).lastIndex;
}

std::int32_t pageMaxOf(const DateIndex& index, ReportFamily family)
{
    return rangeOf(index, family).pageMax;
}

} // namespace qinghe
